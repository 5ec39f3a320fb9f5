/* SPDX-License-Identifier: MIT */
/**
 * @file acadordeu.h
 * acadordeu: a sorted set of wide strings (16-bit code units, wchar16_t,
 * NUL-terminated), each held once, with or without case distinction as
 * chosen at creation; the twin of acadorde for narrow strings.
 *
 * The set keeps its own copy of every string given to it; a string passed
 * in stays the caller's. acadordeu_get lends a stored string, which stays
 * the set's and lives until it is removed; acadordeu_get_copia and every
 * array or set returned belong to the caller. Positions are 32-bit, from 0,
 * in ascending order; VELDO_ULONG_MAX stands for no position.
 *
 * The case flag is CIERTO (upper and lower case differ; strings order by
 * code unit) or FALSO (case is ignored: each code unit is folded by Unicode
 * simple case folding, surrogates unchanged). Ordering and the prefix test
 * take any nonzero flag as CIERTO; equality between sets and the generated
 * source text take only CIERTO itself as telling case apart.
 *
 * Unlike acadorde, acadordeu_inserta returns the position the string took,
 * under a second name as well; there is no acadordeu_vacia and no
 * acadordeu_concatena, only the merge that skips present strings.
 *
 * Broken preconditions are reported through voassert with the source tag
 * "acadordeu (VELDO.DLL)" (those of the searches with "arrcomun (VELDO.DLL)");
 * the report texts name acadorde, as the narrow family's do. The call then
 * goes on as far as it safely can. A null handle, or a record without its
 * array, is reported as "(acadorde) != NULL" or
 * "(acadorde->arrCadena) != NULL": the call changes nothing and gives null,
 * 0, FALSO or VELDO_ULONG_MAX. A handle of the narrow family (an acadorde_t
 * passed as an acadordeu_t) is reported as vecbase reports an array of
 * another kind ("h->tipo == tipo", "vecbase (VORNTOOLS.DLL)"): its strings
 * are never read as wide ones, a lookup finds nothing and an insertion
 * inserts nothing. A null string is reported and taken as the empty
 * string.
 *
 * Threads: one set must not be used by two threads at the same time;
 * different sets may be used from different threads at once. The text-sink
 * writers are called on the caller's thread, during the call only.
 */
#ifndef ACADORDEU_H
#define ACADORDEU_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/** A sorted set of wide strings; opaque. */
typedef struct acadordeu_t acadordeu_t;

/** Creates ("crea") a new empty set of wide strings.
 * @param distinguir_may_y_min CIERTO to tell upper and lower case apart,
 *        FALSO to ignore case; any other value is reported
 *        ("distinguir_may_y_min == CIERTO || distinguir_may_y_min == FALSO")
 *        and kept, ordering as CIERTO.
 * @return a new set, owned by the caller, to be given back to
 *         acadordeu_destruye. */
VELDO_API acadordeu_t *acadordeu_crea(booleano_t distinguir_may_y_min);

/** Destroys ("destruye") a wide-string set: frees its strings and the
 * record, and sets the caller's variable to null. A record that lost its
 * array is still freed.
 * @param acadorde the address of the caller's handle variable; a null
 *        address, or a variable holding null, is reported
 *        ("(acadorde) != NULL") and nothing is freed. */
VELDO_API void acadordeu_destruye(acadordeu_t **acadorde);

/** Copies ("copia") a wide-string set.
 * @param acadorde the set to copy; left as it was.
 * @return a new set with the same case flag and copies of all strings, owned
 *         by the caller; null for a bad handle. */
VELDO_API acadordeu_t *acadordeu_copia(const acadordeu_t *acadorde);

/** Inserts ("inserta") a copy of a wide string that is not in the set yet at
 * its place in the order, and tells where it went. A string already present
 * under the set's comparison is reported by the insertion-point search and
 * then inserted next to the equal one; acadordeu_existe asks first without
 * reporting. A set that holds the largest count, 0xFFFFFFFE strings,
 * reports it ("num_elems < ARR_MAX_ELEMS") and is left as it was.
 * @param acadorde the set.
 * @param cadena the wide string; stays the caller's (the set stores a copy).
 * @return the position the string now holds; VELDO_ULONG_MAX for a bad
 *         handle, a full set, or when the set's strings would pass 4 GiB in
 *         all, terminators included (reported by vecbase, "total_cadenas <=
 *         kTotalCadenasMaximo"): nothing inserted then. */
VELDO_API ULong acadordeu_inserta(acadordeu_t *acadorde, const wchar16_t *cadena);

/** The second exported name of acadordeu_inserta ("inserta y dame posicion
 * de insercion"): the same function, with the same results and reports.
 * @param acadorde the set.
 * @param cadena the wide string; stays the caller's.
 * @return the position the string now holds; VELDO_ULONG_MAX for a bad
 *         handle or a string refused, as for acadordeu_inserta. */
