/* SPDX-License-Identifier: MIT */
/**
 * @file apunorde.h
 * apunorde: a sorted array of the caller's items.
 *
 * The items are of a type that only the caller knows (apunorde_item_t); the
 * array holds pointers to them in ascending order under the caller's
 * comparison, and does everything else with an item through the caller's
 * callbacks. It never looks inside one. The operations are named
 * apunorde_nousar_*: meant for the maker's own code, exported and usable
 * like any other.
 *
 * Ownership:
 * - With a free callback, the array owns the items it holds: borra, vacia
 *   and destruye free them through it. quita removes an item without
 *   freeing it and so hands it back to the caller.
 * - Without one, the array never frees an item: borra acts like quita, and
 *   vacia and destruye leave the items alone.
 * - inserta_original stores the caller's pointer; inserta_copia stores a
 *   new copy made with the copy callback and leaves the argument alone.
 * - get and dame return the stored pointer, which stays the array's;
 *   get_copia returns a new copy that the caller owns.
 *
 * Every comparison is called as compare(item held in the array, other): the
 * order's own comparison with the item placed or looked for, a search
 * comparison with the caller's key. A search comparison must agree with the
 * order: the items that sort before the key come first, then those equal to
 * it, then the rest.
 *
 * Broken preconditions are reported through voassert with the source tag
 * "apunorde (VELDO.DLL)" (those of the searches, and a null search
 * comparison, with "arrcomun (VELDO.DLL)"); the call then goes on as far as
 * it safely can. Every operation checks the array and reports each part
 * that is missing ("(array) != NULL", "(array->arrPuntero) != NULL",
 * "(array->func_compara) != NULL"). A null handle or pointer array is left
 * alone, and the call gives null, 0, FALSO or VELDO_ULONG_MAX. An array
 * without its order is reported by each call that checks it, but it still
 * holds items (put in through the lent pointer array): what needs no
 * comparison (numelems, get, get_copia, borra, quita, vacia, copia,
 * destruye, apunorde_debug_array) goes on, and what searches, inserts or
 * compares is left alone as above, but for iguales, which compares with
 * the first array's order.
 *
 * Threads: one array must not be used by two threads at the same time;
 * different arrays may be used from different threads at once. The
 * callbacks are called on the caller's thread, during the call that needs
 * them.
 */
#ifndef APUNORDE_H
#define APUNORDE_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/** A sorted array of the caller's items; opaque. */
typedef struct apunorde_t apunorde_t;

/** An item of the caller's, of a type only the caller knows. */
typedef void apunorde_item_t;

/** The order: how the item held (`elemento`) compares with another item
 * (`otro`), the one placed or looked for, or the item at the same position
 * of a second array. */
typedef comparac_t (*apunorde_fnc_compara)(const apunorde_item_t *elemento, const apunorde_item_t *otro);
/** Returns a new, independent copy of an item. */
typedef apunorde_item_t *(*apunorde_fnc_copia)(const apunorde_item_t *item);
/** Frees the item held at *item and may clear the variable; called by the
 * dynamic array for each item it discards. */
typedef void (*apunorde_fnc_libera)(apunorde_item_t **item);
/** A search: how the item held (`elemento`) compares with a key of any type
 * (`clave`); it must agree with the array's order. */
typedef comparac_t (*apunorde_fnc_busca)(const apunorde_item_t *elemento, const void *clave);

/** Creates ("crea") a new empty array.
 * @param func_compara the order; required: a null one is reported
 *        ("(array->func_compara) != NULL") and the array is returned all the
 *        same, usable only for what needs no comparison.
 * @param func_copia the copy callback, or null when items are never copied.
 * @param func_libera the free callback, or null when the array is not to own
 *        its items.
 * @return a new array, owned by the caller, to be given back to
 *         apunorde_nousar_destruye. */
VELDO_API apunorde_t *apunorde_nousar_crea(apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                                           apunorde_fnc_libera func_libera);

/** Creates a new empty array with room reserved in advance ("ex").
 * @param func_compara the order; required, as for apunorde_nousar_crea.
 * @param func_copia the copy callback, or null.
 * @param func_libera the free callback, or null.
 * @param extra a hint of how many items the array will hold: room for that
 *        many (at most 2^20) is reserved.
 * @return a new array, owned by the caller. */
VELDO_API apunorde_t *apunorde_nousar_crea_ex(apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                                              apunorde_fnc_libera func_libera, ULong extra);

