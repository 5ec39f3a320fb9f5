/* SPDX-License-Identifier: MIT */
/**
 * @file vecbase.h
 * vecbase: dynamic arrays.
 *
 * Five kinds of array, each behind its own opaque handle type: narrow
 * strings (CADENA), wide strings (CADENA_u), 32-bit unsigned longs (ULong),
 * doubles (Double) and caller pointers (Puntero, the "ConTipo" operations).
 * String arrays store copies of the strings they are given; pointer arrays
 * store the pointers unchanged. Positions and counts are 32-bit unsigned,
 * from 0; an array holds at most 0xFFFFFFFE elements. Every array created
 * here belongs to its creator, who gives it back to the matching Destruye.
 *
 * Bad input is reported through voassert with the source tag
 * "vecbase (VORNTOOLS.DLL)" and then handled safely: a null or wrong-kind
 * handle ("(h) != NULL", "h->tipo == tipo"), or a position out of range
 * ("pos < num_elems", "pos <= num_elems" for an insertion), reads 0, 0.0 or
 * null and changes nothing; a null string is stored as the empty string.
 * The strings of one array total at most 4 GiB, terminators included (the
 * empty string takes nothing): an insertion or append that would pass that
 * is reported ("total_cadenas <= kTotalCadenasMaximo") and stores nothing.
 *
 * Threads: one array must not be used by two threads at the same time;
 * different arrays may be used from different threads at once. Callbacks
 * are called on the caller's thread, during the call only.
 */
#ifndef VECBASE_H
#define VECBASE_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** An array of narrow strings; opaque. */
typedef struct arr_cadena arr_cadena_t;
/** An array of wide strings; opaque. */
typedef struct arr_cadena_u arr_cadena_u_t;
/** An array of 32-bit unsigned longs; opaque. */
typedef struct arr_ulong arr_ulong_t;
/** An array of doubles; opaque. */
typedef struct arr_double arr_double_t;
/** An array of the caller's pointers; opaque. */
typedef struct arr_puntero arr_puntero_t;

/** Frees the element held at *elemento (it may clear the variable). */
typedef void (*arr_fnc_libera)(void **elemento);
/** Returns a new, independent copy of the element. */
typedef void *(*arr_fnc_copia)(const void *elemento);
/** An order of two narrow strings, as those of vornstr.h. */
typedef comparac_t (*arr_fnc_compara_cadena)(const char *a, const char *b);
/** An order of two wide strings, as those of vornstr.h. */
typedef comparac_t (*arr_fnc_compara_cadena_u)(const wchar16_t *a, const wchar16_t *b);
/** An equality of two narrow strings: non-zero when equal. */
typedef booleano_t (*arr_fnc_iguales_cadena)(const char *a, const char *b);
/** An equality of two wide strings: non-zero when equal. */
typedef booleano_t (*arr_fnc_iguales_cadena_u)(const wchar16_t *a, const wchar16_t *b);
/** Non-zero when the two values are to be taken as equal. */
typedef booleano_t (*arr_fnc_iguales_ulong)(ULong a, ULong b);

/** A new narrow-string array of n empty strings ("crea").
 * @param n the count, at most 0xFFFFFFFE (more is reported and gives 0).
 * @return the new array, owned by the caller. */
VORN_API arr_cadena_t *arr_CreaCADENA(ULong n);
/** A new wide-string array of n empty strings.
 * @param n the count, at most 0xFFFFFFFE (more is reported and gives 0).
 * @return the new array, owned by the caller. */
VORN_API arr_cadena_u_t *arr_CreaCADENA_u(ULong n);
/** A new unsigned-long array of n zeros.
 * @param n the count, at most 0xFFFFFFFE (more is reported and gives 0).
 * @return the new array, owned by the caller. */
VORN_API arr_ulong_t *arr_CreaULong(ULong n);
/** A new double array of n zeros (0.0).
 * @param n the count, at most 0xFFFFFFFE (more is reported and gives 0).
 * @return the new array, owned by the caller. */
VORN_API arr_double_t *arr_CreaDouble(ULong n);
/** A new pointer array of n null pointers.
 * @param n the count, at most 0xFFFFFFFE (more is reported and gives 0).
 * @return the new array, owned by the caller. */
