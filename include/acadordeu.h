/* acadordeu: the sorted set of wide strings (16-bit code units,
 * NUL-terminated), twin of acadorde (acadorde.h), whose rules it follows:
 * ownership of strings, positions, the case flag, reports. Case is folded by
 * Unicode simple case folding of each code unit.
 *
 * It differs from acadorde in this: acadordeu_inserta returns the position
 * the string took, and acadordeu_inserta_y_dame_posicion_insercion is the
 * same function under a second name; there is no acadordeu_vacia and no
 * acadordeu_concatena, only the merge that skips present strings. Its
 * reports name acadorde in their texts, under the source tag
 * "acadordeu (VELDO.DLL)". Its generated source text writes each string as a
 * C99 compound literal of its code units (srcemit.h). */
#ifndef ACADORDEU_H
#define ACADORDEU_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct acadordeu_t acadordeu_t;

VELDO_API acadordeu_t *acadordeu_crea(booleano_t distinguir_may_y_min);
VELDO_API void acadordeu_destruye(acadordeu_t **acadorde);
VELDO_API acadordeu_t *acadordeu_copia(const acadordeu_t *acadorde);

/* Inserts a copy of a string that is not in the set yet; returns the
 * position it now holds (VELDO_ULONG_MAX for a bad handle). */
VELDO_API ULong acadordeu_inserta(acadordeu_t *acadorde, const wchar16_t *cadena);
VELDO_API ULong acadordeu_inserta_y_dame_posicion_insercion(acadordeu_t *acadorde, const wchar16_t *cadena);

VELDO_API void acadordeu_borra(acadordeu_t *acadorde, ULong posicion);
VELDO_API ULong acadordeu_busca(const acadordeu_t *acadorde, const wchar16_t *cadena);
VELDO_API booleano_t acadordeu_existe(const acadordeu_t *acadorde, const wchar16_t *cadena, ULong *posicion);
VELDO_API booleano_t acadordeu_existe_alguno_que_comienza_por(const acadordeu_t *acadorde,
                                                              const wchar16_t *prefijo, ULong *posicion);
/* Lent as acadorde_get's: valid at the same address until that string is
 * removed or the set emptied or destroyed. */
VELDO_API const wchar16_t *acadordeu_get(const acadordeu_t *acadorde, ULong posicion);
/* Freed with widestr_nousar_destruye. */
VELDO_API wchar16_t *acadordeu_get_copia(const acadordeu_t *acadorde, ULong posicion);
VELDO_API ULong acadordeu_numelems(const acadordeu_t *acadorde);
VELDO_API booleano_t acadordeu_distingue_may_y_min(const acadordeu_t *acadorde);
VELDO_API booleano_t acadordeu_iguales(const acadordeu_t *acadorde1, const acadordeu_t *acadorde2);
VELDO_API void acadordeu_concatena_no_existentes(acadordeu_t *destino, const acadordeu_t *origen);
VELDO_API acadordeu_t *acadordeu_cadenas_iniciales(const acadordeu_t *acadorde, uint16_t longitud);
VELDO_API arr_cadena_u_t *acadordeu_convierte_arr_cadena(const acadordeu_t *acadorde);
VELDO_API acadordeu_t *acadordeu_convierte_de_arr_cadena(const arr_cadena_u_t *arr,
                                                         booleano_t distinguir_may_y_min);
VELDO_API arr_cadena_u_t *acadordeu_nousar_dame_array(const acadordeu_t *acadorde);
VELDO_API ULong acadordeu_debug_array(const acadordeu_t *acadorde);

/* As acadorde_escribe_c and acadorde_escribe_h, for struct acadordeu_t and
 * acadordeu_crea / acadordeu_inserta; the function name stays narrow. */
VELDO_API void acadordeu_escribe_c(void *contexto, const char *nombre, booleano_t es_static,
                                   const acadordeu_t *acadorde, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                   vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API void acadordeu_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                   vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API uint16_t acadordeu_version_c(void);
VELDO_API uint16_t acadordeu_version_h(void);

VTIPOS_C_FIN

#endif /* ACADORDEU_H */
