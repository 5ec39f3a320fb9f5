/* SPDX-License-Identifier: MIT */
/**
 * @file srcemit.h
 * srcemit: writing C source text.
 *
 * The writers take the caller's text sink (vtipos.h): its context pointer,
 * passed unchanged to every writer call, and one or both of its writers. A
 * null name or writer is reported with the source tag
 * "srcemit (VORNTOOLS.DLL)" ("(nombre) != NULL",
 * "(fncptr_ctxt_escr_string) != NULL" and so on) and nothing is written.
 *
 * Threads: the functions keep no state and may be called from several
 * threads at once; the writers are called on the caller's thread, during
 * the call only.
 */
#ifndef SRCEMIT_H
#define SRCEMIT_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/** The narrow text as a quoted C literal ("dame cadena entrecomillada"), or
 * a compound literal when it is long: a new narrow string, freed with
 * vornstr_destruye, holding a C expression that
 * denotes exactly the given text, whatever bytes (narrow) or 16-bit code
 * units (wide) it holds, written in printable ASCII only, so that no content
 * can end the literal, the statement or the function it stands in. A null
 * text is reported and taken as the empty string.
 *
 * Narrow, up to 4,095 bytes: a string literal. Printable ASCII stands as
 * itself but for the quote, the backslash and '?', which are escaped (no
 * trigraph can form); newline and tab are `\n` and `\t`; every other byte
 * is a three-digit octal escape, which never takes in the character after
 * it:
 * @code
 *   a"b??=<0xE1><0x01>  ->  "a\"b\?\?=\341\001"
 * @endcode
 * A narrow text longer than 4,095 bytes, the most that C99 guarantees in a
 * literal, is a C99 compound literal of its bytes instead, ending in 0, each
 * a character constant (printable ASCII but ' and `\` as itself, any other
 * byte a three-digit octal escape):
 * @code
 *   a'<0xE1>...  ->  (const char[]){'a', '\'', '\341', ..., 0}
 * @endcode
 * Wide: a C99 compound literal of the code units, ending in 0, whose array
 * decays to const wchar16_t * under C99 and C11 with any wchar_t size; each
 * unit is a character constant (printable ASCII but ' and `\`) or a
 * four-digit hexadecimal number, lone surrogates included:
 * @code
 *   Ab<U+00F1><0xD800>  ->  (const wchar16_t[]){'A', 'b', 0x00F1, 0xD800, 0}
 * @endcode
 * The compound forms are C, not C++ (compound literals are not standard
 * C++).
 * @param texto the narrow text.
 * @return a new narrow string owned by the caller. */
VORN_API char *utilagco_dame_cadena_entrecomillada(const char *texto);
/** The wide text as a C99 compound literal of its code units, ending in 0,
 * as utilagco_dame_cadena_entrecomillada describes: a new narrow string of
 * printable ASCII, freed with vornstr_destruye. A null text is reported and
 * taken as the empty string.
 * @param texto the wide text.
 * @return a new narrow string owned by the caller. */
VORN_API char *utilagco_dame_cadena_entrecomillada_u(const wchar16_t *texto);

/** Writes the separation between two generated functions ("escribe
 * separacion de funciones"): an empty line.
 * @param contexto the caller's context, passed unchanged to the writer.
 * @param fncptr_ctxt_escr_string the line writer. */
VORN_API void utilagco_escribe_separacion_funciones(void *contexto, vtipos_fnc_escr_string fncptr_ctxt_escr_string);

/** Writes the head of a generating function, returning tipo_retorno, named
 * nombre, without parameters, and leaves the line open:
 *     CONSTRUCTOR(static struct auloorid_t *, tabla, (void))
 * The text that includes it defines the macro CONSTRUCTOR(storage and return
 * type, name, parameter list), e.g. as `a b c`. definicion CIERTO writes
 * "static" before the return type: the head of a definition kept to its own
 * file. FALSO leaves that slot empty (its blank stays), for a declaration or
 * a definition that other files see.
 * @param tipo_retorno the return type's text, as "struct auloorid_t *".
 * @param nombre the function's name, put into the text as it stands.
 * @param definicion CIERTO for "static", any other value for none.
 * @param contexto the caller's context, passed unchanged to the writer.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break, which writes the head. */
VORN_API void utilagco_escribe_definicion_funcion_generacion(
    const char *tipo_retorno, const char *nombre, booleano_t definicion, void *contexto,
    vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);

/** Writes, under nombre, the definition of a function without parameters that
 * returns a new array holding the given array's values in order, exactly:
 * the values stand in a static table that the function copies into a new
 * array. The text needs "a_ulong.h" (aulongen) or "a_double.h" (adoubgen).
 * definicion CIERTO makes the function static. Doubles keep their bits:
 * finite ones are written as hexadecimal floating literals, infinities and
 * NaNs as their bit patterns (sign, quiet or signalling, and payload kept).
 * Every line goes through fncptr_ctxt_escr_string; the other writer must be
 * given all the same. adoubgen's reservado is unused (pass null).
 * @param contexto the caller's context, passed unchanged to the writer.
 * @param nombre the function's name, put into the text as it stands.
 * @param definicion CIERTO for a static function.
 * @param arr the unsigned-long array whose values the text holds; lent for
 *        the call (a bad one is reported by vecbase and written as empty).
 * @param fncptr_ctxt_escr_string the line writer.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break; required, not called. */
VORN_API void aulongen_escribe_definicion_c(void *contexto, const char *nombre, booleano_t definicion,
                                            const arr_ulong_t *arr, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                            vtipos_fnc_escr_string_sin_salto_de_linea
                                                fncptr_ctxt_escr_string_sin_salto_de_linea);
/** Writes, under nombre, the definition of a function without parameters
 * that returns a new double array holding the given array's values in
 * order, bit for bit, as aulongen_escribe_definicion_c describes; the text
 * needs "a_double.h".
 * @param contexto the caller's context, passed unchanged to the writer.
 * @param nombre the function's name, put into the text as it stands.
 * @param definicion CIERTO for a static function.
 * @param arr the double array whose values the text holds; lent for the call
 *        (a bad one is reported by vecbase and written as empty).
 * @param reservado unused; pass null.
 * @param fncptr_ctxt_escr_string the line writer.
 * @param fncptr_ctxt_escr_string_sin_salto_de_linea the writer without line
 *        break; required, not called. */
VORN_API void adoubgen_escribe_definicion_c(void *contexto, const char *nombre, booleano_t definicion,
                                            const arr_double_t *arr, const void *reservado,
                                            vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                            vtipos_fnc_escr_string_sin_salto_de_linea
                                                fncptr_ctxt_escr_string_sin_salto_de_linea);

/** The version of the text that aulongen_escribe_definicion_c writes.
 * @return 1. */
VORN_API uint16_t aulongen_version_c(void);
/** The version of the text that adoubgen_escribe_definicion_c writes.
 * @return 1. */
VORN_API uint16_t adoubgen_version_c(void);

VTIPOS_C_FIN

#endif /* SRCEMIT_H */