/** Destroys ("destruye") an array: frees, with a free callback, every item
 * it holds, then the array, and sets the caller's variable to null. An array
 * that fails its check is reported and still freed as far as it has parts.
 * @param array the address of the caller's handle variable; a null address
 *        is reported ("(array) != NULL") and nothing is freed. */
VELDO_API void apunorde_nousar_destruye(apunorde_t **array);

/** Copies ("copia") an array: a new one with the same callbacks, holding
 * copies of the items made by the copy callback. A copy is meant to own its
 * items, so a source without a free callback is reported
 * ("(array->func_libera) != NULL") and copied all the same, into a copy
 * that has no free callback either, whose item copies are then the
 * caller's to free; without a copy callback only an empty array can be
 * copied, and a non-empty one is reported
 * ("arr_NumElemsPunteroST(array->arrPuntero, apunorde_item_t) == 0") and
 * gives an empty copy.
 * @param array the array to copy; left as it was.
 * @return a new array owned by the caller; null for a null handle. */
VELDO_API apunorde_t *apunorde_nousar_copia(const apunorde_t *array);

/** Empties ("vacia") the array: removes every item, freeing them when the
 * array owns them; the array stays usable.
 * @param array the array. */
VELDO_API void apunorde_nousar_vacia(apunorde_t *array);

/** The count of items ("numero de elementos").
 * @param array the array.
 * @return the number of items held; 0 for a bad handle. */
VELDO_API ULong apunorde_nousar_numelems(const apunorde_t *array);

/** The item at a position, from 0 in ascending order, lent.
 * @param array the array.
 * @param posicion the position; one at or past the count is reported by
 *        vecbase ("pos < num_elems").
 * @return the stored pointer, which stays the array's; null for a bad
 *         handle or position. */
VELDO_API apunorde_item_t *apunorde_nousar_get(const apunorde_t *array, ULong posicion);

/** A new copy of the item at a position, made by the copy callback (a
 * missing one is reported: "(array->func_copia) != NULL"). A null item that
 * the caller stored is handed to the copy callback like any other, which
 * decides what a copy of it is.
 * @param array the array.
 * @param posicion the position; one at or past the count is reported by
 *        vecbase ("pos < num_elems").
 * @return a new item owned by the caller, what the copy callback returns;
 *         null for a bad handle, a missing copy callback or a bad position
 *         (the callback is then not called). */
VELDO_API apunorde_item_t *apunorde_nousar_get_copia(const apunorde_t *array, ULong posicion);

/** Removes ("borra") the item at a position and, when the array owns it,
 * frees it; the items after it move down one position. A position at or past
 * the count is reported by vecbase ("pos < num_elems") and nothing is
 * removed.
 * @param array the array.
 * @param posicion the position. */
VELDO_API void apunorde_nousar_borra(apunorde_t *array, ULong posicion);

/** Takes out ("quita") the item at a position without ever freeing it: it
 * goes back to the caller. A position at or past the count is reported by
 * vecbase ("pos < num_elems") and nothing is removed.
 * @param array the array.
 * @param posicion the position. */
VELDO_API void apunorde_nousar_quita(apunorde_t *array, ULong posicion);

/** Inserts ("inserta") the item itself (the "original") at its place in the
 * order. An item equal to one held is reported by the insertion-point search
 * and inserted next to the equal one. An array that holds the largest count,
 * 0xFFFFFFFE items, reports it ("num_elems < ARR_MAX_ELEMS") and is left as
 * it was.
 * @param array the array; the item passes to it when it owns its items.
 * @param item the item to store.
 * @param[out] posicion null, or where the item's position goes
 *        (VELDO_ULONG_MAX for a bad handle, an array without its order or a
 *        full one, when nothing is inserted and the item stays the
 *        caller's). */
VELDO_API void apunorde_nousar_inserta_original(apunorde_t *array, apunorde_item_t *item, ULong *posicion);

/** Inserts a copy of the item, made by the copy callback (a missing one is
 * reported: "(array->func_copia) != NULL"), at its place in the order; the
 * copy is the key of the search. An equal item held is reported as by
 * apunorde_nousar_inserta_original.
 * @param array the array.
 * @param item the item; stays the caller's, neither stored nor freed.
 * @return the copy's position; VELDO_ULONG_MAX for a bad handle, an array
 *         without its order, a missing copy callback or a full array
 *         (nothing copied or inserted). */
VELDO_API ULong apunorde_nousar_inserta_copia(apunorde_t *array, const apunorde_item_t *item);

/** Where the item would be inserted ("dame posicion de insercion"): the
 * count of items that sort before it. Nothing is inserted; an equal item
 * held is reported.
 * @param array the array.
 * @param item the item.
 * @return the insertion position, from 0 to the count; 0 for a bad
 *         handle. */
