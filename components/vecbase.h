/* vecbase: dynamic arrays.
 *
 * Five kinds of array, each behind its own opaque handle type: narrow
 * strings (CADENA), wide strings (CADENA_u), 32-bit unsigned longs (ULong),
 * doubles (Double) and caller pointers (Puntero, the "ConTipo" operations).
 * String arrays store copies of the strings they are given; pointer arrays
 * store the pointers unchanged. Positions and counts are 32-bit unsigned,
 * from 0; an array holds at most 0xFFFFFFFE elements.
 *
 * Bad input is reported through voassert with the source tag
 * "vecbase (VORNTOOLS.DLL)" and then handled safely: a null or wrong-kind
 * handle, or a position out of range, reads 0, 0.0 or null and changes
 * nothing; a null string is stored as the empty string. */
#ifndef VECBASE_H
#define VECBASE_H

#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct arr_cadena arr_cadena_t;
typedef struct arr_cadena_u arr_cadena_u_t;
typedef struct arr_ulong arr_ulong_t;
typedef struct arr_double arr_double_t;
typedef struct arr_puntero arr_puntero_t;

/* Frees the element held at *elemento (it may clear the variable). */
typedef void (*arr_fnc_libera)(void **elemento);
/* Returns a new, independent copy of the element. */
typedef void *(*arr_fnc_copia)(const void *elemento);
/* String orders and equalities, as those of vornstr. */
typedef comparac_t (*arr_fnc_compara_cadena)(const char *a, const char *b);
typedef comparac_t (*arr_fnc_compara_cadena_u)(const wchar16_t *a, const wchar16_t *b);
typedef booleano_t (*arr_fnc_iguales_cadena)(const char *a, const char *b);
typedef booleano_t (*arr_fnc_iguales_cadena_u)(const wchar16_t *a, const wchar16_t *b);
/* Non-zero when the two values are to be taken as equal. */
typedef booleano_t (*arr_fnc_iguales_ulong)(ULong a, ULong b);

/* Creation: n elements, each "" (strings), 0, 0.0 or null (pointers). The
 * extra value of the pointer form reserves room for that many elements. */
VORN_API arr_cadena_t *arr_CreaCADENA(ULong n);
VORN_API arr_cadena_u_t *arr_CreaCADENA_u(ULong n);
VORN_API arr_ulong_t *arr_CreaULong(ULong n);
VORN_API arr_double_t *arr_CreaDouble(ULong n);
VORN_API arr_puntero_t *arr_CreaPunteroConTipo(ULong n);
VORN_API arr_puntero_t *arr_CreaPunteroConTipoEx(ULong n, ULong extra);

/* Destruction: frees the array (and its strings) and sets *h to null. The
 * pointer forms free each non-null element through `libera` when it is not
 * null, or no element at all. */
VORN_API void arr_DestruyeCADENA(arr_cadena_t **h);
VORN_API void arr_DestruyeCADENA_u(arr_cadena_u_t **h);
VORN_API void arr_DestruyeULong(arr_ulong_t **h);
VORN_API void arr_DestruyeDouble(arr_double_t **h);
VORN_API void arr_DestruyeEstructurasConTipo(arr_puntero_t **h, arr_fnc_libera libera);
VORN_API void arr_DestruyeEstructurasConstConTipo(arr_puntero_t **h);

/* An independent copy, in order; the pointer form calls copia on each
 * element (a null copia copies the pointers themselves). */
VORN_API arr_cadena_t *arr_CopiaCADENA(const arr_cadena_t *h);
VORN_API arr_cadena_u_t *arr_CopiaCADENA_u(const arr_cadena_u_t *h);
VORN_API arr_ulong_t *arr_CopiaULong(const arr_ulong_t *h);
VORN_API arr_double_t *arr_CopiaDouble(const arr_double_t *h);
VORN_API arr_puntero_t *arr_CopiaEstructurasConTipo(const arr_puntero_t *h, arr_fnc_copia copia);

VORN_API ULong arr_NumElemsCADENA(const arr_cadena_t *h);
VORN_API ULong arr_NumElemsCADENA_u(const arr_cadena_u_t *h);
VORN_API ULong arr_NumElemsULong(const arr_ulong_t *h);
VORN_API ULong arr_NumElemsDouble(const arr_double_t *h);
VORN_API ULong arr_NumElemsPuntero(const arr_puntero_t *h);

/* Reading. A string stays the array's, lent: it stays valid, at the same
 * address and with the same text, until that string is removed (Borrar,
 * ReduceTamanyo) or the array is emptied or destroyed; nothing else moves a
 * stored string. GetCopia gives a new one, freed with vornstr_destruye or
 * widestr_nousar_destruye. */
VORN_API const char *arr_GetCADENA(const arr_cadena_t *h, ULong pos);
VORN_API const wchar16_t *arr_GetCADENA_u(const arr_cadena_u_t *h, ULong pos);
VORN_API ULong arr_GetULong(const arr_ulong_t *h, ULong pos);
VORN_API double arr_GetDouble(const arr_double_t *h, ULong pos);
VORN_API void *arr_GetPunteroConTipo(const arr_puntero_t *h, ULong pos);
VORN_API char *arr_GetCopiaCADENA(const arr_cadena_t *h, ULong pos);
VORN_API wchar16_t *arr_GetCopiaCADENA_u(const arr_cadena_u_t *h, ULong pos);

