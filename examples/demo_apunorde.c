/* SPDX-License-Identifier: MIT */
/* The sorted pointer array: records of the caller's own, kept in order by
 * year, copied and freed through the caller's callbacks, searched by another
 * comparison that agrees with the order; then its count is published for
 * veldo-view. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <apunorde.h>
#include <debugarr2.h>

#include "demo.h"

typedef struct {
    unsigned anyo;
    char titulo[32];
} disco_t;

static comparac_t por_anyo(const apunorde_item_t *elemento, const apunorde_item_t *otro) {
    const disco_t *a = elemento;
    const disco_t *b = otro;
    return a->anyo < b->anyo ? comparac_PRIMERO_MENOR : (a->anyo > b->anyo ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

/* A search by decade: agrees with the order by year, and several records
 * may match. */
static comparac_t por_decada(const apunorde_item_t *elemento, const void *clave) {
    const unsigned decada = ((const disco_t *)elemento)->anyo / 10 * 10;
    const unsigned buscada = *(const unsigned *)clave;
    return decada < buscada ? comparac_PRIMERO_MENOR : (decada > buscada ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

static unsigned copias = 0;
static unsigned liberados = 0;

static apunorde_item_t *copia_disco(const apunorde_item_t *item) {
    disco_t *copia = malloc(sizeof *copia);
    memcpy(copia, item, sizeof *copia);
    ++copias;
    return copia;
}

static void libera_disco(apunorde_item_t **item) {
    free(*item);
    *item = NULL;
    ++liberados;
}

static void lista(const apunorde_t *discos) {
    ULong i;
    for (i = 0; i < apunorde_nousar_numelems(discos); ++i) {
        const disco_t *d = apunorde_nousar_get(discos, i);
        printf("  %u %s\n", d->anyo, d->titulo);
    }
}

unsigned demo_apunorde(void) {
    static const disco_t entrada[] = {{1977, "Harbour lights"}, {1969, "Blue hour"}, {1982, "Paper moon"},
                                      {1971, "North wind"}, {1979, "Salt road"}};
    apunorde_t *discos;
    ULong pos;
    size_t i;
    unsigned decada = 1970;
    const disco_t *hallado;

    printf("== The sorted pointer array of the caller's records\n");
    /* Owning: the array frees what it holds with libera_disco. */
    discos = apunorde_nousar_crea(por_anyo, copia_disco, libera_disco);
    for (i = 0; i < sizeof entrada / sizeof entrada[0]; ++i) apunorde_nousar_inserta_copia(discos, &entrada[i]);
    printf("Five records inserted as copies, in order by year:\n");
    lista(discos);

    if (apunorde_nousar_existe_alguno(discos, &decada, por_decada, &pos)) {
        hallado = apunorde_nousar_get(discos, pos);
        printf("The first record of the 1970s is at position %lu: %s\n", (unsigned long)pos, hallado->titulo);
    }

    /* quita hands the record back: it is the caller's to free now. */
    hallado = apunorde_nousar_get(discos, 0);
    apunorde_nousar_quita(discos, 0);
    printf("Took %s out; the caller frees it.\n", hallado->titulo);
    free((void *)hallado);

    /* The count goes to the shared block, where veldo-view shows it. */
    debugarr2_serializa_num_elems_apunorde(discos);
    printf("Published the count (%lu) for veldo-view.\n", (unsigned long)apunorde_nousar_numelems(discos));

    decada = 1990;
    printf("Asking for a record of the 1990s, which is absent:\n");
    hallado = apunorde_nousar_dame(discos, &decada, por_decada);
    printf("  found %s\n", hallado != NULL ? hallado->titulo : "nothing");

    apunorde_nousar_destruye(&discos);
    printf("Destroyed: %u copies made, %u freed by the array.\n", copias, liberados);
    return 1;
}
