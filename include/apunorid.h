/* SPDX-License-Identifier: MIT */
/**
 * @file apunorid.h
 * apunorid: caller elements, each tagged with a 32-bit id unique within the
 * container, kept both in id order (found by binary search) and in a user
 * order that the caller controls by appending and by drag and drop. The
 * operations are named apunorid_no_usar_* and apunorid_nousar_*: meant for
 * the maker's own code, exported and usable like any other.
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
 * container is then left as it was. The reports carry the source tag
 * "apunorid (VELDO.DLL)", those of the records "structid (VELDO.DLL)", those
 * of the searches "arrcomun (VELDO.DLL)", and an absent id or a bad position
 * is reported by the dynamic array ("pos < num_elems",
 * "vecbase (VORNTOOLS.DLL)"). The operations check the container (copia
 * only its handle) and report each part that is missing ("(array) != NULL",
 * "(array->fnc_destruye) != NULL", "(array->arrPuntero) != NULL",
 * "(array->arrids) != NULL"). A null handle, or one that lacks either array,
 * is left alone and the call gives null, 0, FALSO or VELDO_ULONG_MAX. One
 * without its destroy callback works all the same: only the disposal of an
 * element, which would call it, is skipped (see Ownership above). A
 * container whose id list and records differ in count is reported
 * ("num_elems == num_ids") and used with the count of records.
 *
 * Threads: one container must not be used by two threads at the same time;
 * different containers may be used from different threads at once. The
 * callbacks are called on the caller's thread, during the call only.
 */
#ifndef APUNORID_H
#define APUNORID_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** An id-keyed array of the caller's elements; opaque. */
typedef struct apunorid_t apunorid_t;

/** Element copy callback: returns a new, independent copy of an element
 * (null when it cannot, and the copy then leaves that element out). */
typedef void *(*apunorid_fnc_copia)(const void *elemento);
/** Element destroy callback: frees the element held at *elemento; it may
 * clear the variable. */
typedef void (*apunorid_fnc_destruye)(void **elemento);
/** Element equality callback: whether two elements are equal (any non-zero
 * value counts as CIERTO). */
typedef booleano_t (*apunorid_fnc_iguales)(const void *elemento1, const void *elemento2);

/** Creates ("crea") a new empty container.
 * @param fnc_copia the element copy callback; may be null when the
 *        container is never copied.
 * @param fnc_destruye the element destroy callback; required: a null one is
 *        reported ("(array->fnc_destruye) != NULL"), and the container is
 *        made and works all the same. Every operation then reports the
 *        missing callback, and each element it would free is reported
 *        ("(fncptr_destruye) != NULL", structid) and left to the caller.
 * @return a new container, owned by the caller, to be given back to
 *         apunorid_no_usar_destruye. */
VELDO_API apunorid_t *apunorid_no_usar_crea(apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye);

/** Destroys ("destruye") a container: frees every element through the
 * destroy callback (in ascending id order), then the container, and sets the
 * caller's variable to null. One that fails its check is reported and freed
 * as far as it has parts.
 * @param array the address of the caller's handle variable; a null address
 *        is reported ("(array) != NULL") and nothing is freed. */
VELDO_API void apunorid_no_usar_destruye(apunorid_t **array);

/** Empties ("vacia") the container: frees every element (in ascending id
 * order); the container stays, empty, and the next generated id is 1 again.
 * @param array the container. */
VELDO_API void apunorid_no_usar_vacia(apunorid_t *array);

/** Copies ("copia") a container: the same ids in the same orders, with
 * copies of the elements made by the copy callback, and the same callbacks.
 * An element that cannot be copied is reported and left out, with its id:
 * a copy that comes back null ("(structid->puntero) != NULL"), or any
 * element when there is no copy callback (reported once,
 * "(array->fnc_copia) != NULL", then for each element,
 * "(fncptr_copia) != NULL", structid), so that without one the copy comes
 * back empty.
 * @param array the container to copy; left as it was. Only its handle is
 *        checked before copying: a null one is reported ("(array) != NULL").
 * @return a new container owned by the caller; null for a null handle. */
VELDO_API apunorid_t *apunorid_no_usar_copia(const apunorid_t *array);

/** The count of elements ("numero de elementos").
 * @param array the container.
 * @return the number of elements held; 0 for a bad handle. */
VELDO_API ULong apunorid_no_usar_numelems(const apunorid_t *array);

