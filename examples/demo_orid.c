/* SPDX-License-Identifier: MIT */
/* The id-keyed numeric arrays: a table of doubles under ids, looked up by
 * id and by position, written out as C source text that rebuilds it, and a
 * precondition broken on purpose. */
#include <stdio.h>

#include <adouorid.h>
#include <auloorid.h>

#include "demo.h"

/* The text sink: the generated text, indented by four blanks. The context
 * tells whether the writer stands at the start of a line. */
static void sin_salto(const char *texto, void *contexto) {
    int *al_principio = contexto;
    if (*al_principio) printf("    ");
    printf("%s", texto);
    *al_principio = 0;
}

static void linea(const char *texto, void *contexto) {
    int *al_principio = contexto;
    printf("%s%s\n", *al_principio ? "    " : "", texto);
    *al_principio = 1;
}

unsigned demo_orid(void) {
    static const ULong ids[] = {1912, 1066, 2026, 1492};
    static const double temperaturas[] = {-0.5, 12.25, 21.0, 3.0e8};
    adouorid_t *tabla = adouorid_crea();
    auloorid_t *cuentas = auloorid_crea();
    double valor = 0.0;
    ULong posicion = 0;
    int al_principio = 1;
    size_t i;

    printf("== Id-keyed arrays of numbers\n");
    for (i = 0; i < sizeof ids / sizeof ids[0]; ++i) {
        adouorid_inserta(tabla, ids[i], temperaturas[i]);
        auloorid_inserta(cuentas, ids[i], (ULong)(i + 1) * 100u);
    }
    printf("%lu pairs, in id order:", (unsigned long)adouorid_numelems(tabla));
    for (i = 0; i < adouorid_numelems(tabla); ++i)
        printf(" %lu=%g", (unsigned long)adouorid_id(tabla, (ULong)i), adouorid_get_pos(tabla, (ULong)i));
    printf("\n");
    if (adouorid_existe_id(tabla, 2026, &valor)) printf("id 2026 holds %g (adouorid hands back the value)\n", valor);
    if (auloorid_existe_id(cuentas, 2026, &posicion))
        printf("id 2026 stands at position %lu (auloorid hands back the position)\n", (unsigned long)posicion);

    printf("The table as C source text:\n");
    adouorid_escribe_c(tabla, &al_principio, "temperaturas", CIERTO, linea, sin_salto);
    printf("and its declaration:\n");
    adouorid_escribe_h(&al_principio, "temperaturas", linea, sin_salto);

    printf("Removing id 7, which is absent:\n");
    adouorid_borra_id(tabla, 7);

    adouorid_destruye(&tabla);
    auloorid_destruye(&cuentas);
    return 1;
}
