/* SPDX-License-Identifier: MIT */
/**
 * @file aulonord.h
 * aulonord: an ascending set of 32-bit unsigned numbers without repeats,
 * carrying one further number, the reference value, for the caller.
 *
 * Numbers compare as unsigned: 0xFFFFFFFF sorts after 1. Positions are
 * 32-bit, from 0, in ascending order. The caller owns the handle it receives
 * and gives it back to aulonord_destruye; the set owns its numbers and never
 * hands out its storage.
 *
 * Broken preconditions are reported through voassert with the source tag
 * "aulonord (VELDO.DLL)" (those of the searches with "arrcomun (VELDO.DLL)");
 * the call then goes on as far as it safely can. A null handle, or a record
 * without its array, is reported as "(aulonord) != NULL" or
 * "(aulonord->valores) != NULL": the call changes nothing and reads 0 or
 * FALSO.
 *
 * Threads: one set must not be used by two threads at the same time;
 * different sets may be used from different threads at once.
 */
#ifndef AULONORD_H
#define AULONORD_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** An ordered set of unsigned numbers with its reference value; opaque. */
typedef struct aulonord_t aulonord_t;

/** Creates ("crea") a new empty set carrying the reference value: a number
 * kept for the caller (the owner's key, a stamp), which takes no part in the
 * set.
 * @param valor_referencia the reference value, any 32-bit number.
 * @return a new set, owned by the caller, to be given back to
 *         aulonord_destruye. */
VELDO_API aulonord_t *aulonord_crea(ULong valor_referencia);

/** Destroys ("destruye") a set: frees its numbers and the record, and sets
 * the caller's variable to null.
 * @param aulonord the address of the caller's handle variable. A null
 *        address ("(aulonord) != NULL") or a variable holding null
 *        ("(*aulonord) != NULL") is reported and nothing is freed. */
VELDO_API void aulonord_destruye(aulonord_t **aulonord);

/** Inserts ("inserta") a number that is not in the set yet at its place in
 * the order. A number already present is a broken precondition: it is
 * reported by the insertion-point search, then stored a second time, next
 * to the first (aulonord_existe_valor asks without reporting). A set that
 * holds the largest count, 0xFFFFFFFE numbers, reports it
 * ("num_elems < ARR_MAX_ELEMS") and is left as it was.
 * @param aulonord the set.
 * @param valor the number to insert. */
VELDO_API void aulonord_inserta_valor(aulonord_t *aulonord, ULong valor);

/** Tells whether ("existe") a number is in the set. Reports nothing but a
 * bad handle.
 * @param aulonord the set.
 * @param valor the number looked for.
 * @return CIERTO when the number is in the set, FALSO otherwise (and for a
 *         bad handle). */
VELDO_API booleano_t aulonord_existe_valor(const aulonord_t *aulonord, ULong valor);

/** Removes ("elimina") a number that is in the set. An absent number is
 * reported as "existe_valor == CIERTO" and the set is left as it was.
 * @param aulonord the set.
 * @param valor the number to remove. */
VELDO_API void aulonord_elimina_valor(aulonord_t *aulonord, ULong valor);

/** Removes every number ("eliminar valores"); the reference value stays and
 * the set stays usable.
 * @param aulonord the set. */
VELDO_API void aulonord_eliminar_valores(aulonord_t *aulonord);

/** The number at a position, from 0 in ascending order. A position at or
 * past the count is reported by vecbase ("pos < num_elems") and reads 0.
 * @param aulonord the set.
 * @param posicion the position.
 * @return the number there; 0 for a bad handle or position. */
VELDO_API ULong aulonord_get_valor(const aulonord_t *aulonord, ULong posicion);

/** The count of numbers in the set.
 * @param aulonord the set.
 * @return the number of numbers held; 0 for a bad handle. */
VELDO_API ULong aulonord_num_valores(const aulonord_t *aulonord);

/** The reference value given at creation or by the last
 * aulonord_cambia_valor_referencia.
 * @param aulonord the set.
 * @return the reference value; 0 for a bad handle. */
VELDO_API ULong aulonord_valor_referencia(const aulonord_t *aulonord);

/** Changes ("cambia") the reference value; the numbers are untouched, and
 * the new value need not be in the set.
 * @param aulonord the set.
 * @param valor_referencia the new reference value, any 32-bit number. */
VELDO_API void aulonord_cambia_valor_referencia(aulonord_t *aulonord, ULong valor_referencia);

VTIPOS_C_FIN

#endif /* AULONORD_H */
