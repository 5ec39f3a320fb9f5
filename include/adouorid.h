/* adouorid: doubles, each under a unique 32-bit id of the caller's, kept in
 * ascending (unsigned) id order: the twin of auloorid (auloorid.h), whose
 * rules of ownership and of reports it follows, with the source tag
 * "adouorid (VELDO.DLL)". It differs in:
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
 * A null handle reads 0.0; an absent id gives 0.0 from adouorid_get_id. */
#ifndef ADOUORID_H
#define ADOUORID_H

#include "vecbase.h"
#include "vtipos.h"

VTIPOS_C_INICIO

typedef struct adouorid_t adouorid_t;

/* Callbacks of adouorid_crea_generado: each returns a new array, which the
 * container takes over. */
typedef arr_ulong_t *(*adouorid_fnc_genera_ids)(void);
typedef arr_double_t *(*adouorid_fnc_genera_valores)(void);

VELDO_API adouorid_t *adouorid_crea(void);
VELDO_API adouorid_t *adouorid_crea_generado(adouorid_fnc_genera_ids fncptr_ids,
                                             adouorid_fnc_genera_valores fncptr_valores);
VELDO_API adouorid_t *adouorid_copia(const adouorid_t *array);
VELDO_API void adouorid_destruye(adouorid_t **array);

VELDO_API void adouorid_inserta(adouorid_t *array, ULong id, double valor);
VELDO_API void adouorid_borra_id(adouorid_t *array, ULong id);

/* CIERTO when the id is present; then, when valor is not null, the id's
 * value is stored there. Absent, nothing is stored. Reports nothing. */
VELDO_API booleano_t adouorid_existe_id(const adouorid_t *array, ULong id, double *valor);

VELDO_API double adouorid_get_id(const adouorid_t *array, ULong id);
VELDO_API double adouorid_get_pos(const adouorid_t *array, ULong posicion);
VELDO_API ULong adouorid_id(const adouorid_t *array, ULong posicion);
VELDO_API ULong adouorid_posicion(const adouorid_t *array, ULong id);
VELDO_API ULong adouorid_numelems(const adouorid_t *array);
VELDO_API booleano_t adouorid_iguales(const adouorid_t *array1, const adouorid_t *array2);
VELDO_API void adouorid_vacia(adouorid_t *array);

/* Stream: the version byte (0), the ids through fncptr_graba_arr_ulong, the
 * values through fncptr_graba_arr_double. */
VELDO_API void adouorid_graba(const adouorid_t *array, void *flujo, vtipos_fnc_graba_uchar fncptr_graba_uchar,
                              vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong,
                              vtipos_fnc_graba_arr_double fncptr_graba_arr_double);
VELDO_API adouorid_t *adouorid_lee(void *flujo, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                                   vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong,
                                   vtipos_fnc_lee_arr_double fncptr_lee_arr_double);

/* C source text, as auloorid's; the headers it needs are "adouorid.h",
 * "adouorid.hge", "a_double.h", "a_ulong.h". */
VELDO_API void adouorid_escribe_c(const adouorid_t *array, void *contexto, const char *nombre, booleano_t cabecera,
                                  vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API void adouorid_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                  vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea);
VELDO_API void adouorid_anyade_includes(arr_cadena_t *includes);
VELDO_API uint16_t adouorid_version_c(void);
VELDO_API uint16_t adouorid_version_h(void);

VTIPOS_C_FIN

#endif /* ADOUORID_H */
