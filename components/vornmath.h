/* SPDX-License-Identifier: MIT */
/**
 * @file vornmath.h
 * vornmath: conversions between 32-bit numbers and pointer-sized values
 * ("cambio de tipo"). They keep no state and may be called from any thread.
 */
#ifndef VORNMATH_H
#define VORNMATH_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** A 32-bit number as a pointer-sized value; converting there and back
 * gives the number unchanged.
 * @param valor the number.
 * @return a pointer-sized value that holds it, never to be dereferenced. */
VORN_API void *cambtipo_nousar_unsigned_long_a_ptr(ULong valor);
/** The 32-bit number held in a pointer-sized value made by
 * cambtipo_nousar_unsigned_long_a_ptr.
 * @param valor the pointer-sized value.
 * @return its low 32 bits. */
VORN_API ULong cambtipo_nousar_ptr_a_unsigned_long(const void *valor);

VTIPOS_C_FIN

#endif /* VORNMATH_H */
