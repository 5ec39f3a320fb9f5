/* SPDX-License-Identifier: MIT */
/* The sets whose generated source text the end-to-end test compiles: each
 * case names the generated function and what the set held, as the test
 * itself wrote it down (not through srcemit). */
#ifndef CADENAS_GENERADAS_H
#define CADENAS_GENERADAS_H

#include "acadorde.h"
#include "acadordeu.h"

struct caso_generado {
    const char *nombre;
    booleano_t distingue;
    ULong num;
    /* The strings one after another, each with its terminator: bytes for a
     * narrow set (acadorde is not null), code units for a wide one. */
    const unsigned char *estrechas;
    const wchar16_t *anchas;
    acadorde_t *(*acadorde)(void);
    acadordeu_t *(*acadordeu)(void);
};

extern const struct caso_generado casos_generados[];
extern const unsigned num_casos_generados;

#endif /* CADENAS_GENERADAS_H */
