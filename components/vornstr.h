/* vornstr: narrow and wide strings.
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
 * A null string argument is reported and taken as the empty string. Strings
 * returned here and by vecbase's copies are freed with vornstr_destruye or
 * widestr_nousar_destruye. */
#ifndef VORNSTR_H
#define VORNSTR_H

#include "vtipos.h"

VTIPOS_C_INICIO

/* A new string formatted as by printf. */
VORN_API char *nousar_formatea(const char *formato, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/* Frees *cadena and sets it to null; a null *cadena is left alone. */
VORN_API void vornstr_destruye(char **cadena);

/* Order of two narrow strings: ignoring case, telling case apart. */
VORN_API comparac_t cad_cadenas_compara(const char *a, const char *b);
VORN_API comparac_t cad_cadenas_compara_distinguiendo_may_y_min(const char *a, const char *b);

/* Equality: ignoring case, telling case apart. */
VORN_API booleano_t cad_cadenas_iguales_may_o_min(const char *a, const char *b);
VORN_API booleano_t cad_cadenas_iguales(const char *a, const char *b);

/* CIERTO when texto begins with prefijo: ignoring case, telling case apart. */
VORN_API booleano_t cad_es_subcadena_inicial_may_o_min(const char *texto, const char *prefijo);
VORN_API booleano_t cad_es_subcadena_inicial(const char *texto, const char *prefijo);

/* A new string of the first n characters of texto; all of it when shorter. */
VORN_API char *cad_subcadena_inicial(const char *texto, uint16_t n);

/* Wide counterparts in callback form. */
VORN_API comparac_t widestr_fun_compara(const wchar16_t *a, const wchar16_t *b);
VORN_API comparac_t widestr_fun_compara_distinguiendo_may_y_min(const wchar16_t *a, const wchar16_t *b);
VORN_API booleano_t widestr_fun_cadenas_iguales_may_o_min(const wchar16_t *a, const wchar16_t *b);
VORN_API booleano_t widestr_fun_cadenas_iguales(const wchar16_t *a, const wchar16_t *b);

/* Wide counterparts of the cad_ operations and of vornstr_destruye. The
 * source tag and line name the calling place in their reports. */
VORN_API comparac_t widestr_nousar_compara(const wchar16_t *a, const wchar16_t *b, const char *fuente,
                                           ULong linea);
VORN_API comparac_t widestr_nousar_compara_distinguiendo_may_y_min(const wchar16_t *a, const wchar16_t *b,
                                                                   const char *fuente, ULong linea);
VORN_API booleano_t widestr_nousar_es_subcadena_inicial_may_o_min(const wchar16_t *texto,
                                                                  const wchar16_t *prefijo,
                                                                  const char *fuente, ULong linea);
VORN_API booleano_t widestr_nousar_es_subcadena_inicial(const wchar16_t *texto, const wchar16_t *prefijo,
                                                        const char *fuente, ULong linea);
VORN_API wchar16_t *widestr_nousar_subcadena_inicial(const wchar16_t *texto, uint16_t n, const char *fuente,
                                                     ULong linea);
VORN_API void widestr_nousar_destruye(wchar16_t **cadena, const char *fuente, ULong linea);

VTIPOS_C_FIN

#endif /* VORNSTR_H */
