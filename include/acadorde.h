/* SPDX-License-Identifier: MIT */
/**
 * @file acadorde.h
 * acadorde: a sorted set of narrow strings (8-bit, NUL-terminated; the
 * library's own texts are Windows-1252), each held once, with or without
 * case distinction as chosen at creation.
 *
 * The set keeps its own copy of every string given to it; a string passed
 * in stays the caller's. acadorde_get lends a stored string, which stays the
 * set's and lives until it is removed; acadorde_get_copia and every array
 * or set returned belong to the caller. Positions are 32-bit, from 0, in
 * ascending order; VELDO_ULONG_MAX stands for no position.
 *
 * The case flag is CIERTO (upper and lower case differ) or FALSO (case is
 * ignored: 'Alfa' and 'ALFA' are one string). Ordering and the prefix test
 * take any nonzero flag as CIERTO; equality between sets and the generated
 * source text take only CIERTO itself as telling case apart.
 *
 * Broken preconditions are reported through voassert with the source tag
 * "acadorde (VELDO.DLL)" (those of the searches with "arrcomun (VELDO.DLL)");
 * the call then goes on as far as it safely can. A null handle, or a record
 * without its array, is reported as "(acadorde) != NULL" or
 * "(acadorde->arrCadena) != NULL": the call changes nothing and gives null,
 * 0, FALSO or VELDO_ULONG_MAX. A handle of the wide family (an acadordeu_t
 * passed as an acadorde_t) is reported as vecbase reports an array of
 * another kind ("h->tipo == tipo", "vecbase (VORNTOOLS.DLL)"): its strings
 * are never read as narrow ones, a lookup finds nothing and an insertion
 * inserts nothing. A null string is reported and taken as "".
 *
 * Threads: one set must not be used by two threads at the same time;
 * different sets may be used from different threads at once. The text-sink
 * writers are called on the caller's thread, during the call only.
 */
#ifndef ACADORDE_H
#define ACADORDE_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/** A sorted set of narrow strings; opaque. */
typedef struct acadorde_t acadorde_t;

/** Creates ("crea") a new empty set.
 * @param distinguir_may_y_min CIERTO to tell upper and lower case apart,
 *        FALSO to ignore case; any other value is reported
 *        ("distinguir_may_y_min == CIERTO || distinguir_may_y_min == FALSO")
 *        and kept, ordering as CIERTO.
 * @return a new set, owned by the caller, to be given back to
 *         acadorde_destruye. */
VELDO_API acadorde_t *acadorde_crea(booleano_t distinguir_may_y_min);

/** Destroys ("destruye") a set: frees its strings and the record, and sets
 * the caller's variable to null. A record that lost its array is still
 * freed.
 * @param acadorde the address of the caller's handle variable; a null
 *        address, or a variable holding null, is reported
 *        ("(acadorde) != NULL") and nothing is freed. */
VELDO_API void acadorde_destruye(acadorde_t **acadorde);

/** Copies ("copia") a set.
 * @param acadorde the set to copy; left as it was.
 * @return a new set with the same case flag and copies of all strings, owned
 *         by the caller; null for a bad handle. */
VELDO_API acadorde_t *acadorde_copia(const acadorde_t *acadorde);

/** Inserts ("inserta") a copy of a string that is not in the set yet at its
 * place in the order. A string already present under the set's comparison
 * (in a case-ignoring set, also one that differs only in case) is reported by
 * the insertion-point search ("comp == comparac_PRIMERO_MENOR" and the
 * like) and then inserted next to the equal one; acadorde_existe asks first
 * without reporting. A set that holds the largest count, 0xFFFFFFFE strings,
 * reports it ("num_elems < ARR_MAX_ELEMS") and is left as it was; so
 * is a string that would take the set's strings past 4 GiB in all,
 * terminators included (reported by vecbase, "total_cadenas <=
 * kTotalCadenasMaximo"): nothing is inserted then.
 * @param acadorde the set.
 * @param cadena the string; stays the caller's (the set stores a copy). */
VELDO_API void acadorde_inserta(acadorde_t *acadorde, const char *cadena);

/** Removes ("borra") and frees the string at a position; the strings after
 * it move down one position. A position at or past the count is reported by
 * vecbase ("pos < num_elems") and nothing is removed.
 * @param acadorde the set.
 * @param posicion the position. */
VELDO_API void acadorde_borra(acadorde_t *acadorde, ULong posicion);

/** Empties ("vacia") the set: frees every string; the set stays usable
 * with the same case flag.
 * @param acadorde the set. */
VELDO_API void acadorde_vacia(acadorde_t *acadorde);

