/* auloorid: 32-bit unsigned values, each under a unique 32-bit id of the
 * caller's, kept in ascending (unsigned) id order. Values are found, read
 * and removed by id with a binary search, and read by position.
 *
 * The caller owns every handle it receives and gives it back to
 * auloorid_destruye. The container owns its arrays and hands out only
 * single values.
 *
 * Broken preconditions are reported through voassert with the source tag
 * "auloorid (VELDO.DLL)" (the searches' own with "arrcomun (VELDO.DLL)") and
 * the call goes on as far as it safely can: a null handle changes nothing
 * and reads 0 (VELDO_ULONG_MAX for a position); an absent id removes
 * nothing, and auloorid_get_id then gives 0. */
#ifndef AULOORID_H
#define AULOORID_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct auloorid_t auloorid_t;

/* Callbacks of auloorid_crea_generado: each returns a new array, which the
 * container takes over. */
typedef arr_ulong_t *(*auloorid_fnc_genera_ids)(void);
typedef arr_ulong_t *(*auloorid_fnc_genera_valores)(void);

/* A new empty container. */
VELDO_API auloorid_t *auloorid_crea(void);

/* A container of the ids and values that the two callbacks return (ids
 * first), taken as they come: ascending and unique, of equal length. Used by
 * the C source text that auloorid_escribe_c writes. A null array is reported
 * and taken as an empty one. */
VELDO_API auloorid_t *auloorid_crea_generado(auloorid_fnc_genera_ids fncptr_ids,
                                             auloorid_fnc_genera_valores fncptr_valores);

/* An independent copy (null for a null handle). */
VELDO_API auloorid_t *auloorid_copia(const auloorid_t *array);

/* Frees the container and sets *array to null. */
VELDO_API void auloorid_destruye(auloorid_t **array);

/* Inserts a value under an id that is not present yet. */
VELDO_API void auloorid_inserta(auloorid_t *array, ULong id, ULong valor);

/* Removes a present id and its value. */
VELDO_API void auloorid_borra_id(auloorid_t *array, ULong id);

/* CIERTO when the id is present; then, when posicion is not null, its
 * position is stored there. Absent, nothing is stored. Reports nothing. */
VELDO_API booleano_t auloorid_existe_id(const auloorid_t *array, ULong id, ULong *posicion);

/* The value of a present id. */
VELDO_API ULong auloorid_get_id(const auloorid_t *array, ULong id);

/* The value and the id at a position, below the count. */
VELDO_API ULong auloorid_get_pos(const auloorid_t *array, ULong posicion);
VELDO_API ULong auloorid_id(const auloorid_t *array, ULong posicion);

/* The position of a present id; VELDO_ULONG_MAX, reported, for an absent one. */
VELDO_API ULong auloorid_posicion(const auloorid_t *array, ULong id);

VELDO_API ULong auloorid_numelems(const auloorid_t *array);

/* CIERTO when both hold the same ids with the same values. */
VELDO_API booleano_t auloorid_iguales(const auloorid_t *array1, const auloorid_t *array2);

/* Removes every id and value; the container stays usable. */
VELDO_API void auloorid_vacia(auloorid_t *array);

/* Persistence through the caller's stream callbacks, format version 0: the
 * version byte, then the ids, then the values, each list by one call of the
 * array callback. auloorid_lee returns a new container (an empty one when a
 * callback is null). */
VELDO_API void auloorid_graba(const auloorid_t *array, void *flujo, vtipos_fnc_graba_uchar fncptr_graba_uchar,
                              vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong);
VELDO_API auloorid_t *auloorid_lee(void *flujo, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                                   vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong);

/* C source text that rebuilds the container: the definitions nombre_ids and
 * nombre_valores, then the generating function nombre, written against the
 * caller's CONSTRUCTOR(storage and return type, name, parameters) macro
 * (cabecera CIERTO puts static in its first argument). nombre goes into
 * the text unchanged, unchecked (it is the calling program's own); a null
 * one is reported ("(nombre) != NULL") and nothing is written.
 * auloorid_escribe_h writes the declaration, one line.
 * auloorid_anyade_includes appends the headers the text needs to the
 * caller's list: "auloorid.hge", "a_ulong.h". */
VELDO_API void auloorid_escribe_c(const auloorid_t *array, void *contexto, const char *nombre, booleano_t cabecera,
                                  vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API void auloorid_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API void auloorid_anyade_includes(arr_cadena_t *includes);

/* Versions of the text that auloorid_escribe_c and auloorid_escribe_h write. */
VELDO_API uint16_t auloorid_version_c(void);
VELDO_API uint16_t auloorid_version_h(void);

VTIPOS_C_FIN

#endif /* AULOORID_H */