VELDO_API ULong apunorde_nousar_dame_posicion_insercion(const apunorde_t *array, const apunorde_item_t *item);

/** Tells whether an item equal to this one under the array's order is held
 * ("existe elemento"). Several equal items held are reported.
 * @param array the array.
 * @param item the item looked for.
 * @param[out] posicion null, or where the position found goes
 *        (VELDO_ULONG_MAX when there is none or the handle is bad).
 * @return CIERTO when such an item is held, FALSO otherwise. */
VELDO_API booleano_t apunorde_nousar_existe_elemento(const apunorde_t *array, const apunorde_item_t *item,
                                                     ULong *posicion);

/** Looks for ("busca") the item equal to a key under a search comparison; at
 * most one may match (more are reported).
 * @param array the array.
 * @param clave the key, passed unchanged to func_busca.
 * @param func_busca the search comparison; a null one is reported
 *        ("(func_busca) != NULL").
 * @return the item's position, or VELDO_ULONG_MAX when none matches or the
 *         handle or comparison is bad. */
VELDO_API ULong apunorde_nousar_busca(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca);

/** Tells whether ("existe") an item equal to a key is held, under a search
 * comparison; at most one may match (more are reported).
 * @param array the array.
 * @param clave the key, passed unchanged to func_busca.
 * @param func_busca the search comparison; a null one is reported
 *        ("(func_busca) != NULL").
 * @param[out] posicion null, or where the position found goes
 *        (VELDO_ULONG_MAX when there is none or the call is bad).
 * @return CIERTO when a matching item is held, FALSO otherwise. */
VELDO_API booleano_t apunorde_nousar_existe(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca,
                                            ULong *posicion);

/** Tells whether some item ("alguno") matches a key when several may: the
 * lowest matching position is found, and several matches are no fault.
 * @param array the array.
 * @param clave the key, passed unchanged to func_busca.
 * @param func_busca the search comparison; a null one is reported
 *        ("(func_busca) != NULL").
 * @param[out] posicion null, or where the lowest matching position goes
 *        (VELDO_ULONG_MAX when there is none or the call is bad).
 * @return CIERTO when a matching item is held, FALSO otherwise. */
VELDO_API booleano_t apunorde_nousar_existe_alguno(const apunorde_t *array, const void *clave,
                                                   apunorde_fnc_busca func_busca, ULong *posicion);

/** Gives ("dame") the item equal to a key, which must be present: an absent
 * key is reported ("pos != ULONG_MAX").
 * @param array the array.
 * @param clave the key, passed unchanged to func_busca.
 * @param func_busca the search comparison; a null one is reported
 *        ("(func_busca) != NULL").
 * @return the stored item, which stays the array's; null when the key is
 *         absent or the call is bad. */
VELDO_API apunorde_item_t *apunorde_nousar_dame(const apunorde_t *array, const void *clave,
                                                apunorde_fnc_busca func_busca);

/** Tells whether two arrays are equal ("iguales"): the same count and,
 * position by position, items that array1's order calls equal (any result
 * but comparac_PRIMERO_MENOR and comparac_PRIMERO_MAYOR counts as equal).
 * Arrays of different orders are reported
 * ("array1->func_compara == array2->func_compara") and compared with
 * array1's, whether or not array2 has one. Arrays of different counts are
 * unequal without a comparison. When array1 has no order (reported by the
 * check of each array that lacks one, then once more for array1:
 * "(array1->func_compara) != NULL"), only two empty arrays are equal.
 * @param array1 the first array, whose order compares.
 * @param array2 the second array.
 * @return CIERTO when they are equal; FALSO otherwise, or when either handle
 *         is null or has no pointer array. */
VELDO_API booleano_t apunorde_nousar_iguales(const apunorde_t *array1, const apunorde_t *array2);

/** Lends the inner pointer array ("dame array"), unchecked.
 * @param array the array.
 * @return the vecbase pointer array of the items, not a copy: it stays the
 *         array's, and its order must be kept; null for a null handle. */
VELDO_API arr_puntero_t *apunorde_nousar_dame_array(const apunorde_t *array);

/** Writes the inner pointer array (the items' addresses) to the debugger
 * output channel through debugarr_elems (vecbase.h).
 * @param array the array.
 * @return what debugarr_elems returns, the count; VELDO_ULONG_MAX for a bad
 *         handle. */
VELDO_API ULong apunorde_debug_array(const apunorde_t *array);

VTIPOS_C_FIN

#endif /* APUNORDE_H */
