/* SPDX-License-Identifier: MIT */
/**
 * @file adouorid.h
 * adouorid: doubles, each under a unique 32-bit id of the caller's, kept in
 * ascending (unsigned) id order: the twin of auloorid (auloorid.h) for
 * double values. Values are found, read and removed by id with a binary
 * search, and read by position. It differs from auloorid in:
 *
 * - adouorid_existe_id, which hands back the id's value, not its position
 *   (adouorid_posicion gives that);
 * - adouorid_iguales, which takes two values as equal when their bit
 *   patterns are identical or when |a - b| <= 1e-07, the bound included: an
 *   absolute difference, whatever the magnitude. So a NaN equals only a NaN
 *   of the same bit pattern (a NaN in a different form differs from every
 *   value, itself included), two infinities of the same sign are equal, and
 *   0.0 equals -0.0;
 * - its C source text, which keeps every double exactly, bit for bit:
 *   -0.0, subnormals, infinities and NaNs with their sign and payload. The
 *   streams hand the values to the caller's callbacks unchanged.
 *
 * The caller owns every handle it receives and gives it back to
 * adouorid_destruye. The container owns its arrays and hands out only
 * single values.
 *
 * Broken preconditions are reported through voassert with the source tag
 * "adouorid (VELDO.DLL)" (the searches' own with "arrcomun (VELDO.DLL)", a
 * bad position with "vecbase (VORNTOOLS.DLL)") and the call goes on as far as
 * it safely can: a null handle ("(array) != NULL") changes nothing and reads
 * 0.0, 0 or VELDO_ULONG_MAX; an absent id ("encontrado == CIERTO") removes
 * nothing, and adouorid_get_id then gives 0.0. A container whose ids and
 * values differ in count is reported ("num_valores == num_ids") on entry to
 * every operation and used all the same. A record with a null array (zeroed
 * or broken) is reported as vecbase reports one ("(h) != NULL",
 * "vecbase (VORNTOOLS.DLL)"), once for each null array, then, when the
 * counts differ (a null array counting 0), "num_valores == num_ids"; the
 * call then does as for a null handle, and adouorid_destruye frees nothing
 * and leaves the caller's variable as it was.
 *
 * Threads: one container must not be used by two threads at the same time;
 * different containers may be used from different threads at once. The
 * callbacks and writers are called on the caller's thread, during the call
 * only.
 */
#ifndef ADOUORID_H
#define ADOUORID_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/** An id-keyed array of double values; opaque. */
typedef struct adouorid_t adouorid_t;

/** Callback of adouorid_crea_generado that gives the ids: returns a new
 * unsigned-long array, ascending and without repeats, which the container
 * takes over. */
typedef arr_ulong_t *(*adouorid_fnc_genera_ids)(void);
/** Callback of adouorid_crea_generado that gives the values: returns a new
 * double array, the value of each id at the id's position, which the
 * container takes over. */
typedef arr_double_t *(*adouorid_fnc_genera_valores)(void);

/** Creates ("crea") a new empty container of doubles.
 * @return a new container, owned by the caller, to be given back to
 *         adouorid_destruye. */
VELDO_API adouorid_t *adouorid_crea(void);

/** Creates a container of the ids and doubles that the two callbacks return
 * ("generado"), each called once, ids first; used by the C source text that
 * adouorid_escribe_c writes. The arrays are taken as they come: ascending
 * and unique ids, of equal length. A null callback ("(fncptr_ids) != NULL",
 * "(fncptr_valores) != NULL") or a null array returned
 * ("(array->ids) != NULL", "(array->valores) != NULL") is reported and taken
 * as an empty array; lists of different lengths are reported
 * ("num_valores == num_ids").
 * @param fncptr_ids gives the ids.
 * @param fncptr_valores gives the doubles.
 * @return a new container that owns both arrays, owned by the caller. */
VELDO_API adouorid_t *adouorid_crea_generado(adouorid_fnc_genera_ids fncptr_ids,
                                             adouorid_fnc_genera_valores fncptr_valores);

/** Copies ("copia") a container of doubles.
 * @param array the container to copy; left as it was.
 * @return a new, independent container owned by the caller; null for a
 *         null handle. */
VELDO_API adouorid_t *adouorid_copia(const adouorid_t *array);

/** Destroys ("destruye") a container of doubles: frees its arrays and the
 * record, and sets the caller's variable to null.
 * @param array the address of the caller's handle variable; a null address,
 *        or a variable holding null, is reported ("(array) != NULL") and
 *        nothing is freed. */
