/* apunorde: a sorted array of the caller's items.
 *
 * The items are of a type that only the caller knows (apunorde_item_t); the
 * array holds pointers to them in ascending order under the caller's
 * comparison, and does everything else with an item through the caller's
 * callbacks. It never looks inside one.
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
 * Broken preconditions (a null handle or callback, an equal item inserted, a
 * key that dame does not find) are reported through voassert; the call then
 * goes on as far as it safely can. */
#ifndef APUNORDE_H
#define APUNORDE_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct apunorde_t apunorde_t;

/* An item of the caller's. */
typedef void apunorde_item_t;

/* The order: how the item held compares with another item. */
typedef comparac_t (*apunorde_fnc_compara)(const apunorde_item_t *elemento, const apunorde_item_t *otro);
/* A new, independent copy of an item. */
typedef apunorde_item_t *(*apunorde_fnc_copia)(const apunorde_item_t *item);
/* Frees the item held at *item and may clear the variable. */
typedef void (*apunorde_fnc_libera)(apunorde_item_t **item);
/* A search: how the item held compares with a key of any type. */
typedef comparac_t (*apunorde_fnc_busca)(const apunorde_item_t *elemento, const void *clave);

/* A new empty array. func_compara is required; func_copia and func_libera
 * may be null. */
VELDO_API apunorde_t *apunorde_nousar_crea(apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                                           apunorde_fnc_libera func_libera);

/* The same; extra is a hint of how many items the array will hold. */
VELDO_API apunorde_t *apunorde_nousar_crea_ex(apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                                              apunorde_fnc_libera func_libera, ULong extra);

/* Frees the array (and, with a free callback, its items) and sets *array
 * to null. */
VELDO_API void apunorde_nousar_destruye(apunorde_t **array);

/* A new array with the same callbacks, holding copies of the items. A copy
 * always owns its items, so the source must have a free callback; without a
 * copy callback only an empty array can be copied. */
VELDO_API apunorde_t *apunorde_nousar_copia(const apunorde_t *array);

/* Removes every item (freeing them when owned); the array stays usable. */
VELDO_API void apunorde_nousar_vacia(apunorde_t *array);

VELDO_API ULong apunorde_nousar_numelems(const apunorde_t *array);

/* The item at a position, from 0 in ascending order; it stays the array's. */
VELDO_API apunorde_item_t *apunorde_nousar_get(const apunorde_t *array, ULong posicion);

/* A new copy of the item at a position, for the caller. A null item that
 * the caller stored is handed to the copy callback like any other; a
 * position out of range is reported and gives null. */
VELDO_API apunorde_item_t *apunorde_nousar_get_copia(const apunorde_t *array, ULong posicion);

/* Removes the item at a position and, when the array owns it, frees it. */
VELDO_API void apunorde_nousar_borra(apunorde_t *array, ULong posicion);

/* Removes the item at a position and never frees it. */
VELDO_API void apunorde_nousar_quita(apunorde_t *array, ULong posicion);

/* Stores the item itself in its place; its position goes to *posicion when
 * posicion is not null. */
VELDO_API void apunorde_nousar_inserta_original(apunorde_t *array, apunorde_item_t *item, ULong *posicion);

/* Stores a copy of the item in its place and returns the copy's position. */
VELDO_API ULong apunorde_nousar_inserta_copia(apunorde_t *array, const apunorde_item_t *item);

/* Where the item would be inserted; nothing is inserted. */
VELDO_API ULong apunorde_nousar_dame_posicion_insercion(const apunorde_t *array, const apunorde_item_t *item);

/* Whether an item equal to this one under the order is held. The queries
 * below store the position found, or VELDO_ULONG_MAX, at *posicion when
 * posicion is not null. */
VELDO_API booleano_t apunorde_nousar_existe_elemento(const apunorde_t *array, const apunorde_item_t *item,
                                                     ULong *posicion);

/* The position of the item equal to the key, or VELDO_ULONG_MAX. */
VELDO_API ULong apunorde_nousar_busca(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca);

/* Whether an item equal to the key is held; at most one may be. */
VELDO_API booleano_t apunorde_nousar_existe(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca,
                                            ULong *posicion);

/* The same when several items may match the key: the lowest is found. */
VELDO_API booleano_t apunorde_nousar_existe_alguno(const apunorde_t *array, const void *clave,
                                                   apunorde_fnc_busca func_busca, ULong *posicion);

/* The item equal to the key, which must be present (null when it is not). */
VELDO_API apunorde_item_t *apunorde_nousar_dame(const apunorde_t *array, const void *clave,
                                                apunorde_fnc_busca func_busca);

/* Whether both arrays, ordered by the same comparison, hold equal items in
 * the same order. Two different orders are reported and the items compared
 * with array1's; when array1 has none (reported too), only two empty arrays
 * are equal. */
VELDO_API booleano_t apunorde_nousar_iguales(const apunorde_t *array1, const apunorde_t *array2);

/* Lends the inner pointer array, which stays the array's. */
VELDO_API arr_puntero_t *apunorde_nousar_dame_array(const apunorde_t *array);

/* Hands the inner pointer array to debugarr_elems and returns its result. */
VELDO_API ULong apunorde_debug_array(const apunorde_t *array);

VTIPOS_C_FIN

#endif /* APUNORDE_H */
