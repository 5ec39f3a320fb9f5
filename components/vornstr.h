/* SPDX-License-Identifier: MIT */
/**
 * @file vornstr.h
 * vornstr: narrow and wide strings.
 *
 * Narrow strings are NUL-terminated 8-bit text in Windows-1252; wide strings
 * are NUL-terminated 16-bit code units (wchar16_t).
 *
 * Comparisons that tell case apart order by unsigned byte (narrow) or code
 * unit (wide). Comparisons that ignore case first fold every character to
 * lower case, then order the same way: narrow strings fold the letters that
 * Windows-1252 has in both cases (A-Z, 0xC0-0xDE but 0xD7, and the pairs
 * 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E, 0x9F/0xFF); wide strings fold each code
 * unit by Unicode simple case folding, surrogates unchanged. In each case
 * mode order, prefix test and equality agree: a string equals another when
 * it compares comparac_IGUALES, and the strings that begin with a prefix are
 * contiguous in the order.
 *
 * A null string argument is reported ("(a) != NULL", "(texto) != NULL" and
 * so on, with the source tag "vornstr (VORNTOOLS.DLL)", or the caller's
 * place for the widestr_nousar_ forms) and taken as the empty string.
 * Strings returned here and by vecbase's copies belong to the caller and are
 * freed with vornstr_destruye or widestr_nousar_destruye.
 *
 * Threads: the functions keep no state and may be called from several
 * threads at once.
 */
#ifndef VORNSTR_H
#define VORNSTR_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** A new string formatted ("formatea") as by printf.
 * @param formato the printf format; a null one is reported
 *        ("(formato) != NULL") and gives "".
 * @param ... the values the format takes.
 * @return a new string owned by the caller, freed with vornstr_destruye
 *         ("" after an encoding error). */
