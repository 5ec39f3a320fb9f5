/* SPDX-License-Identifier: MIT */
/**
 * @file a_double.h
 * What the C source text of adoubgen_escribe_definicion_c (srcemit.h) needs:
 * the double arrays of vecbase (vecbase.h), and the table entry that holds a
 * double either as a literal (.valor) or, for the infinities and NaNs that no
 * C literal denotes, as its IEEE 754 bit pattern (.bits).
 * adouorid_anyade_includes names it.
 */
#ifndef A_DOUBLE_H
#define A_DOUBLE_H

#include <stdint.h>

#include "vecbase.h"

/** One entry of the table of a generated double array: the generated text
 * initialises one member, and the function reads the double through
 * `valor`. */
typedef union {
    double valor;  /**< The double, for a finite value written as a literal. */
    uint64_t bits; /**< Its IEEE 754 bit pattern, for an infinity or a NaN. */
} a_double_t;

/** Compiles only where a double is 64 bits wide, as the bit patterns of
 * a_double_t require. */
typedef char a_double_t_de_64_bits[sizeof(double) == sizeof(uint64_t) ? 1 : -1];

#endif /* A_DOUBLE_H */