VORN_API arr_puntero_t *arr_CreaPunteroConTipo(ULong n);
/** A new pointer array of n null pointers, with room reserved in advance.
 * @param n the count, at most 0xFFFFFFFE (more is reported and gives 0).
 * @param extra room for that many elements (at most 2^20) is reserved.
 * @return the new array, owned by the caller. */
VORN_API arr_puntero_t *arr_CreaPunteroConTipoEx(ULong n, ULong extra);

/** Destroys ("destruye") a narrow-string array and its strings, and sets *h
 * to null.
 * @param h the address of the caller's handle variable; a null address or a
 *        bad handle there is reported and nothing is freed. */
VORN_API void arr_DestruyeCADENA(arr_cadena_t **h);
/** Destroys a wide-string array and its strings, and sets *h to null.
 * @param h the address of the caller's handle variable; a null address or a
 *        bad handle there is reported and nothing is freed. */
VORN_API void arr_DestruyeCADENA_u(arr_cadena_u_t **h);
/** Destroys an unsigned-long array and sets *h to null.
 * @param h the address of the caller's handle variable; a null address or a
 *        bad handle there is reported and nothing is freed. */
VORN_API void arr_DestruyeULong(arr_ulong_t **h);
/** Destroys a double array and sets *h to null.
 * @param h the address of the caller's handle variable; a null address or a
 *        bad handle there is reported and nothing is freed. */
VORN_API void arr_DestruyeDouble(arr_double_t **h);
/** Destroys a pointer array, freeing each non-null element through libera,
 * and sets *h to null.
 * @param h the address of the caller's handle variable; a null address or a
 *        bad handle there is reported and nothing is freed.
 * @param libera frees each element; null frees no element. */
VORN_API void arr_DestruyeEstructurasConTipo(arr_puntero_t **h, arr_fnc_libera libera);
/** Destroys a pointer array without touching its elements ("Const"), and
 * sets *h to null.
 * @param h the address of the caller's handle variable; a null address or a
 *        bad handle there is reported and nothing is freed. */
VORN_API void arr_DestruyeEstructurasConstConTipo(arr_puntero_t **h);

/** An independent copy ("copia") of a narrow-string array, in order.
 * @param h the array to copy.
 * @return a new array with copies of the strings, owned by the caller; null
 *         for a bad handle. */
VORN_API arr_cadena_t *arr_CopiaCADENA(const arr_cadena_t *h);
/** An independent copy of a wide-string array, in order.
 * @param h the array to copy.
 * @return a new array with copies of the strings, owned by the caller; null
 *         for a bad handle. */
VORN_API arr_cadena_u_t *arr_CopiaCADENA_u(const arr_cadena_u_t *h);
/** A copy of an unsigned-long array, in order.
 * @param h the array to copy.
 * @return a new array owned by the caller; null for a bad handle. */
VORN_API arr_ulong_t *arr_CopiaULong(const arr_ulong_t *h);
/** A copy of a double array, in order, bit for bit.
 * @param h the array to copy.
 * @return a new array owned by the caller; null for a bad handle. */
VORN_API arr_double_t *arr_CopiaDouble(const arr_double_t *h);
/** A copy of a pointer array, in order, each element through copia.
 * @param h the array to copy.
 * @param copia makes each new element; null copies the pointers themselves.
 * @return a new array owned by the caller; null for a bad handle. */
VORN_API arr_puntero_t *arr_CopiaEstructurasConTipo(const arr_puntero_t *h, arr_fnc_copia copia);

/** The count of a narrow-string array ("numero de elementos").
 * @param h the array.
 * @return the number of strings; 0 for a bad handle. */
VORN_API ULong arr_NumElemsCADENA(const arr_cadena_t *h);
/** The count of a wide-string array.
 * @param h the array.
 * @return the number of strings; 0 for a bad handle. */
VORN_API ULong arr_NumElemsCADENA_u(const arr_cadena_u_t *h);
/** The count of an unsigned-long array.
 * @param h the array.
 * @return the number of values; 0 for a bad handle. */
VORN_API ULong arr_NumElemsULong(const arr_ulong_t *h);
/** The count of a double array.
 * @param h the array.
 * @return the number of values; 0 for a bad handle. */
VORN_API ULong arr_NumElemsDouble(const arr_double_t *h);
/** The count of a pointer array.
 * @param h the array.
 * @return the number of pointers; 0 for a bad handle. */
