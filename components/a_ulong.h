/* SPDX-License-Identifier: MIT */
/**
 * @file a_ulong.h
 * What the C source text of aulongen_escribe_definicion_c (srcemit.h) needs:
 * the unsigned-long arrays of vecbase (vecbase.h). auloorid_anyade_includes
 * and adouorid_anyade_includes name it. Declares nothing of its own.
 */
#ifndef A_ULONG_H
#define A_ULONG_H

#include "vecbase.h"

#endif /* A_ULONG_H */