/** Looks for ("busca") a string under the set's comparison. Reports nothing
 * but a bad handle or a null string (and a disorder that the search meets).
 * @param acadorde the set.
 * @param cadena the string looked for.
 * @return its position, or VELDO_ULONG_MAX when it is absent or the handle
 *         is bad. */
VELDO_API ULong acadorde_busca(const acadorde_t *acadorde, const char *cadena);

/** Tells whether ("existe") a string is in the set, under the set's
 * comparison.
 * @param acadorde the set.
 * @param cadena the string looked for.
 * @param[out] posicion null, or where the string's position goes:
 *        VELDO_ULONG_MAX when it is absent (not where it would go) or the
 *        handle is bad.
 * @return CIERTO when the string is present, FALSO otherwise. */
VELDO_API booleano_t acadorde_existe(const acadorde_t *acadorde, const char *cadena, ULong *posicion);

/** Tells whether some string begins with a prefix ("existe alguno que
 * comienza por"), under the set's case mode.
 * @param acadorde the set.
 * @param prefijo the prefix; "" matches any string.
 * @param[out] posicion null, or where the position of the first such string
 *        in the set's order goes (VELDO_ULONG_MAX when there is none).
 * @return CIERTO when some string begins with the prefix, FALSO otherwise. */
VELDO_API booleano_t acadorde_existe_alguno_que_comienza_por(const acadorde_t *acadorde, const char *prefijo,
                                                             ULong *posicion);

/** The stored string at a position, lent.
 * @param acadorde the set.
 * @param posicion the position; one at or past the count is reported by
 *        vecbase ("pos < num_elems").
 * @return the set's own string, valid at the same address until that string
 *         is removed or the set is emptied or destroyed (the set's other
 *         operations never move it); null for a bad handle or position. */
VELDO_API const char *acadorde_get(const acadorde_t *acadorde, ULong posicion);

/** A new copy of the string at a position.
 * @param acadorde the set.
 * @param posicion the position; one at or past the count is reported by
 *        vecbase ("pos < num_elems").
 * @return a new string owned by the caller, freed with vornstr_destruye;
 *         null for a bad handle or position. */
VELDO_API char *acadorde_get_copia(const acadorde_t *acadorde, ULong posicion);

/** The count of strings ("numero de elementos").
 * @param acadorde the set.
 * @return the number of strings held; 0 for a bad handle. */
VELDO_API ULong acadorde_numelems(const acadorde_t *acadorde);

/** The case flag given at creation ("distingue mayusculas y minusculas").
 * @param acadorde the set.
 * @return the flag as given; FALSO for a bad handle. */
VELDO_API booleano_t acadorde_distingue_may_y_min(const acadorde_t *acadorde);

/** Tells whether two sets are equal ("iguales"): as many strings and,
 * position by position, equal ones under acadorde1's case mode (only CIERTO
 * itself tells case apart here). Sets of different case flags are reported
 * ("acadorde1->distinguir_may_y_min == acadorde2->distinguir_may_y_min")
 * and compared all the same.
 * @param acadorde1 the first set, whose case mode is used.
 * @param acadorde2 the second set.
 * @return CIERTO when they are equal; FALSO otherwise, or when either
 *         handle is bad. */
VELDO_API booleano_t acadorde_iguales(const acadorde_t *acadorde1, const acadorde_t *acadorde2);

/** Merges ("concatena") every string of origen into destino, where none of
 * them may be yet. A string that destino holds already is reported
 * ("copiar_todos_los_elementos == FALSO", with the string as the message)
 * and not inserted again; sets of different case flags are reported
 * ("destino->distinguir_may_y_min == origen->distinguir_may_y_min") and
 * merged under destino's comparison. Merging a set into itself inserts
 * nothing.
 * @param destino the set that receives copies of the strings.
 * @param origen the set whose strings are copied; left as it was. */
VELDO_API void acadorde_concatena(acadorde_t *destino, const acadorde_t *origen);

/** Merges the strings of origen that destino lacks ("no existentes"), without
 * a report for those it holds already; different case flags are reported as
 * by acadorde_concatena.
 * @param destino the set that receives copies of the strings.
 * @param origen the set whose strings are copied; left as it was. */
VELDO_API void acadorde_concatena_no_existentes(acadorde_t *destino, const acadorde_t *origen);

/** A new set of the distinct initial substrings ("cadenas iniciales") of a
 * length, with the same case flag; a shorter string contributes all of
 * itself. Of initial substrings that differ only in case, the first in order
 * is kept. The source is left as it was; one whose order is broken is
 * reported ("comp == comparac_IGUALES", with the source string as the
 * message).
 * @param acadorde the set.
 * @param longitud the length, in bytes.
 * @return a new set owned by the caller; null for a bad handle. */