VORN_API ULong arr_NumElemsPuntero(const arr_puntero_t *h);

/** The narrow string at a position, lent.
 * @param h the array.
 * @param pos the position, below the count.
 * @return the array's own string: it stays valid, at the same address and
 *         with the same text, until that string is removed (Borrar,
 *         ReduceTamanyo) or the array is emptied or destroyed; nothing else
 *         moves a stored string. Null for a bad handle or position. */
VORN_API const char *arr_GetCADENA(const arr_cadena_t *h, ULong pos);
/** The wide string at a position, lent.
 * @param h the array.
 * @param pos the position, below the count.
 * @return the array's own string, which stays at the same address until it
 *         is removed or the array is emptied or destroyed, as for
 *         arr_GetCADENA; null for a bad handle or position. */
VORN_API const wchar16_t *arr_GetCADENA_u(const arr_cadena_u_t *h, ULong pos);
/** The unsigned long at a position.
 * @param h the array.
 * @param pos the position, below the count.
 * @return the value; 0 for a bad handle or position. */
VORN_API ULong arr_GetULong(const arr_ulong_t *h, ULong pos);
/** The double at a position.
 * @param h the array.
 * @param pos the position, below the count.
 * @return the value; 0.0 for a bad handle or position. */
VORN_API double arr_GetDouble(const arr_double_t *h, ULong pos);
/** The pointer at a position.
 * @param h the array.
 * @param pos the position, below the count.
 * @return the pointer as stored; null for a bad handle or position. */
VORN_API void *arr_GetPunteroConTipo(const arr_puntero_t *h, ULong pos);
/** A new copy of the narrow string at a position.
 * @param h the array.
 * @param pos the position, below the count.
 * @return a new string owned by the caller, freed with vornstr_destruye;
 *         null for a bad handle or position. */
VORN_API char *arr_GetCopiaCADENA(const arr_cadena_t *h, ULong pos);
/** A new copy of the wide string at a position.
 * @param h the array.
 * @param pos the position, below the count.
 * @return a new string owned by the caller, freed with
 *         widestr_nousar_destruye; null for a bad handle or position. */
VORN_API wchar16_t *arr_GetCopiaCADENA_u(const arr_cadena_u_t *h, ULong pos);

/** Overwrites ("set") the unsigned long at a position.
 * @param h the array.
 * @param pos the position, below the count.
 * @param valor the new value. */
VORN_API void arr_SetULong(arr_ulong_t *h, ULong pos, ULong valor);
/** Overwrites the pointer at a position; the old pointer is not freed.
 * @param h the array.
 * @param pos the position, below the count.
 * @param puntero the new pointer, stored as it is. */
VORN_API void arr_SetPunteroConTipo(arr_puntero_t *h, ULong pos, void *puntero);

/** Adds ("append") a copy of a narrow string at the end.
 * @param h the array.
 * @param cadena the string; stays the caller's (null is stored as ""). */
VORN_API void arr_AppendCADENA(arr_cadena_t *h, const char *cadena);
/** Adds a copy of a wide string at the end.
 * @param h the array.
 * @param cadena the string; stays the caller's (null is stored as empty). */
VORN_API void arr_AppendCADENA_u(arr_cadena_u_t *h, const wchar16_t *cadena);
/** Adds an unsigned long at the end.
 * @param h the array.
 * @param valor the value. */
VORN_API void arr_AppendULong(arr_ulong_t *h, ULong valor);
/** Adds a pointer at the end, stored as it is.
 * @param h the array.
 * @param puntero the pointer. */
VORN_API void arr_AppendPunteroConTipo(arr_puntero_t *h, void *puntero);

/** Inserts ("insertar") a copy of a narrow string before pos; pos equal to
 * the count appends. A position above the count is reported
 * ("pos <= num_elems") and nothing is stored.
 * @param h the array.
 * @param pos the position, at most the count.
 * @param cadena the string; stays the caller's (null is stored as ""). */
VORN_API void arr_InsertarCADENA(arr_cadena_t *h, ULong pos, const char *cadena);
/** Inserts a copy of a wide string before pos; pos equal to the count
 * appends. A position above the count is reported and nothing is stored.
 * @param h the array.
 * @param pos the position, at most the count.
 * @param cadena the string; stays the caller's (null is stored as empty). */