VELDO_API ULong acadordeu_inserta_y_dame_posicion_insercion(acadordeu_t *acadorde, const wchar16_t *cadena);

/** Removes ("borra") and frees the wide string at a position; the strings
 * after it move down one position. A position at or past the count is
 * reported by vecbase ("pos < num_elems") and nothing is removed.
 * @param acadorde the set.
 * @param posicion the position. */
VELDO_API void acadordeu_borra(acadordeu_t *acadorde, ULong posicion);

/** Looks for ("busca") a wide string under the set's comparison. Reports
 * nothing but a bad handle or a null string (and a disorder that the search
 * meets).
 * @param acadorde the set.
 * @param cadena the wide string looked for.
 * @return its position, or VELDO_ULONG_MAX when it is absent or the handle
 *         is bad. */
VELDO_API ULong acadordeu_busca(const acadordeu_t *acadorde, const wchar16_t *cadena);

/** Tells whether ("existe") a wide string is in the set, under the set's
 * comparison.
 * @param acadorde the set.
 * @param cadena the wide string looked for.
 * @param[out] posicion null, or where the string's position goes:
 *        VELDO_ULONG_MAX when it is absent (not where it would go) or the
 *        handle is bad.
 * @return CIERTO when the string is present, FALSO otherwise. */
VELDO_API booleano_t acadordeu_existe(const acadordeu_t *acadorde, const wchar16_t *cadena, ULong *posicion);

/** Tells whether some wide string begins with a prefix ("existe alguno que
 * comienza por"), under the set's case mode.
 * @param acadorde the set.
 * @param prefijo the wide prefix; the empty string matches any string.
 * @param[out] posicion null, or where the position of the first such string
 *        in the set's order goes (VELDO_ULONG_MAX when there is none).
 * @return CIERTO when some string begins with the prefix, FALSO otherwise. */
VELDO_API booleano_t acadordeu_existe_alguno_que_comienza_por(const acadordeu_t *acadorde,
                                                              const wchar16_t *prefijo, ULong *posicion);

/** The stored wide string at a position, lent.
 * @param acadorde the set.
 * @param posicion the position; one at or past the count is reported by
 *        vecbase ("pos < num_elems").
 * @return the set's own string, valid at the same address until that string
 *         is removed or the set is emptied or destroyed (the set's other
 *         operations never move it); null for a bad handle or position. */
VELDO_API const wchar16_t *acadordeu_get(const acadordeu_t *acadorde, ULong posicion);

/** A new copy of the wide string at a position.
 * @param acadorde the set.
 * @param posicion the position; one at or past the count is reported by
 *        vecbase ("pos < num_elems").
 * @return a new wide string owned by the caller, freed with
 *         widestr_nousar_destruye; null for a bad handle or position. */
VELDO_API wchar16_t *acadordeu_get_copia(const acadordeu_t *acadorde, ULong posicion);

/** The count of wide strings ("numero de elementos").
 * @param acadorde the set.
 * @return the number of strings held; 0 for a bad handle. */
VELDO_API ULong acadordeu_numelems(const acadordeu_t *acadorde);

/** The case flag given at creation ("distingue mayusculas y minusculas").
 * @param acadorde the set.
 * @return the flag as given; FALSO for a bad handle. */
VELDO_API booleano_t acadordeu_distingue_may_y_min(const acadordeu_t *acadorde);

/** Tells whether two wide-string sets are equal ("iguales"): as many
 * strings and, position by position, equal ones under acadorde1's case mode
 * (only CIERTO itself tells case apart here). Sets of different case flags
 * are reported
 * ("acadorde1->distinguir_may_y_min == acadorde2->distinguir_may_y_min")
 * and compared all the same.
 * @param acadorde1 the first set, whose case mode is used.
 * @param acadorde2 the second set.
 * @return CIERTO when they are equal; FALSO otherwise, or when either
 *         handle is bad. */
VELDO_API booleano_t acadordeu_iguales(const acadordeu_t *acadorde1, const acadordeu_t *acadorde2);

/** Merges the wide strings of origen that destino lacks ("concatena no
 * existentes"); those it holds already are passed over without a report.
 * Sets of different case flags are reported
 * ("destino->distinguir_may_y_min == origen->distinguir_may_y_min") and
 * merged under destino's comparison. Merging a set into itself changes
 * nothing.
 * @param destino the set that receives copies of the strings.
 * @param origen the set whose strings are copied; left as it was. */
VELDO_API void acadordeu_concatena_no_existentes(acadordeu_t *destino, const acadordeu_t *origen);

/** A new set of the distinct initial substrings ("cadenas iniciales") of a
 * length in code units, with the same case flag; a shorter string
 * contributes all of itself. Of initial substrings that differ only in case,
 * the first in order is kept. The source is left as it was; one whose order
 * is broken is reported ("comp == comparac_IGUALES", without a message).
 * @param acadorde the set.
 * @param longitud the length, in 16-bit code units.
 * @return a new set owned by the caller; null for a bad handle. */
