/* A tour of the ordered unsigned-long set from C: fill it, query it, keep a
 * reference value, break a precondition on purpose and see the report reach
 * the host program's own handler. */
#include <stdio.h>

#include <aulonord.h>
#include <voassert.h>

static void muestra_reporte(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                            void *contexto) {
    unsigned *cuenta = contexto;
    ++*cuenta;
    printf("  report: \"%s\" from %s, line %lu%s%s\n", expresion, fuente, (unsigned long)linea,
           mensaje != NULL ? ": " : "", mensaje != NULL ? mensaje : "");
}

static void lista(const aulonord_t *set) {
    ULong i;
    printf("  %lu numbers:", (unsigned long)aulonord_num_valores(set));
    for (i = 0; i < aulonord_num_valores(set); ++i) printf(" %lu", (unsigned long)aulonord_get_valor(set, i));
    printf("  (reference %lu)\n", (unsigned long)aulonord_valor_referencia(set));
}

int main(void) {
    static const ULong entrada[] = {42, 7, 0xFFFFFFFFu, 19, 3, 1000};
    unsigned reportes = 0;
    aulonord_t *set;
    size_t i;

    voassert_instala_manejador(muestra_reporte, &reportes);

    set = aulonord_crea(2026);
    for (i = 0; i < sizeof entrada / sizeof entrada[0]; ++i) aulonord_inserta_valor(set, entrada[i]);
    printf("After inserting 42 7 4294967295 19 3 1000:\n");
    lista(set);

    printf("19 is %s, 20 is %s\n", aulonord_existe_valor(set, 19) ? "present" : "absent",
           aulonord_existe_valor(set, 20) ? "present" : "absent");

    aulonord_elimina_valor(set, 42);
    aulonord_cambia_valor_referencia(set, 7);
    printf("After removing 42 and changing the reference to 7:\n");
    lista(set);

    printf("Removing 20, which is absent:\n");
    aulonord_elimina_valor(set, 20);

    aulonord_eliminar_valores(set);
    printf("After emptying:\n");
    lista(set);

    aulonord_destruye(&set);
    printf("Destroyed; the handle is now %s.\n", set == NULL ? "null" : "not null");

    voassert_instala_manejador(NULL, NULL);
    return reportes == 1 && set == NULL ? 0 : 1;
}
