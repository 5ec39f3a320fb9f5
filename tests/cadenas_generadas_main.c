/* SPDX-License-Identifier: MIT */
/* Runs the functions of generated source text and checks that each builds a
 * set equal to the one that wrote it, with the same case flag and the same
 * strings, byte for byte (unit for unit), and that no report was made. */
#include <stdio.h>
#include <string.h>

#include "cadenas_generadas.h"
#include "voassert.h"

/* Main walks the table of cases and sends each one to the narrow or the wide checker, which calls
   the generated function and compares the set it returns with the recorded strings. This counter
   is shared between the report handler and main, so a report fails the run even when all sets
   match. */
static unsigned reportes;

static void cuenta_reporte(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                           void *contexto) {
    (void)contexto;
    ++reportes;
    fprintf(stderr, "report: \"%s\" from %s, line %lu%s%s\n", expresion, fuente, (unsigned long)linea,
            mensaje != NULL ? ": " : "", mensaje != NULL ? mensaje : "");
}

/* Counts units before the terminator by hand, since wchar16_t is not wchar_t on every platform and
   wcslen would not fit. */
static size_t largo_u(const wchar16_t *s) {
    size_t n = 0;
    while (s[n] != 0) ++n;
    return n;
}

static int comprueba_estrecho(const struct caso_generado *caso) {
    acadorde_t *generado = caso->acadorde();
    acadorde_t *referencia = acadorde_crea(caso->distingue);
    const unsigned char *p = caso->estrechas;
    int bien = acadorde_numelems(generado) == caso->num && acadorde_distingue_may_y_min(generado) == caso->distingue;
    ULong i;
    /* The case's count ends the walk, not a terminator, because an empty string is also a lone
       zero. The first mismatch stops it. */
    for (i = 0; bien && i < caso->num; ++i) {
        const char *cadena = (const char *)p;
        /* Counting the terminator makes p land on the next string: for "ab" then "", the steps are
           3 bytes and 1. */
        const size_t bytes = strlen(cadena) + 1;
        bien = memcmp(acadorde_get(generado, i), cadena, bytes) == 0;
        acadorde_inserta(referencia, cadena);
        p += bytes;
    }
    bien = bien && acadorde_iguales(generado, referencia) == CIERTO && acadorde_iguales(referencia, generado) == CIERTO;
    acadorde_destruye(&generado);
    acadorde_destruye(&referencia);
    return bien;
}

static int comprueba_ancho(const struct caso_generado *caso) {
    acadordeu_t *generado = caso->acadordeu();
    acadordeu_t *referencia = acadordeu_crea(caso->distingue);
    const wchar16_t *p = caso->anchas;
    int bien = acadordeu_numelems(generado) == caso->num && acadordeu_distingue_may_y_min(generado) == caso->distingue;
    ULong i;
    for (i = 0; bien && i < caso->num; ++i) {
        const size_t unidades = largo_u(p) + 1;
        /* memcmp takes bytes, so the units are scaled: two characters and their terminator are 3
           units, 6 bytes. */
        bien = memcmp(acadordeu_get(generado, i), p, unidades * sizeof *p) == 0;
        acadordeu_inserta(referencia, p);
        p += unidades;
    }
    bien = bien && acadordeu_iguales(generado, referencia) == CIERTO &&
           acadordeu_iguales(referencia, generado) == CIERTO;
    acadordeu_destruye(&generado);
    acadordeu_destruye(&referencia);
    return bien;
}

int main(void) {
    unsigned i, fallos = 0;
    /* Must precede the loop, or reports made while the generated functions run would go uncounted. */
    voassert_instala_manejador(cuenta_reporte, NULL);
    for (i = 0; i < num_casos_generados; ++i) {
        const struct caso_generado *caso = &casos_generados[i];
        /* A null narrow function pointer marks a wide case. */
        if (!(caso->acadorde != NULL ? comprueba_estrecho(caso) : comprueba_ancho(caso))) {
            fprintf(stderr, "%s does not rebuild its set\n", caso->nombre);
            ++fallos;
        }
    }
    printf("%u generated sets, %u differ, %u reports\n", num_casos_generados, fallos, reportes);
    /* An empty table also fails, since it would have checked nothing. */
    return fallos == 0 && reportes == 0 && num_casos_generados > 0 ? 0 : 1;
}
