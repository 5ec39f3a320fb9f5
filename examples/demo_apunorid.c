/* SPDX-License-Identifier: MIT */
/* The id-keyed pointer array: a to-do list whose entries keep their ids
 * while the user reorders them by drag and drop, saved to a file and
 * loaded back, and a drop onto the entry's own place, reported on purpose. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <apunorid.h>
#include <vecbase.h>

#include "demo.h"

/* Elements: strings on the heap, which the list owns. */
static char *texto(const char *t) {
    char *copia = malloc(strlen(t) + 1);
    if (copia != NULL) strcpy(copia, t);
    return copia;
}
static void *copia_texto(const void *e) { return texto(e); }
static void libera_texto(void **e) {
    free(*e);
    *e = NULL;
}
static booleano_t textos_iguales(const void *a, const void *b) { return strcmp(a, b) == 0 ? CIERTO : FALSO; }

/* The file: numbers as 4 bytes, little-endian; a text as its length and
 * its bytes; an id list as its count and its ids. */
static void graba_uchar(uint8_t v, void *f) { fputc(v, f); }
static void graba_ulong(ULong v, void *f) {
    int i;
    for (i = 0; i < 4; ++i) fputc((int)((v >> (8 * i)) & 0xFF), f);
}
static void graba_texto(const void *e, void *f) {
    ULong n = (ULong)strlen(e);
    graba_ulong(n, f);
    fwrite(e, 1, n, f);
}
static void graba_ids(const arr_ulong_t *ids, void *f) {
    ULong i;
    graba_ulong(arr_NumElemsULong(ids), f);
    for (i = 0; i < arr_NumElemsULong(ids); ++i) graba_ulong(arr_GetULong(ids, i), f);
}

static uint8_t lee_uchar(void *f) {
    int c = fgetc(f);
    return c == EOF ? 0 : (uint8_t)c;
}
static ULong lee_ulong(void *f) {
    ULong v = 0;
    int i;
    for (i = 0; i < 4; ++i) v |= (ULong)lee_uchar(f) << (8 * i);
    return v;
}
/* A text that the file does not hold whole is no element. */
static void *lee_texto(void *f) {
    ULong n = lee_ulong(f);
    char *t = n < 1000 ? malloc(n + 1) : NULL;
    if (t == NULL) return NULL;
    if (fread(t, 1, n, f) != n) {
        free(t);
        return NULL;
    }
    t[n] = '\0';
    return t;
}
static arr_ulong_t *lee_ids(void *f) {
    ULong n = lee_ulong(f);
    arr_ulong_t *ids = arr_CreaULong(0);
    ULong i;
    for (i = 0; i < n && !feof((FILE *)f); ++i) arr_AppendULong(ids, lee_ulong(f));
    return ids;
}

static void lista(const apunorid_t *l) {
    ULong p;
    for (p = 0; p < apunorid_no_usar_numelems(l); ++p)
        printf("  %lu. [id %lu] %s\n", (unsigned long)(p + 1), (unsigned long)apunorid_no_usar_id(l, p),
               (const char *)apunorid_no_usar_get_pos(l, p));
}

unsigned demo_apunorid(void) {
    static const char *const tareas[] = {"buy bread", "write report", "call Ana", "water plants"};
    const char *const fichero = "demo_apunorid.dat";
    apunorid_t *l = apunorid_no_usar_crea(copia_texto, libera_texto);
    apunorid_t *cargada;
    ULong id_informe = 0;
    size_t i;
    FILE *f;

    printf("== The id-keyed list, reordered by drag and drop\n");
    for (i = 0; i < sizeof tareas / sizeof tareas[0]; ++i) {
        ULong id;
        apunorid_no_usar_append_original(l, texto(tareas[i]), &id);
        if (i == 1) id_informe = id;
    }
    lista(l);

    printf("Dragging entry 4 onto the gap before entry 1, then entry 2 to the end:\n");
    apunorid_no_usar_mueve_posicion(l, 3, 0);
    apunorid_no_usar_mueve_posicion(l, 1, 4);
    lista(l);
    printf("\"%s\" still has id %lu, now at position %lu\n", (const char *)apunorid_no_usar_get_id(l, id_informe),
           (unsigned long)id_informe, (unsigned long)(apunorid_no_usar_posicion(l, id_informe) + 1));

    printf("Dropping entry 1 onto its own place:\n");
    apunorid_no_usar_mueve_posicion(l, 0, 1);

    f = fopen(fichero, "wb");
    if (f == NULL) {
        printf("cannot write %s\n", fichero);
        apunorid_no_usar_destruye(&l);
        return 1;
    }
    apunorid_nousar_graba(l, f, graba_texto, graba_uchar, graba_ulong, graba_ids);
    fclose(f);
    f = fopen(fichero, "rb");
    cargada = f != NULL ? apunorid_nousar_lee(f, lee_texto, lee_uchar, lee_ulong, lee_ids, copia_texto, libera_texto)
                        : NULL;
    if (f != NULL) fclose(f);
    remove(fichero);
    printf("Saved to %s and loaded back: %s\n", fichero,
           apunorid_nousar_iguales(l, cargada, textos_iguales) ? "the same list" : "a different list");
    lista(cargada);

    apunorid_no_usar_destruye(&cargada);
    apunorid_no_usar_destruye(&l);
    return 1;
}