VORN_API char *nousar_formatea(const char *formato, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/** Frees ("destruye") a narrow string from this module, from srcemit or
 * from a vecbase copy, and sets the variable to null.
 * @param cadena the address of the caller's variable; a null *cadena is left
 *        alone, a null address is reported ("(cadena) != NULL"). */
VORN_API void vornstr_destruye(char **cadena);

/** The order of two narrow strings ignoring case ("compara").
 * @param a the first string.
 * @param b the second string.
 * @return comparac_PRIMERO_MENOR, comparac_IGUALES or
 *         comparac_PRIMERO_MAYOR as a sorts before, with or after b. */
VORN_API comparac_t cad_cadenas_compara(const char *a, const char *b);
/** The order of two narrow strings telling case apart ("distinguiendo
 * mayusculas y minusculas"), by unsigned byte.
 * @param a the first string.
 * @param b the second string.
 * @return comparac_PRIMERO_MENOR, comparac_IGUALES or
 *         comparac_PRIMERO_MAYOR as a sorts before, with or after b. */
VORN_API comparac_t cad_cadenas_compara_distinguiendo_may_y_min(const char *a, const char *b);

/** Equality of two narrow strings ignoring case ("iguales, mayusculas o
 * minusculas").
 * @param a the first string.
 * @param b the second string.
 * @return CIERTO when equal, FALSO otherwise. */
VORN_API booleano_t cad_cadenas_iguales_may_o_min(const char *a, const char *b);
/** Equality of two narrow strings telling case apart, byte for byte.
 * @param a the first string.
 * @param b the second string.
 * @return CIERTO when equal, FALSO otherwise. */
VORN_API booleano_t cad_cadenas_iguales(const char *a, const char *b);

/** Tells whether texto begins with prefijo ("es subcadena inicial"),
 * ignoring case.
 * @param texto the string tested.
 * @param prefijo the prefix; "" begins every string.
 * @return CIERTO when it does, FALSO otherwise. */
VORN_API booleano_t cad_es_subcadena_inicial_may_o_min(const char *texto, const char *prefijo);
/** Tells whether texto begins with prefijo, telling case apart.
 * @param texto the string tested.
 * @param prefijo the prefix; "" begins every string.
 * @return CIERTO when it does, FALSO otherwise. */
VORN_API booleano_t cad_es_subcadena_inicial(const char *texto, const char *prefijo);

/** A new string of the first n bytes of texto ("subcadena inicial"); all of
 * it when shorter.
 * @param texto the string.
 * @param n the length, in bytes.
 * @return a new string owned by the caller, freed with vornstr_destruye. */
VORN_API char *cad_subcadena_inicial(const char *texto, uint16_t n);

/** The order of two wide strings ignoring case, in callback form (a null
 * string is reported under this module's tag).
 * @param a the first string.
 * @param b the second string.
 * @return comparac_PRIMERO_MENOR, comparac_IGUALES or
 *         comparac_PRIMERO_MAYOR as a sorts before, with or after b. */
VORN_API comparac_t widestr_fun_compara(const wchar16_t *a, const wchar16_t *b);
/** The order of two wide strings telling case apart, by code unit, in
 * callback form.
 * @param a the first string.
 * @param b the second string.
 * @return comparac_PRIMERO_MENOR, comparac_IGUALES or
 *         comparac_PRIMERO_MAYOR as a sorts before, with or after b. */
VORN_API comparac_t widestr_fun_compara_distinguiendo_may_y_min(const wchar16_t *a, const wchar16_t *b);
/** Equality of two wide strings ignoring case, in callback form.
 * @param a the first string.
 * @param b the second string.
 * @return CIERTO when equal, FALSO otherwise. */
VORN_API booleano_t widestr_fun_cadenas_iguales_may_o_min(const wchar16_t *a, const wchar16_t *b);
/** Equality of two wide strings telling case apart, code unit for code
 * unit, in callback form.
 * @param a the first string.
 * @param b the second string.
 * @return CIERTO when equal, FALSO otherwise. */
VORN_API booleano_t widestr_fun_cadenas_iguales(const wchar16_t *a, const wchar16_t *b);

/** The order of two wide strings ignoring case; a null string is reported
 * at the caller's place.
 * @param a the first string.
 * @param b the second string.
 * @param fuente the caller's source tag, for the report.
 * @param linea the caller's line, for the report.
 * @return comparac_PRIMERO_MENOR, comparac_IGUALES or
 *         comparac_PRIMERO_MAYOR as a sorts before, with or after b. */
VORN_API comparac_t widestr_nousar_compara(const wchar16_t *a, const wchar16_t *b, const char *fuente,
                                           ULong linea);
/** The order of two wide strings telling case apart; a null string is
 * reported at the caller's place.
 * @param a the first string.
 * @param b the second string.
 * @param fuente the caller's source tag, for the report.
 * @param linea the caller's line, for the report.
 * @return comparac_PRIMERO_MENOR, comparac_IGUALES or
 *         comparac_PRIMERO_MAYOR as a sorts before, with or after b. */
VORN_API comparac_t widestr_nousar_compara_distinguiendo_may_y_min(const wchar16_t *a, const wchar16_t *b,
                                                                   const char *fuente, ULong linea);
/** Tells whether a wide texto begins with prefijo, ignoring case; a null
 * string is reported at the caller's place.
 * @param texto the string tested.
 * @param prefijo the prefix; the empty string begins every string.
 * @param fuente the caller's source tag, for the report.
 * @param linea the caller's line, for the report.
 * @return CIERTO when it does, FALSO otherwise. */
VORN_API booleano_t widestr_nousar_es_subcadena_inicial_may_o_min(const wchar16_t *texto,
                                                                  const wchar16_t *prefijo,
                                                                  const char *fuente, ULong linea);
/** Tells whether a wide texto begins with prefijo, telling case apart; a
 * null string is reported at the caller's place.
 * @param texto the string tested.
 * @param prefijo the prefix; the empty string begins every string.
 * @param fuente the caller's source tag, for the report.
 * @param linea the caller's line, for the report.
 * @return CIERTO when it does, FALSO otherwise. */
VORN_API booleano_t widestr_nousar_es_subcadena_inicial(const wchar16_t *texto, const wchar16_t *prefijo,
                                                        const char *fuente, ULong linea);
/** A new wide string of the first n code units of texto; all of it when
 * shorter. A null texto is reported at the caller's place.
 * @param texto the string.
 * @param n the length, in code units.
 * @param fuente the caller's source tag, for the report.
 * @param linea the caller's line, for the report.
 * @return a new string owned by the caller, freed with
 *         widestr_nousar_destruye. */
VORN_API wchar16_t *widestr_nousar_subcadena_inicial(const wchar16_t *texto, uint16_t n, const char *fuente,
                                                     ULong linea);
/** Frees a wide string from this module or from a vecbase copy, and sets
 * the variable to null.
 * @param cadena the address of the caller's variable; a null *cadena is left
 *        alone, a null address is reported ("(cadena) != NULL") at the
 *        caller's place.
 * @param fuente the caller's source tag, for the report.
 * @param linea the caller's line, for the report. */
VORN_API void widestr_nousar_destruye(wchar16_t **cadena, const char *fuente, ULong linea);

VTIPOS_C_FIN

#endif /* VORNSTR_H */