VELDO_API acadordeu_t *acadordeu_cadenas_iniciales(const acadordeu_t *acadorde, uint16_t longitud);

/** Converts ("convierte") the set to a plain wide-string array.
 * @param acadorde the set; left as it was.
 * @return a new vecbase wide-string array holding copies of the strings in
 *         ascending order, owned by the caller (arr_DestruyeCADENA_u); null
 *         for a bad handle. */
VELDO_API arr_cadena_u_t *acadordeu_convierte_arr_cadena(const acadordeu_t *acadorde);

/** Builds a wide-string set from a plain wide-string array ("convierte
 * de"): copies of its strings, sorted under the chosen case mode. The
 * strings must be distinct under that mode: duplicates are not removed.
 * @param arr the vecbase wide-string array; stays the caller's and is left
 *        as it was. A bad one is reported by vecbase and gives an empty set.
 * @param distinguir_may_y_min the case flag, as for acadordeu_crea.
 * @return a new set owned by the caller. */
VELDO_API acadordeu_t *acadordeu_convierte_de_arr_cadena(const arr_cadena_u_t *arr,
                                                         booleano_t distinguir_may_y_min);

/** Lends the set's own wide-string array, for the maker's own code ("no
 * usar").
 * @param acadorde the set.
 * @return the inner array, not a copy: it stays the set's, and its order
 *         must be kept; null for a bad handle. */
VELDO_API arr_cadena_u_t *acadordeu_nousar_dame_array(const acadordeu_t *acadorde);

/** Writes the set's wide strings to the debugger output channel through
 * debugarr_elems (vecbase.h), each as an escaped u"..." text.
 * @param acadorde the set.
 * @return what debugarr_elems returns, the count; VELDO_ULONG_MAX for a bad
 *         handle. */
VELDO_API ULong acadordeu_debug_array(const acadordeu_t *acadorde);

/** Writes ("escribe") C source text that rebuilds the wide-string set,
 * through the caller's text sink, each line by one call of
 * fncptr_ctxt_escr_string: the definition of a function without parameters,
 * named nombre, that builds a set with the same case flag and strings:
 * @code
 *     CONSTRUCTOR(static struct acadordeu_t *, nombre, (void))
 *     {
 *         struct acadordeu_t *acadorde;
 *
 *         acadorde = acadordeu_crea(FALSO);
 *
 *         acadordeu_inserta(acadorde, (const wchar16_t[]){'A', 0x00F1, 0});
 *
 *         return acadorde;
 *     }
 * @endcode
 * Each string is a C99 compound literal of its code units (srcemit.h), so
 * the text is C, not C++. The caller defines CONSTRUCTOR(type, name,
 * parameters) and includes acadordeu.h. nombre goes into the text
 * unchanged, unchecked: it is the calling program's own, and must suit the
 * compiler the text is meant for. A bad handle, a missing line writer
 * ("(fncptr_ctxt_escr_string) != NULL") or a null name ("(nombre) != NULL")
 * is reported and nothing is written. A missing writer without line break
 * ("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL") is reported and
 * the whole text written all the same, since every line goes through
 * fncptr_ctxt_escr_string.
 * @param contexto the caller's context, passed unchanged to every writer.
 * @param nombre the function's name, a narrow string put into the text as
 *        it stands.
 * @param es_static CIERTO puts "static" in the first argument of
 *        CONSTRUCTOR; any other value leaves it empty.
 * @param acadorde the wide-string set to write.
 * @param fncptr_ctxt_escr_string the line writer, which writes every line.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break; required although not called here. */
VELDO_API void acadordeu_escribe_c(void *contexto, const char *nombre, booleano_t es_static,
                                   const acadordeu_t *acadorde, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                   vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** Writes the declaration of the function that acadordeu_escribe_c defines:
 * `CONSTRUCTOR( struct acadordeu_t *, nombre, (void))` (never "static")
 * through fncptr_ctxt_escr_string_sin_salto_de_linea, then ";" through
 * fncptr_ctxt_escr_string. A missing writer
 * ("(fncptr_ctxt_escr_string) != NULL",
 * "(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL", each one
 * reported) or, with both given, a null name ("(nombre) != NULL") is
 * reported and nothing is written; any other name goes in unchanged.
 * @param contexto the caller's context, passed unchanged to both writers.
 * @param nombre the function's name, a narrow string put into the text as
 *        it stands.
 * @param fncptr_ctxt_escr_string the line writer.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break. */
VELDO_API void acadordeu_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                   vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** The version of the text that acadordeu_escribe_c writes.
 * @return 1. */
VELDO_API uint16_t acadordeu_version_c(void);

/** The version of the text that acadordeu_escribe_h writes.
 * @return 1. */
VELDO_API uint16_t acadordeu_version_h(void);

VTIPOS_C_FIN

#endif /* ACADORDEU_H */
