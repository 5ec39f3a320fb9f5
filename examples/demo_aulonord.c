/* SPDX-License-Identifier: MIT */
/* The ordered unsigned-long set: fill it, query it, keep a reference value,
 * and break a precondition on purpose. */
#include <stdio.h>

#include <aulonord.h>

#include "demo.h"

static void lista(const aulonord_t *set) {
    ULong i;
    /* The casts make each argument match %lu, whatever integer type ULong is on the platform. */
    printf("  %lu numbers:", (unsigned long)aulonord_num_valores(set));
    for (i = 0; i < aulonord_num_valores(set); ++i) printf(" %lu", (unsigned long)aulonord_get_valor(set, i));
    printf("  (reference %lu)\n", (unsigned long)aulonord_valor_referencia(set));
}

unsigned demo_aulonord(void) {
    /* Unsorted input: 0xFFFFFFFF would come first, as -1, if values were compared as signed 32-bit
       numbers; in unsigned order it is listed last, after 1000. */
    static const ULong entrada[] = {42, 7, 0xFFFFFFFFu, 19, 3, 1000};
    aulonord_t *set;
    size_t i;

    printf("== The ordered set of unsigned numbers\n");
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
    /* One report is expected, from removing the absent 20; main adds this to its total and fails
       on any difference, so another broken precondition here needs a higher number. */
    return 1;
}
