/* SPDX-License-Identifier: MIT */
/* The main of the end-to-end test: calls each generating function of the
 * generated file and checks that it rebuilds a container equal to the one
 * that was written, with bit-identical values. */
#include <stdio.h>
#include <string.h>

#include "e2e_orid.h"

/* Builds each container twice, through its generating function and by inserting the case's pairs,
   then compares the two and checks the generated one against the tables. The position check needs
   the pairs listed in the container's own order. main adds the failures of both kinds into one
   exit status. */
static int comprueba_ulong(const struct e2e_caso_ulong *c) {
    auloorid_t *generado = c->genera();
    auloorid_t *esperado = auloorid_crea();
    ULong i;
    int bien;
    for (i = 0; i < c->num; ++i) auloorid_inserta(esperado, c->ids[i], c->valores[i]);
    bien = auloorid_iguales(generado, esperado) == CIERTO && auloorid_numelems(generado) == c->num;
    for (i = 0; bien && i < c->num; ++i)
        bien = auloorid_id(generado, i) == c->ids[i] && auloorid_get_pos(generado, i) == c->valores[i];
    auloorid_destruye(&generado);
    auloorid_destruye(&esperado);
    return bien;
}

static int comprueba_double(const struct e2e_caso_double *c) {
    adouorid_t *generado = c->genera();
    adouorid_t *esperado = adouorid_crea();
    ULong i;
    int bien;
    for (i = 0; i < c->num; ++i) {
        double d;
        /* Copies the bit pattern instead of converting the number: 0x3FF0000000000000 becomes 1.0,
           not 4607182418800017408.0. */
        memcpy(&d, &c->bits[i], sizeof d);
        adouorid_inserta(esperado, c->ids[i], d);
    }
    bien = adouorid_iguales(generado, esperado) == CIERTO && adouorid_numelems(generado) == c->num;
    /* Starting from bien skips the loop when the counts differ, so no position past the generated
       container's end is read. */
    for (i = 0; bien && i < c->num; ++i) {
        const double d = adouorid_get_pos(generado, i);
        uint64_t bits;
        /* Compared as bits because == takes 0.0 and -0.0 for equal and rejects a NaN against
           itself. */
        memcpy(&bits, &d, sizeof bits);
        bien = adouorid_id(generado, i) == c->ids[i] && bits == c->bits[i];
    }
    adouorid_destruye(&generado);
    adouorid_destruye(&esperado);
    return bien;
}

int main(void) {
    ULong i;
    unsigned fallos = 0;
    for (i = 0; i < e2e_num_casos_ulong; ++i)
        if (!comprueba_ulong(&e2e_casos_ulong[i])) {
            printf("auloorid case %lu differs\n", (unsigned long)i);
            ++fallos;
        }
    for (i = 0; i < e2e_num_casos_double; ++i)
        if (!comprueba_double(&e2e_casos_double[i])) {
            printf("adouorid case %lu differs\n", (unsigned long)i);
            ++fallos;
        }
    printf("e2e_orid: %lu + %lu containers rebuilt, %u differ\n", (unsigned long)e2e_num_casos_ulong,
           (unsigned long)e2e_num_casos_double, fallos);
    /* Empty tables fail too, or a run without cases would pass with zero differences. */
    return fallos == 0 && e2e_num_casos_ulong > 0 && e2e_num_casos_double > 0 ? 0 : 1;
}
