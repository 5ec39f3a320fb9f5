/* SPDX-License-Identifier: MIT */
/* What the generated file of the end-to-end test hands to its main: for
 * each container written as C source text, the generating function and the
 * pairs it must rebuild, bit for bit. */
#ifndef E2E_ORID_H
#define E2E_ORID_H

#include <stdint.h>

#include "adouorid.h"
#include "auloorid.h"

struct e2e_caso_ulong {
    struct auloorid_t *(*genera)(void);
    ULong num;
    const ULong *ids;
    const ULong *valores;
};

struct e2e_caso_double {
    struct adouorid_t *(*genera)(void);
    ULong num;
    const ULong *ids;
    const uint64_t *bits;
};

extern const struct e2e_caso_ulong e2e_casos_ulong[];
extern const ULong e2e_num_casos_ulong;
extern const struct e2e_caso_double e2e_casos_double[];
extern const ULong e2e_num_casos_double;

#endif /* E2E_ORID_H */
