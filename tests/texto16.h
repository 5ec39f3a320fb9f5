/* SPDX-License-Identifier: MIT */
/* The C side of the VTIPOS_TEXTO16 test. */
#ifndef TEXTO16_H
#define TEXTO16_H

#include <acadordeu.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const wchar16_t *const texto16_c_omega; /* "Ω" */
extern const wchar16_t *const texto16_c_clave; /* "𝄞", outside the BMP */
/* Inserts "Ω𝄞" into set; returns its count after. */
ULong texto16_c_inserta(acadordeu_t *set);

#ifdef __cplusplus
}
#endif

#endif
