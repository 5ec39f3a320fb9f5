/* aulonord: an ascending set of 32-bit unsigned numbers without repeats,
 * carrying one further number, the reference value, for the caller.
 *
 * Broken preconditions (a null handle, removing an absent number, inserting
 * a present one) are reported through voassert; the call then goes on as
 * far as it safely can. */
#ifndef AULONORD_H
#define AULONORD_H

#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct aulonord_t aulonord_t;

/* A new empty set carrying the reference value: a number kept for the
 * caller (the owner's key, a stamp), which takes no part in the set. */
VELDO_API aulonord_t *aulonord_crea(ULong valor_referencia);

/* Frees the set and sets *aulonord to null. */
VELDO_API void aulonord_destruye(aulonord_t **aulonord);

/* Inserts a number that is not in the set yet. A number already present is
 * a broken precondition: it is reported, then stored a second time, next to
 * the first (aulonord_existe_valor asks without reporting). */
VELDO_API void aulonord_inserta_valor(aulonord_t *aulonord, ULong valor);

/* CIERTO when the number is in the set. */
VELDO_API booleano_t aulonord_existe_valor(const aulonord_t *aulonord, ULong valor);

/* Removes a number that is in the set. */
VELDO_API void aulonord_elimina_valor(aulonord_t *aulonord, ULong valor);

/* Removes every number; the reference value stays. */
VELDO_API void aulonord_eliminar_valores(aulonord_t *aulonord);

/* The number at a position, from 0 in ascending order. */
VELDO_API ULong aulonord_get_valor(const aulonord_t *aulonord, ULong posicion);

VELDO_API ULong aulonord_num_valores(const aulonord_t *aulonord);

VELDO_API ULong aulonord_valor_referencia(const aulonord_t *aulonord);
VELDO_API void aulonord_cambia_valor_referencia(aulonord_t *aulonord, ULong valor_referencia);

VTIPOS_C_FIN

#endif /* AULONORD_H */
