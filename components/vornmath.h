/* vornmath: conversions between 32-bit numbers and pointer-sized values. */
#ifndef VORNMATH_H
#define VORNMATH_H

#include "vtipos.h"

VTIPOS_C_INICIO

/* Converting there and back gives the number unchanged. */
VORN_API void *cambtipo_nousar_unsigned_long_a_ptr(ULong valor);
VORN_API ULong cambtipo_nousar_ptr_a_unsigned_long(const void *valor);

VTIPOS_C_FIN

#endif /* VORNMATH_H */
