/* SPDX-License-Identifier: MIT */
/* A program for the debugger's printers: one container of each family,
 * filled with known contents, then a stop at parada(). The items of the
 * pointer arrays are the elements of `elementos`, so that the test knows
 * their addresses. */
#include <acadorde.h>
#include <acadordeu.h>
#include <adouorid.h>
#include <apunorde.h>
#include <apunorid.h>
#include <aulonord.h>
#include <auloorid.h>

int elementos[3];

static comparac_t por_direccion(const apunorde_item_t *a, const apunorde_item_t *b) {
    return a < b ? comparac_PRIMERO_MENOR : (a > b ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

static void no_destruye(void **elemento) { *elemento = 0; }

/* The breakpoint. */
void parada(void) {}

int main(void) {
    const wchar16_t omega[] = {0x03A9, 'm', 0};
    ULong id = 0;
    ULong n;
    aulonord_t *set = aulonord_crea(2026);
    aulonord_t *largo = aulonord_crea(0);
    acadorde_t *cadenas = acadorde_crea(FALSO);
    acadordeu_t *anchas = acadordeu_crea(CIERTO);
    auloorid_t *ulongs = auloorid_crea();
    adouorid_t *doubles = adouorid_crea();
    apunorde_t *punteros = apunorde_nousar_crea(por_direccion, 0, 0);
    apunorid_t *ids = apunorid_no_usar_crea(0, no_destruye);

    aulonord_inserta_valor(set, 42);
    aulonord_inserta_valor(set, 7);
    for (n = 0; n < 300; ++n) aulonord_inserta_valor(largo, n);
    acadorde_inserta(cadenas, "pera");
    acadorde_inserta(cadenas, "V\xE1lido");
    acadordeu_inserta(anchas, omega);
    auloorid_inserta(ulongs, 5, 50);
    auloorid_inserta(ulongs, 2, 20);
    adouorid_inserta(doubles, 9, 0.5);
    for (n = 0; n < 3; ++n) apunorde_nousar_inserta_original(punteros, &elementos[2 - n], 0);
    apunorid_no_usar_append_original(ids, &elementos[0], &id);
    apunorid_no_usar_append_original(ids, &elementos[1], &id);

    parada();

    apunorid_no_usar_destruye(&ids);
    apunorde_nousar_destruye(&punteros);
    adouorid_destruye(&doubles);
    auloorid_destruye(&ulongs);
    acadordeu_destruye(&anchas);
    acadorde_destruye(&cadenas);
    aulonord_destruye(&largo);
    aulonord_destruye(&set);
    return 0;
}