VELDO_API acadorde_t *acadorde_cadenas_iniciales(const acadorde_t *acadorde, uint16_t longitud);

/** Converts ("convierte") the set to a plain string array.
 * @param acadorde the set; left as it was.
 * @return a new vecbase string array holding copies of the strings in
 *         ascending order, owned by the caller (arr_DestruyeCADENA); null for
 *         a bad handle. */
VELDO_API arr_cadena_t *acadorde_convierte_arr_cadena(const acadorde_t *acadorde);

/** Builds a set from a plain string array ("convierte de"): copies of its
 * strings, sorted under the chosen case mode. The strings must be distinct
 * under that mode: duplicates are not removed.
 * @param arr the vecbase string array; stays the caller's and is left as it
 *        was. A bad one is reported by vecbase and gives an empty set.
 * @param distinguir_may_y_min the case flag, as for acadorde_crea.
 * @return a new set owned by the caller. */
VELDO_API acadorde_t *acadorde_convierte_de_arr_cadena(const arr_cadena_t *arr, booleano_t distinguir_may_y_min);

/** Lends the set's own string array, for the maker's own code ("no usar").
 * @param acadorde the set.
 * @return the inner array, not a copy: it stays the set's, and its order
 *         must be kept; null for a bad handle. */
VELDO_API arr_cadena_t *acadorde_nousar_dame_array(const acadorde_t *acadorde);

/** Writes the set's strings to the debugger output channel through
 * debugarr_elems (vecbase.h).
 * @param acadorde the set.
 * @return what debugarr_elems returns, the count; VELDO_ULONG_MAX for a bad
 *         handle. */
VELDO_API ULong acadorde_debug_array(const acadorde_t *acadorde);

/** Writes ("escribe") C source text that rebuilds the set, through the
 * caller's text sink, each line by one call of fncptr_ctxt_escr_string: the
 * definition of a function without parameters, named nombre, that builds a
 * set with the same case flag and strings:
 * @code
 *     CONSTRUCTOR(static struct acadorde_t *, nombre, (void))
 *     {
 *         struct acadorde_t *acadorde;
 *
 *         acadorde = acadorde_crea(CIERTO);
 *
 *         acadorde_inserta(acadorde, "...");     (one line per string)
 *
 *         return acadorde;
 *     }
 * @endcode
 * The caller defines CONSTRUCTOR, say as
 * `#define CONSTRUCTOR(tipo, nombre, parametros) tipo nombre parametros`,
 * and includes acadorde.h. Every string is written as a literal of printable
 * ASCII, or a compound literal of its bytes when longer than 4,095 bytes
 * (srcemit.h). nombre goes into the text unchanged, unchecked: it is the
 * calling program's own, and must suit the compiler the text is meant for.
 * A bad handle, a missing line writer ("(fncptr_ctxt_escr_string) != NULL")
 * or a null name ("(nombre) != NULL") is reported and nothing is written. A
 * missing writer without line break
 * ("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL") is reported and
 * the whole text written all the same, since every line goes through
 * fncptr_ctxt_escr_string.
 * @param contexto the caller's context, passed unchanged to every writer.
 * @param nombre the function's name, put into the text as it stands.
 * @param es_static CIERTO puts "static" in the first argument of
 *        CONSTRUCTOR; any other value leaves it empty.
 * @param acadorde the set to write.
 * @param fncptr_ctxt_escr_string the line writer, which writes every line.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break; required although not called here. */
VELDO_API void acadorde_escribe_c(void *contexto, const char *nombre, booleano_t es_static,
                                  const acadorde_t *acadorde, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** Writes the declaration of the function that acadorde_escribe_c defines:
 * `CONSTRUCTOR( struct acadorde_t *, nombre, (void))` (never "static")
 * through fncptr_ctxt_escr_string_sin_salto_de_linea, then ";" through
 * fncptr_ctxt_escr_string. A missing writer
 * ("(fncptr_ctxt_escr_string) != NULL",
 * "(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL", each one
 * reported) or, with both given, a null name ("(nombre) != NULL") is
 * reported and nothing is written; any other name goes in unchanged.
 * @param contexto the caller's context, passed unchanged to both writers.
 * @param nombre the function's name, put into the text as it stands.
 * @param fncptr_ctxt_escr_string the line writer.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break. */
VELDO_API void acadorde_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** The version of the text that acadorde_escribe_c writes.
 * @return 1. */
VELDO_API uint16_t acadorde_version_c(void);

/** The version of the text that acadorde_escribe_h writes.
 * @return 1. */
VELDO_API uint16_t acadorde_version_h(void);

VTIPOS_C_FIN

#endif /* ACADORDE_H */