/** Appends ("append") the element at the end of the user order under a
 * generated id: 1 in an empty container, otherwise the largest id plus one
 * (after the largest id 0xFFFFFFFF, the lowest free id). A null element is
 * reported ("(structid->puntero) != NULL") and nothing is appended. A
 * container that holds the largest count, 0xFFFFFFFE elements, reports it
 * ("num_elems < ARR_MAX_ELEMS", once for the records and once for the user
 * order when both are full), frees the element and is left as it was.
 * @param array the container; takes the element over (see the file
 *        comment).
 * @param elemento the element, not null.
 * @param[out] id null, or where the generated id goes (stored also when a
 *        null element was refused; nothing is stored for a bad handle or
 *        a full container). */
VELDO_API void apunorid_no_usar_append_original(apunorid_t *array, void *elemento, ULong *id);

/** Appends the element at the end of the user order under the caller's id.
 * An id already present is reported
 * ("arr_ExisteULong(array->arrids, id, NULL, NULL) == FALSO"): the element is
 * then freed and the container left as it was. A null element is reported
 * ("(structid->puntero) != NULL") and nothing is appended. A full container
 * is reported, frees the element and is left as it was, as for
 * apunorid_no_usar_append_original.
 * @param array the container; takes the element over.
 * @param elemento the element, not null.
 * @param id the id, any value not yet present (0 included). */
VELDO_API void apunorid_no_usar_append_generado(apunorid_t *array, void *elemento, ULong id);

/** Removes ("borra") and frees the element with an id; the elements after it
 * in the user order move up one position. An absent id is reported
 * ("pos < num_elems", from the dynamic array) and nothing is removed.
 * @param array the container.
 * @param id the id, which must be present. */
VELDO_API void apunorid_no_usar_borra_id(apunorid_t *array, ULong id);

/** The element with an id, lent. An absent id is reported
 * ("pos < num_elems", from the dynamic array).
 * @param array the container.
 * @param id the id, which must be present.
 * @return the container's own element; null for an absent id or a bad
 *         handle. */
VELDO_API void *apunorid_no_usar_get_id(const apunorid_t *array, ULong id);

/** A new copy of the element with an id, made by the copy callback (a
 * missing one is reported: "(array->fnc_copia) != NULL"). An absent id is
 * reported ("pos < num_elems", from the dynamic array).
 * @param array the container.
 * @param id the id, which must be present.
 * @return a new element owned by the caller; null for an absent id, a
 *         missing copy callback or a bad handle. */
VELDO_API void *apunorid_no_usar_get_copia_id(const apunorid_t *array, ULong id);

/** The element at a position of the user order, lent. A position at or past
 * the count is reported ("pos < num_elems", from the dynamic array).
 * @param array the container.
 * @param posicion the position, below the count.
 * @return the container's own element; null for a bad position or
 *         handle. */
VELDO_API void *apunorid_no_usar_get_pos(const apunorid_t *array, ULong posicion);

/** The id at a position of the user order. A position at or past the count
 * is reported ("pos < num_elems", from the dynamic array).
 * @param array the container.
 * @param posicion the position, below the count.
 * @return the id there; 0 for a bad position or handle. */
VELDO_API ULong apunorid_no_usar_id(const apunorid_t *array, ULong posicion);

/** The position of an id in the user order (a linear search). An id that is
 * not present exactly once is reported ("existe == CIERTO").
 * @param array the container.
 * @param id the id, which must be present.
 * @return its position (the first, if it were held twice); VELDO_ULONG_MAX
 *         for an absent id or a bad handle. */
VELDO_API ULong apunorid_no_usar_posicion(const apunorid_t *array, ULong id);

/** Tells whether ("existe") an id is present, without a report (a linear
 * search of the user order).
 * @param array the container.
 * @param id the id looked for.
 * @param[out] posicion null, or where the id's position in the user order
 *        goes (VELDO_ULONG_MAX when it is absent or the handle is bad).
 * @return CIERTO when the id is present, FALSO otherwise. */
VELDO_API booleano_t apunorid_nousar_existe_id(const apunorid_t *array, ULong id, ULong *posicion);

/** Drag and drop ("mueve posicion"): moves the element at pos_drag to gap
 * pos_drop of the present order, gap k lying just before the element at
 * position k and gap n after the last one. Only the user order changes; the
 * ids stay. Each bad argument is reported and changes nothing: a pos_drag
 * not below the count ("pos_drag < num_elems"), a pos_drop above it
 * ("pos_drop <= num_elems"), and a drop on either gap next to the element
 * itself ("pos_drop < pos_drag").
 * @param array the container.
 * @param pos_drag the position of the element to move.
 * @param pos_drop the gap to drop it on, from 0 to the count. */