VELDO_API void adouorid_destruye(adouorid_t **array);

/** Inserts ("inserta") a double under an id that is not present yet, at the
 * id's place in the order. An id already present is reported by the
 * insertion-point search and the pair is inserted next to the equal id all
 * the same (adouorid_posicion or adouorid_existe_id ask first). A container
 * that holds the largest count, 0xFFFFFFFE pairs, reports it
 * ("num_elems < ARR_MAX_ELEMS") and is left as it was.
 * @param array the container.
 * @param id the id.
 * @param valor the double, stored bit for bit. */
VELDO_API void adouorid_inserta(adouorid_t *array, ULong id, double valor);

/** Removes ("borra") a present id and its double; an absent id is reported
 * ("encontrado == CIERTO") and nothing is removed.
 * @param array the container.
 * @param id the id, which must be present. */
VELDO_API void adouorid_borra_id(adouorid_t *array, ULong id);

/** Tells whether ("existe") an id is present, without a report, and hands
 * back its value (not its position).
 * @param array the container.
 * @param id the id looked for.
 * @param[out] valor null, or where the id's double goes when it is present;
 *        when it is absent (or the handle is bad) nothing is stored and the
 *        variable keeps what it held.
 * @return CIERTO when the id is present, FALSO otherwise. */
VELDO_API booleano_t adouorid_existe_id(const adouorid_t *array, ULong id, double *valor);

/** The double of a present id; an absent id is reported
 * ("encontrado == CIERTO").
 * @param array the container.
 * @param id the id, which must be present.
 * @return its double; 0.0 for an absent id or a null handle. */
VELDO_API double adouorid_get_id(const adouorid_t *array, ULong id);

/** The double at a position, from 0 in ascending id order. A position at or
 * past the count is reported by vecbase ("pos < num_elems").
 * @param array the container.
 * @param posicion the position, below the count.
 * @return the double there; 0.0 for a bad position or a null handle. */
VELDO_API double adouorid_get_pos(const adouorid_t *array, ULong posicion);

/** The id at a position, from 0 in ascending id order. A position at or past
 * the count is reported by vecbase ("pos < num_elems").
 * @param array the container.
 * @param posicion the position, below the count.
 * @return the id there; 0 for a bad position or a null handle. */
VELDO_API ULong adouorid_id(const adouorid_t *array, ULong posicion);

/** The position of a present id; an absent id is reported
 * ("encontrado == CIERTO").
 * @param array the container.
 * @param id the id, which must be present.
 * @return its position; VELDO_ULONG_MAX for an absent id or a null
 *         handle. */
VELDO_API ULong adouorid_posicion(const adouorid_t *array, ULong id);

/** The count of ids ("numero de elementos").
 * @param array the container.
 * @return the number of ids held; 0 for a null handle. */
VELDO_API ULong adouorid_numelems(const adouorid_t *array);

/** Tells whether two containers of doubles are equal ("iguales"): the same
 * ids, and at each id values equal within the tolerance of the file comment
 * (identical bits, or |a - b| <= 1e-07). The values are not looked at when
 * the ids differ.
 * @param array1 the first container.
 * @param array2 the second container.
 * @return CIERTO when they are equal; FALSO otherwise, or when either handle
 *         is null. */
VELDO_API booleano_t adouorid_iguales(const adouorid_t *array1, const adouorid_t *array2);

/** Empties ("vacia") the container: removes every id and double; it stays
 * usable.
 * @param array the container. */
VELDO_API void adouorid_vacia(adouorid_t *array);

/** Writes ("graba") the container to the caller's stream, format version 0:
 * the version byte 0, the ids through fncptr_graba_arr_ulong, then the
 * doubles through fncptr_graba_arr_double. The container is not changed. A
 * null callback is reported ("(fncptr_graba_uchar) != NULL",
 * "(fncptr_graba_arr_ulong) != NULL", "(fncptr_graba_arr_double) != NULL")
 * and nothing is written.
 * @param array the container.
 * @param flujo the caller's stream context, passed unchanged to every
 *        callback.
 * @param fncptr_graba_uchar writes the version byte.
 * @param fncptr_graba_arr_ulong writes the ids, the container's own array,
 *        which it must neither change nor keep.
 * @param fncptr_graba_arr_double writes the doubles, the container's own
 *        array, which it must neither change nor keep. */
