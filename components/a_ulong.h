/* a_ulong.h: what the C source text of aulongen_escribe_definicion_c
 * (srcemit.h) needs: the unsigned-long arrays of vecbase. */
#ifndef A_ULONG_H
#define A_ULONG_H

#include "vecbase.h"

#endif /* A_ULONG_H */