VORN_API void arr_InsertarCADENA_u(arr_cadena_u_t *h, ULong pos, const wchar16_t *cadena);
/** Inserts an unsigned long before pos; pos equal to the count appends. A
 * position above the count is reported and nothing is stored.
 * @param h the array.
 * @param pos the position, at most the count.
 * @param valor the value. */
VORN_API void arr_InsertarULong(arr_ulong_t *h, ULong pos, ULong valor);
/** Inserts a double before pos; pos equal to the count appends. A position
 * above the count is reported and nothing is stored.
 * @param h the array.
 * @param pos the position, at most the count.
 * @param valor the value. */
VORN_API void arr_InsertarDouble(arr_double_t *h, ULong pos, double valor);
/** Inserts a pointer before pos, stored as it is; pos equal to the count
 * appends. A position above the count is reported and nothing is stored.
 * @param h the array.
 * @param pos the position, at most the count.
 * @param puntero the pointer. */
VORN_API void arr_InsertarPunteroConTipo(arr_puntero_t *h, ULong pos, void *puntero);

/** Removes ("borrar") and frees the narrow string at pos, closing the gap.
 * @param h the array.
 * @param pos the position, below the count. */
VORN_API void arr_BorrarCADENA(arr_cadena_t *h, ULong pos);
/** Removes and frees the wide string at pos, closing the gap.
 * @param h the array.
 * @param pos the position, below the count. */
VORN_API void arr_BorrarCADENA_u(arr_cadena_u_t *h, ULong pos);
/** Removes the unsigned long at pos, closing the gap.
 * @param h the array.
 * @param pos the position, below the count. */
VORN_API void arr_BorrarULong(arr_ulong_t *h, ULong pos);
/** Removes the double at pos, closing the gap.
 * @param h the array.
 * @param pos the position, below the count. */
VORN_API void arr_BorrarDouble(arr_double_t *h, ULong pos);
/** Removes the pointer at pos, closing the gap; it is never freed.
 * @param h the array.
 * @param pos the position, below the count. */
VORN_API void arr_BorrarPuntero(arr_puntero_t *h, ULong pos);
/** Removes the pointer at pos, closing the gap, and frees it through
 * libera.
 * @param h the array.
 * @param pos the position, below the count.
 * @param libera frees the element when it and the element are not null. */
VORN_API void arr_BorrarEstructuraConTipo(arr_puntero_t *h, ULong pos, arr_fnc_libera libera);

/** Keeps the first n narrow strings ("reduce tamanyo") and frees the rest.
 * @param h the array.
 * @param n the new count, no larger than the count (more is reported and
 *        changes nothing). */
VORN_API void arr_ReduceTamanyoCADENA(arr_cadena_t *h, ULong n);
/** Keeps the first n wide strings and frees the rest.
 * @param h the array.
 * @param n the new count, no larger than the count (more is reported and
 *        changes nothing). */
VORN_API void arr_ReduceTamanyoCADENA_u(arr_cadena_u_t *h, ULong n);
/** Keeps the first n unsigned longs.
 * @param h the array.
 * @param n the new count, no larger than the count (more is reported and
 *        changes nothing). */
VORN_API void arr_ReduceTamanyoULong(arr_ulong_t *h, ULong n);
/** Keeps the first n doubles.
 * @param h the array.
 * @param n the new count, no larger than the count (more is reported and
 *        changes nothing). */
VORN_API void arr_ReduceTamanyoDouble(arr_double_t *h, ULong n);
/** Keeps the first n pointers and leaves the dropped ones alone ("Const").
 * @param h the array.
 * @param n the new count, no larger than the count (more is reported and
 *        changes nothing). */
VORN_API void arr_ReduceTamanyoEstructurasConTipoConst(arr_puntero_t *h, ULong n);
/** Keeps the first n pointers and frees each dropped non-null one through
 * libera.
 * @param h the array.
 * @param n the new count, no larger than the count (more is reported and
 *        changes nothing).
 * @param libera frees each dropped element; null frees none. */
VORN_API void arr_ReduceTamanyoEstructurasConTipo(arr_puntero_t *h, ULong n, arr_fnc_libera libera);