VELDO_API void adouorid_graba(const adouorid_t *array, void *flujo, vtipos_fnc_graba_uchar fncptr_graba_uchar,
                              vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong,
                              vtipos_fnc_graba_arr_double fncptr_graba_arr_double);

/** Reads ("lee") a container written by adouorid_graba: the version byte,
 * the ids, then the doubles. Another version byte is reported
 * ("version == 0") and read the same way. The ids are taken as they come;
 * lists of different lengths are reported ("num_valores == num_ids") and a
 * null list is reported and taken as empty, as by adouorid_crea_generado.
 * @param flujo the caller's stream context, passed unchanged to every
 *        callback.
 * @param fncptr_lee_uchar reads the version byte.
 * @param fncptr_lee_arr_ulong reads the ids, a new array that the container
 *        takes over.
 * @param fncptr_lee_arr_double reads the doubles, a new array that the
 *        container takes over.
 * @return a new container owned by the caller; an empty one when a callback
 *         is null ("(fncptr_lee_uchar) != NULL",
 *         "(fncptr_lee_arr_ulong) != NULL", "(fncptr_lee_arr_double) != NULL"),
 *         and then nothing is read. */
VELDO_API adouorid_t *adouorid_lee(void *flujo, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                                   vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong,
                                   vtipos_fnc_lee_arr_double fncptr_lee_arr_double);

/** Writes ("escribe") C source text that rebuilds the container of doubles,
 * through the caller's text sink: the definitions of nombre_ids and
 * nombre_valores (functions without parameters that return new arrays of
 * the ids and of the doubles, written by aulongen_escribe_definicion_c and
 * adoubgen_escribe_definicion_c, every double bit for bit), each followed by
 * an empty line, then the generating function:
 * @code
 *     CONSTRUCTOR(static struct adouorid_t *, nombre, (void))
 *     {
 *         return adouorid_crea_generado(nombre_ids, nombre_valores);
 *     }
 * @endcode
 * The text needs the headers that adouorid_anyade_includes lists and the
 * caller's CONSTRUCTOR(storage and return type, name, parameters) macro.
 * nombre goes into the text unchanged, unchecked: it is the calling
 * program's own, and must suit the compiler the text is meant for. A bad
 * handle, a missing writer ("(fncptr_ctxt_escr_string) != NULL",
 * "(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL", each one
 * reported) or a null name ("(nombre) != NULL") is reported and nothing is
 * written.
 * @param array the container to write.
 * @param contexto the caller's context, passed unchanged to every writer.
 * @param nombre the generating function's name, put into the text as it
 *        stands.
 * @param cabecera CIERTO puts "static" in the first argument of CONSTRUCTOR
 *        (a definition kept to its own file); FALSO leaves it empty.
 * @param fncptr_ctxt_escr_string the line writer.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break. */
VELDO_API void adouorid_escribe_c(const adouorid_t *array, void *contexto, const char *nombre, booleano_t cabecera,
                                  vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** Writes the declaration of the generating function that
 * adouorid_escribe_c defines, one line:
 * `CONSTRUCTOR( struct adouorid_t *, nombre, (void));`. A null writer
 * without line break ("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL")
 * or, with that writer given, a null name ("(nombre) != NULL") is reported
 * and nothing is written; any other name goes in unchanged.
 * @param contexto the caller's context, passed unchanged to both writers.
 * @param nombre the generating function's name, put into the text as it
 *        stands.
 * @param fncptr_ctxt_escr_string the line writer, which writes the closing
 *        ";"; a null one is not reported, and the ";" is then left out.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break, which writes the head. */
VELDO_API void adouorid_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** Appends ("anyade") to the caller's list the headers that the text of
 * adouorid_escribe_c includes: "adouorid.h", "adouorid.hge", "a_double.h",
 * then "a_ulong.h". The list is not searched first: a second call appends
 * them again.
 * @param includes the caller's vecbase string array, which keeps copies of
 *        the names; a bad one is reported by vecbase. */
VELDO_API void adouorid_anyade_includes(arr_cadena_t *includes);

/** The version of the text that adouorid_escribe_c writes, built on both of
 * srcemit's array generators.
 * @return aulongen_version_c() + adoubgen_version_c() + 4, in 16 bits. */
VELDO_API uint16_t adouorid_version_c(void);

/** The version of the text that adouorid_escribe_h writes.
 * @return 0. */
VELDO_API uint16_t adouorid_version_h(void);

VTIPOS_C_FIN

#endif /* ADOUORID_H */
