/* SPDX-License-Identifier: MIT */
/* The wrong call whose report line the README shows: a number inserted
   twice. */
#include <aulonord.h>

int main(void) {
    aulonord_t *set = aulonord_crea(2026);
    aulonord_inserta_valor(set, 7);
    aulonord_inserta_valor(set, 7);
    aulonord_destruye(&set);
    return 0;
}