VELDO_API void apunorid_no_usar_mueve_posicion(apunorid_t *array, ULong pos_drag, ULong pos_drop);

/** Tells whether two containers are equal ("iguales"): the same ids in the
 * same user order and, id by id, elements that fncptr_iguales calls equal.
 * The stored callbacks play no part.
 * @param array1 the first container.
 * @param array2 the second container.
 * @param fncptr_iguales the element equality; not called for empty
 *        containers, and a null one is reported ("(fncptr_iguales) != NULL")
 *        when there are elements to compare.
 * @return CIERTO when they are equal; FALSO otherwise, after a null
 *         fncptr_iguales, or when either handle is bad. */
VELDO_API booleano_t apunorid_nousar_iguales(const apunorid_t *array1, const apunorid_t *array2,
                                             apunorid_fnc_iguales fncptr_iguales);

/** Writes ("graba") the container to the caller's stream, format version 1:
 * the version byte 1, the count, each record (version byte 0, id, element)
 * in ascending id order, then the ids in user order as one array. The
 * container is not changed. A null fncptr_graba_uchar, fncptr_graba_ulong or
 * fncptr_graba_arr_ulong is reported ("(fncptr_graba_uchar) != NULL" and so
 * on) and nothing is written; a null fncptr_graba is reported for each
 * record ("(fncptr_graba) != NULL", structid), whose block is then left out.
 * @param array the container.
 * @param flujo the caller's stream context, passed unchanged to every
 *        callback.
 * @param fncptr_graba writes one element; may be null for an empty
 *        container.
 * @param fncptr_graba_uchar writes a version byte.
 * @param fncptr_graba_ulong writes the count and each id.
 * @param fncptr_graba_arr_ulong writes the user order, the container's own
 *        id array, which it must neither change nor keep. */
VELDO_API void apunorid_nousar_graba(const apunorid_t *array, void *flujo, vtipos_fnc_graba fncptr_graba,
                                     vtipos_fnc_graba_uchar fncptr_graba_uchar,
                                     vtipos_fnc_graba_ulong fncptr_graba_ulong,
                                     vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong);

/** Reads ("lee") a container written by apunorid_nousar_graba, format
 * version 1, or 0, which has no user order (the order list becomes 1, 2,
 * ..., n and fncptr_lee_arr_ulong is not called). Another version byte is
 * reported ("version == 0 || version == 1") and read as version 1; a record
 * whose version byte is not 0 is reported ("version == 0", structid) and read
 * as usual. A stream is taken as it comes, but whatever it holds the
 * container that comes back is safe to use and to destroy: an inconsistent
 * one is reported by the operations that meet it.
 *
 * Every record block that the count announces is read, so that the reader
 * makes the writer's calls and leaves the stream just after the container.
 * A block whose element fncptr_lee does not give (null) is reported
 * ("(structid->puntero) != NULL", structid) and dropped, and its id with it
 * from the user order. Sixteen such blocks in a row are taken for the end
 * of the stream: reading of records stops there (the id list of version 1
 * is still read), so that a huge count in a truncated stream costs no more
 * than sixteen blocks. A count past the largest that a container holds,
 * which no writer gives, is reported ("num_elems <= ARR_MAX_ELEMS") and read
 * as that largest count, 0xFFFFFFFE.
 * @param flujo the caller's stream context, passed unchanged to every
 *        callback.
 * @param fncptr_lee reads one element, returning a new one that the
 *        container takes over; a null one is reported
 *        ("(fncptr_lee) != NULL", structid) when the count announces a
 *        record, and no record is read.
 * @param fncptr_lee_uchar reads a version byte; a null one is reported and
 *        nothing is read (the container comes back empty).
 * @param fncptr_lee_ulong reads the count and each id; a null one is
 *        reported and no record is read.
 * @param fncptr_lee_arr_ulong reads the user order, returning a new array
 *        that the container takes over; required even for version 0: a null
 *        one is reported and nothing is read.
 * @param fnc_copia the new container's copy callback (not in the stream).
 * @param fnc_destruye the new container's destroy callback, required as for
 *        apunorid_no_usar_crea.
 * @return a new container owned by the caller. */
VELDO_API apunorid_t *apunorid_nousar_lee(void *flujo, vtipos_fnc_lee fncptr_lee, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                                          vtipos_fnc_lee_ulong fncptr_lee_ulong,
                                          vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong,
                                          apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye);

VTIPOS_C_FIN

#endif /* APUNORID_H */
