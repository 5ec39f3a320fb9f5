/* acadorde: a sorted set of narrow strings (8-bit, NUL-terminated; the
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
 * Broken preconditions (a null handle or string, inserting a string that is
 * present, merging sets of different case modes, ...) are reported through
 * voassert; the call then goes on as far as it safely can. */
#ifndef ACADORDE_H
#define ACADORDE_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct acadorde_t acadorde_t;

/* A new empty set. */
VELDO_API acadorde_t *acadorde_crea(booleano_t distinguir_may_y_min);

/* Frees the set and its strings and sets *acadorde to null. */
VELDO_API void acadorde_destruye(acadorde_t **acadorde);

/* A new set with the same case flag and copies of all strings. */
VELDO_API acadorde_t *acadorde_copia(const acadorde_t *acadorde);

/* Inserts a copy of a string that is not in the set yet. */
VELDO_API void acadorde_inserta(acadorde_t *acadorde, const char *cadena);

/* Removes the string at a position. */
VELDO_API void acadorde_borra(acadorde_t *acadorde, ULong posicion);

/* Removes every string; the set stays usable. */
VELDO_API void acadorde_vacia(acadorde_t *acadorde);

/* The position of the string, or VELDO_ULONG_MAX when it is absent. */
VELDO_API ULong acadorde_busca(const acadorde_t *acadorde, const char *cadena);

/* CIERTO when the string is present. When posicion is not null it receives
 * the string's position, or VELDO_ULONG_MAX. */
VELDO_API booleano_t acadorde_existe(const acadorde_t *acadorde, const char *cadena, ULong *posicion);

/* CIERTO when some string begins with the prefix. When posicion is not null
 * it receives the position of the first such string, or VELDO_ULONG_MAX. */
VELDO_API booleano_t acadorde_existe_alguno_que_comienza_por(const acadorde_t *acadorde, const char *prefijo,
                                                             ULong *posicion);

/* The stored string at a position, lent: it stays the set's. */
VELDO_API const char *acadorde_get(const acadorde_t *acadorde, ULong posicion);

/* A new copy of the string at a position, freed with vornstr_destruye. */
VELDO_API char *acadorde_get_copia(const acadorde_t *acadorde, ULong posicion);

VELDO_API ULong acadorde_numelems(const acadorde_t *acadorde);

/* The case flag given at creation. */
VELDO_API booleano_t acadorde_distingue_may_y_min(const acadorde_t *acadorde);

/* CIERTO when both hold as many strings and, position by position, equal
 * ones under acadorde1's case mode. */
VELDO_API booleano_t acadorde_iguales(const acadorde_t *acadorde1, const acadorde_t *acadorde2);

/* Inserts every string of origen into destino; none may be there already
 * (one that is is reported and left out). */
VELDO_API void acadorde_concatena(acadorde_t *destino, const acadorde_t *origen);

/* Inserts the strings of origen that destino lacks. */
VELDO_API void acadorde_concatena_no_existentes(acadorde_t *destino, const acadorde_t *origen);

/* A new set of the distinct initial substrings of that length (a shorter
 * string contributes all of itself), with the same case flag. Of initial
 * substrings that differ only in case, the first in order is kept. */
VELDO_API acadorde_t *acadorde_cadenas_iniciales(const acadorde_t *acadorde, uint16_t longitud);

/* A new string array holding copies of the strings in ascending order. */
VELDO_API arr_cadena_t *acadorde_convierte_arr_cadena(const acadorde_t *acadorde);

/* A new set holding copies of the array's strings, which must be distinct
 * under the chosen case mode, sorted. The array is left as it was. */
VELDO_API acadorde_t *acadorde_convierte_de_arr_cadena(const arr_cadena_t *arr, booleano_t distinguir_may_y_min);

/* The set's own string array, lent for internal use: its order must be kept. */
VELDO_API arr_cadena_t *acadorde_nousar_dame_array(const acadorde_t *acadorde);

/* debugarr_elems of the set's string array (VELDO_ULONG_MAX for a bad handle). */
VELDO_API ULong acadorde_debug_array(const acadorde_t *acadorde);

/* Source text, through the caller's text sink (vtipos.h), each line by one
 * call of fncptr_ctxt_escr_string with contexto. acadorde_escribe_c writes
 * the definition of a function without parameters, named nombre, that
 * builds a set with the same case flag and strings:
 *     CONSTRUCTOR(static struct acadorde_t *, nombre, (void))
 *     {
 *         struct acadorde_t *acadorde;
 *         ...
 *         acadorde = acadorde_crea(CIERTO);
 *         ...
 *         acadorde_inserta(acadorde, "...");     (one line per string)
 *         ...
 *         return acadorde;
 *     }
 * ("static" only when es_static is CIERTO). The caller defines CONSTRUCTOR,
 * say as `#define CONSTRUCTOR(tipo, nombre, parametros) tipo nombre parametros`,
 * and includes acadorde.h. acadorde_escribe_h writes the declaration: the
 * first line without "static" through fncptr_ctxt_escr_string_sin_salto_de_linea,
 * then ";". Both writers must be given: escribe_c reports a missing
 * fncptr_ctxt_escr_string_sin_salto_de_linea and writes the whole text all
 * the same, as it writes every line through fncptr_ctxt_escr_string; any
 * other missing writer is reported and nothing is written. nombre goes into
 * the text unchanged, unchecked: it is the calling program's own, and must
 * suit the compiler the text is meant for. A null nombre is reported
 * ("(nombre) != NULL") and nothing is written. */
VELDO_API void acadorde_escribe_c(void *contexto, const char *nombre, booleano_t es_static,
                                  const acadorde_t *acadorde, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API void acadorde_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/* Versions of the text the two writers above write. */
VELDO_API uint16_t acadorde_version_c(void);
VELDO_API uint16_t acadorde_version_h(void);

VTIPOS_C_FIN

#endif /* ACADORDE_H */
