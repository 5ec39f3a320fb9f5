/* SPDX-License-Identifier: MIT */
/* A tour of the library from C. Reports of broken preconditions reach the
 * host program's own handler, which prints them; the demo fails when they
 * are not exactly the ones that its parts made on purpose. */
#include <stdio.h>

#include <voassert.h>

#include "demo.h"

static void muestra_reporte(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                            void *contexto) {
    unsigned *cuenta = contexto;
    ++*cuenta;
    printf("  report: \"%s\" from %s, line %lu%s%s\n", expresion, fuente, (unsigned long)linea,
           mensaje != NULL ? ": " : "", mensaje != NULL ? mensaje : "");
}

int main(void) {
    unsigned reportes = 0;
    unsigned esperados = 0;

    voassert_instala_manejador(muestra_reporte, &reportes);
    esperados += demo_aulonord();
    esperados += demo_apunorde();
    esperados += demo_orid();
    esperados += demo_cadenas();
    esperados += demo_apunorid();
    voassert_instala_manejador(NULL, NULL);

    if (reportes != esperados) {
        printf("%u reports, %u expected\n", reportes, esperados);
        return 1;
    }
    return 0;
}