/* Overwrites the element at pos; the old pointer is not freed. */
VORN_API void arr_SetULong(arr_ulong_t *h, ULong pos, ULong valor);
VORN_API void arr_SetPunteroConTipo(arr_puntero_t *h, ULong pos, void *puntero);

/* Adds at the end. */
VORN_API void arr_AppendCADENA(arr_cadena_t *h, const char *cadena);
VORN_API void arr_AppendCADENA_u(arr_cadena_u_t *h, const wchar16_t *cadena);
VORN_API void arr_AppendULong(arr_ulong_t *h, ULong valor);
VORN_API void arr_AppendPunteroConTipo(arr_puntero_t *h, void *puntero);

/* Inserts before pos; pos equal to the count appends. */
VORN_API void arr_InsertarCADENA(arr_cadena_t *h, ULong pos, const char *cadena);
VORN_API void arr_InsertarCADENA_u(arr_cadena_u_t *h, ULong pos, const wchar16_t *cadena);
VORN_API void arr_InsertarULong(arr_ulong_t *h, ULong pos, ULong valor);
VORN_API void arr_InsertarDouble(arr_double_t *h, ULong pos, double valor);
VORN_API void arr_InsertarPunteroConTipo(arr_puntero_t *h, ULong pos, void *puntero);

/* Removes the element at pos and closes the gap. Strings are freed;
 * BorrarPuntero never frees, BorrarEstructuraConTipo frees through libera. */
VORN_API void arr_BorrarCADENA(arr_cadena_t *h, ULong pos);
VORN_API void arr_BorrarCADENA_u(arr_cadena_u_t *h, ULong pos);
VORN_API void arr_BorrarULong(arr_ulong_t *h, ULong pos);
VORN_API void arr_BorrarDouble(arr_double_t *h, ULong pos);
VORN_API void arr_BorrarPuntero(arr_puntero_t *h, ULong pos);
VORN_API void arr_BorrarEstructuraConTipo(arr_puntero_t *h, ULong pos, arr_fnc_libera libera);

/* Keeps the first n elements (n no larger than the count). Dropped strings
 * are freed; dropped pointers are freed through libera when it is not null
 * and the element is not null, and left alone by the Const form. */
VORN_API void arr_ReduceTamanyoCADENA(arr_cadena_t *h, ULong n);
VORN_API void arr_ReduceTamanyoCADENA_u(arr_cadena_u_t *h, ULong n);
VORN_API void arr_ReduceTamanyoULong(arr_ulong_t *h, ULong n);
VORN_API void arr_ReduceTamanyoDouble(arr_double_t *h, ULong n);
VORN_API void arr_ReduceTamanyoEstructurasConTipoConst(arr_puntero_t *h, ULong n);
VORN_API void arr_ReduceTamanyoEstructurasConTipo(arr_puntero_t *h, ULong n, arr_fnc_libera libera);

/* Sorts ascending by compara. Stable, and safe with any comparison. */
VORN_API void arr_QSortCADENA(arr_cadena_t *h, arr_fnc_compara_cadena compara);
VORN_API void arr_QSortCADENA_u(arr_cadena_u_t *h, arr_fnc_compara_cadena_u compara);

/* CIERTO when both arrays have the same count and equal elements at every
 * position: by iguales, by value, or within the tolerance (two doubles are
 * equal when they are identical or differ by at most tolerancia). */
VORN_API booleano_t arr_SonIgualesCADENA(const arr_cadena_t *a, const arr_cadena_t *b,
                                         arr_fnc_iguales_cadena iguales);
VORN_API booleano_t arr_SonIgualesCADENA_u(const arr_cadena_u_t *a, const arr_cadena_u_t *b,
                                           arr_fnc_iguales_cadena_u iguales);
VORN_API booleano_t arr_SonIgualesULong(const arr_ulong_t *a, const arr_ulong_t *b);
VORN_API booleano_t arr_SonIgualesDoubleConTolerancia(const arr_double_t *a, const arr_double_t *b,
                                                      double tolerancia);

/* Linear search for valor, equal by iguales, or by value when iguales is
 * null. The Existe forms tell whether it is present and, when pos is not
 * null, store the first position holding it (VELDO_ULONG_MAX when absent);
 * ExisteUnico also reports a value held more than once. Buscar returns the
 * first position holding it and reports an absent value, returning
 * VELDO_ULONG_MAX. */
VORN_API booleano_t arr_ExisteULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales,
                                    ULong *pos);
VORN_API booleano_t arr_ExisteUnicoULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales,
                                         ULong *pos);
VORN_API ULong arr_BuscarULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales);

/* Debugging aid: writes the array's kind, count and every element, one per
 * line, to the debugger output channel (OutputDebugStringA on Windows,
 * standard error elsewhere) and returns the count. Takes an array of any
 * kind; a null handle, or one that is not an array, is reported and gives
 * VELDO_ULONG_MAX. */
VORN_API ULong debugarr_elems(const void *h);

VTIPOS_C_FIN

#endif /* VECBASE_H */
