/* a_double.h: what the C source text of adoubgen_escribe_definicion_c
 * (srcemit.h) needs: the double arrays of vecbase, and the table entry that
 * holds a double either as a literal (.valor) or, for the infinities and
 * NaNs that no C literal denotes, as its IEEE 754 bit pattern (.bits). */
#ifndef A_DOUBLE_H
#define A_DOUBLE_H

#include <stdint.h>

#include "vecbase.h"

typedef union {
    double valor;
    uint64_t bits;
} a_double_t;

typedef char a_double_t_de_64_bits[sizeof(double) == sizeof(uint64_t) ? 1 : -1];

#endif /* A_DOUBLE_H */
