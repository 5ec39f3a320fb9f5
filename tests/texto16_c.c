/* SPDX-License-Identifier: MIT */
/* VTIPOS_TEXTO16 in C (C11): the literal is a wchar16_t array as the set
 * takes it, with no cast, and holds UTF-16. */
#include <acadordeu.h>

#include "texto16.h"

const wchar16_t *const texto16_c_omega = VTIPOS_TEXTO16("Ω");
const wchar16_t *const texto16_c_clave = VTIPOS_TEXTO16("𝄞");

ULong texto16_c_inserta(acadordeu_t *set) {
    acadordeu_inserta(set, VTIPOS_TEXTO16("Ω𝄞"));
    return acadordeu_numelems(set);
}