/** Sorts a narrow-string array ascending by compara. Stable, and safe with
 * any comparison: no string is lost or repeated.
 * @param h the array.
 * @param compara the order; a null one is reported ("(compara) != NULL") and
 *        nothing is sorted. */
VORN_API void arr_QSortCADENA(arr_cadena_t *h, arr_fnc_compara_cadena compara);
/** Sorts a wide-string array ascending by compara. Stable, and safe with any
 * comparison: no string is lost or repeated.
 * @param h the array.
 * @param compara the order; a null one is reported ("(compara) != NULL") and
 *        nothing is sorted. */
VORN_API void arr_QSortCADENA_u(arr_cadena_u_t *h, arr_fnc_compara_cadena_u compara);

/** Tells whether two narrow-string arrays are equal ("son iguales"): the
 * same count and equal strings at every position.
 * @param a the first array.
 * @param b the second array.
 * @param iguales the string equality; null compares byte by byte.
 * @return CIERTO when equal; FALSO otherwise or for a bad handle. */
VORN_API booleano_t arr_SonIgualesCADENA(const arr_cadena_t *a, const arr_cadena_t *b,
                                         arr_fnc_iguales_cadena iguales);
/** Tells whether two wide-string arrays are equal: the same count and equal
 * strings at every position.
 * @param a the first array.
 * @param b the second array.
 * @param iguales the string equality; null compares code unit by code unit.
 * @return CIERTO when equal; FALSO otherwise or for a bad handle. */
VORN_API booleano_t arr_SonIgualesCADENA_u(const arr_cadena_u_t *a, const arr_cadena_u_t *b,
                                           arr_fnc_iguales_cadena_u iguales);
/** Tells whether two unsigned-long arrays hold the same values in the same
 * order.
 * @param a the first array.
 * @param b the second array.
 * @return CIERTO when equal; FALSO otherwise or for a bad handle. */
VORN_API booleano_t arr_SonIgualesULong(const arr_ulong_t *a, const arr_ulong_t *b);
/** Tells whether two double arrays have the same count and, position by
 * position, values that are identical bit for bit or differ by at most
 * tolerancia (|a - b| <= tolerancia).
 * @param a the first array.
 * @param b the second array.
 * @param tolerancia the largest absolute difference taken as equal.
 * @return CIERTO when equal; FALSO otherwise or for a bad handle. */
VORN_API booleano_t arr_SonIgualesDoubleConTolerancia(const arr_double_t *a, const arr_double_t *b,
                                                      double tolerancia);

/** Tells whether ("existe") a value is in an unsigned-long array, by a
 * linear search.
 * @param h the array.
 * @param valor the value looked for.
 * @param iguales the equality; null compares by value.
 * @param[out] pos null, or where the first position holding the value goes
 *        (VELDO_ULONG_MAX when absent or for a bad handle).
 * @return CIERTO when present, FALSO otherwise. */
VORN_API booleano_t arr_ExisteULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales,
                                    ULong *pos);
/** Tells whether a value is in an unsigned-long array, as arr_ExisteULong,
 * and reports a value held more than once ("num_apariciones <= 1").
 * @param h the array.
 * @param valor the value looked for.
 * @param iguales the equality; null compares by value.
 * @param[out] pos null, or where the first position holding the value goes
 *        (VELDO_ULONG_MAX when absent or for a bad handle).
 * @return CIERTO when present, FALSO otherwise. */
VORN_API booleano_t arr_ExisteUnicoULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales,
                                         ULong *pos);
/** Finds ("buscar") a value that must be in an unsigned-long array, by a
 * linear search; an absent one is reported ("existe == CIERTO").
 * @param h the array.
 * @param valor the value looked for.
 * @param iguales the equality; null compares by value.
 * @return the first position holding it; VELDO_ULONG_MAX when absent or for
 *         a bad handle. */
VORN_API ULong arr_BuscarULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales);

/** Debugging aid: writes the array's kind, count and every element, one per
 * line, to the debugger output channel (OutputDebugStringA on Windows,
 * standard error elsewhere) and returns the count.
 * @param h an array of any kind; a null handle ("(h) != NULL"), or one that
 *        is not an array ("es_array(h)"), is reported.
 * @return the count; VELDO_ULONG_MAX after a report. */
VORN_API ULong debugarr_elems(const void *h);

VTIPOS_C_FIN

#endif /* VECBASE_H */
