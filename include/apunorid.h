/* apunorid: caller elements, each tagged with a 32-bit id unique within the
 * container, kept both in id order (found by binary search) and in a user
 * order that the caller controls by appending and by drag and drop.
 *
 * Ownership: the container owns its elements. An element handed to an
 * append passes to it (the caller's variable is not cleared, but the caller
 * must not use the element again): the container frees it through the
 * destroy callback when it is removed, when the container is emptied or
 * destroyed, and also at once when the append is refused (a repeated id, a
 * container without its arrays); only a null handle leaves it to the
 * caller. A container made without a destroy callback holds its elements
 * all the same but cannot free them: each disposal is reported and the
 * element left to the caller.
 * get_id and get_pos lend the container's own element; get_copia_id gives
 * a new one, made by the copy callback, that the caller owns.
 *
 * Positions (user order) and ids are 32-bit; "no position" is
 * VELDO_ULONG_MAX. Broken preconditions (a null handle, an absent id, a
 * position at or above the count, a null element, a repeated id, a move
 * onto the gap next to the element) are reported through voassert; the
 * container is then left as it was. */
#ifndef APUNORID_H
#define APUNORID_H

#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct apunorid_t apunorid_t;

/* Element callbacks: a new, independent copy of an element; freeing the
 * element held at *elemento (the callback may clear the variable); whether
 * two elements are equal (any non-zero value counts as CIERTO). */
typedef void *(*apunorid_fnc_copia)(const void *elemento);
typedef void (*apunorid_fnc_destruye)(void **elemento);
typedef booleano_t (*apunorid_fnc_iguales)(const void *elemento1, const void *elemento2);

/* A new empty container. fnc_destruye is required: without it the
 * container is made and works, every operation reports the missing
 * callback, and the elements it would free are left to the caller.
 * fnc_copia may be null when the container is never copied. */
VELDO_API apunorid_t *apunorid_no_usar_crea(apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye);

/* Frees every element (in ascending id order), then the container, and
 * sets *array to null. */
VELDO_API void apunorid_no_usar_destruye(apunorid_t **array);

/* Frees every element (in ascending id order); the container stays, empty,
 * and the next generated id is 1 again. */
VELDO_API void apunorid_no_usar_vacia(apunorid_t *array);

/* A new container with the same ids in the same orders and copies of the
 * elements, made by fnc_copia (required). An element that cannot be copied
 * (no fnc_copia, or a null copy) is reported and left out with its id, so
 * without fnc_copia the copy comes back empty. */
VELDO_API apunorid_t *apunorid_no_usar_copia(const apunorid_t *array);

VELDO_API ULong apunorid_no_usar_numelems(const apunorid_t *array);

/* Appends the element at the end of the user order under a generated id:
 * 1 in an empty container, otherwise the largest id plus one (after the
 * largest id 0xFFFFFFFF, the lowest free id). The id is stored at *id when
 * id is not null. */
VELDO_API void apunorid_no_usar_append_original(apunorid_t *array, void *elemento, ULong *id);

/* Appends the element at the end of the user order under the caller's id,
 * any value not yet present (0 included). */
VELDO_API void apunorid_no_usar_append_generado(apunorid_t *array, void *elemento, ULong id);

/* Frees the element with the id; the elements after it in the user order
 * move up one position. */
VELDO_API void apunorid_no_usar_borra_id(apunorid_t *array, ULong id);

/* The element with the id, lent (null after a report when it is absent). */
VELDO_API void *apunorid_no_usar_get_id(const apunorid_t *array, ULong id);

/* A copy of the element with the id, made by fnc_copia, owned by the caller. */
VELDO_API void *apunorid_no_usar_get_copia_id(const apunorid_t *array, ULong id);

/* The element at a position of the user order, lent. */
VELDO_API void *apunorid_no_usar_get_pos(const apunorid_t *array, ULong posicion);

/* The id at a position of the user order. */
VELDO_API ULong apunorid_no_usar_id(const apunorid_t *array, ULong posicion);

/* The position of an id in the user order (a linear search). */
VELDO_API ULong apunorid_no_usar_posicion(const apunorid_t *array, ULong id);

/* CIERTO when the id is present; its position (or VELDO_ULONG_MAX) is
 * stored at *posicion when posicion is not null. */
VELDO_API booleano_t apunorid_nousar_existe_id(const apunorid_t *array, ULong id, ULong *posicion);

/* Drag and drop: moves the element at pos_drag to gap pos_drop of the
 * present order, gap k lying just before the element at position k and gap
 * n after the last one. Dropping on either gap next to the element itself
 * is reported and changes nothing. */
VELDO_API void apunorid_no_usar_mueve_posicion(apunorid_t *array, ULong pos_drag, ULong pos_drop);

/* CIERTO when both hold the same ids in the same user order and, id by id,
 * elements that fncptr_iguales calls equal. */
VELDO_API booleano_t apunorid_nousar_iguales(const apunorid_t *array1, const apunorid_t *array2,
                                             apunorid_fnc_iguales fncptr_iguales);

/* Writes the container to the caller's stream through the callbacks,
 * format version 1: the version, the count, each record (version 0, id,
 * element) in ascending id order, then the ids in user order. */
VELDO_API void apunorid_nousar_graba(const apunorid_t *array, void *flujo, vtipos_fnc_graba fncptr_graba,
                                     vtipos_fnc_graba_uchar fncptr_graba_uchar,
                                     vtipos_fnc_graba_ulong fncptr_graba_ulong,
                                     vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong);

/* Reads a container written in format version 1 (or 0, which has no user
 * order: the order list becomes 1, 2, ..., n) and gives it the two
 * element callbacks. A stream is taken as it comes, but whatever it holds
 * the container that comes back is safe to use and to destroy: an
 * inconsistent one is reported by the operations that meet it. Every
 * record block that the count announces is read, so that the reader makes
 * the writer's calls and leaves the stream just after the container; a
 * block whose element fncptr_lee does not give (null) is reported and
 * dropped, and its id with it from the user order. Sixteen such blocks in
 * a row are taken for the end of the stream: reading of records stops
 * there (the id list of version 1 is still read), so that a huge count in
 * a truncated stream costs no more than sixteen blocks. */
VELDO_API apunorid_t *apunorid_nousar_lee(void *flujo, vtipos_fnc_lee fncptr_lee, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                                          vtipos_fnc_lee_ulong fncptr_lee_ulong,
                                          vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong,
                                          apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye);

VTIPOS_C_FIN

#endif /* APUNORID_H */
