// SPDX-License-Identifier: MIT
#include "adouorid.h"

#include "arrays_de.h"
#include "orid.h"

// Adds no members, but is a type of its own: an alias would be the same type as any other use of
// RegistroOrid<arr_double_t>.
struct adouorid_t : RegistroOrid<arr_double_t> {};

namespace {

// Two values are equal within this tolerance (vecbase decides how).
constexpr double kTolerancia = 1e-07;

struct RasgosDouble {
    using Registro = adouorid_t;
    using Valor = double;
    using ArrValores = arr_double_t;
    using Salida = double;
    using GrabaValores = vtipos_fnc_graba_arr_double;
    using LeeValores = vtipos_fnc_lee_arr_double;

    static constexpr const char *kFuente = "adouorid (VELDO.DLL)";
    static constexpr bool kExisteDaValor = true;  // existe_id hands back the value, not the position
    static constexpr bool kEscritorPropio = true;
    // This text and the next spell the callback parameters of adouorid_graba and adouorid_lee, so
    // renaming one there means changing it here.
    static constexpr const char *kTextoEscritorValores = "(fncptr_graba_arr_double) != NULL";
    static constexpr const char *kTextoLectorValores = "(fncptr_lee_arr_double) != NULL";
    static constexpr const char *kTipoRetorno = "struct adouorid_t *";
    static constexpr const char *kAperturaRetorno = "    return adouorid_crea_generado(";
    static constexpr const char *kCabeceras[] = {"adouorid.h", "adouorid.hge", "a_double.h", "a_ulong.h"};

    // Matched to OpsValores by position, so the order of the entries must follow its declaration.
    static inline const OpsValores<arr_double_t, double> kValores{
        arr_CreaDouble, arr_CopiaDouble, arr_DestruyeDouble, arr_NumElemsDouble,
        arr_GetDouble,  arr_InsertarDouble, arr_BorrarDouble, arr_ReduceTamanyoDouble};

    static booleano_t iguales_valores(const arr_double_t *a, const arr_double_t *b) {
        return arr_SonIgualesDoubleConTolerancia(a, b, kTolerancia);
    }
    // The values' text comes from adoubgen, which is why adouorid_version_c counts that
    // generator's version.
    static void escribe_definicion_valores(void *contexto, const char *nombre, const arr_double_t *valores,
                                           vtipos_fnc_escr_string linea,
                                           vtipos_fnc_escr_string_sin_salto_de_linea sin_salto) {
        adoubgen_escribe_definicion_c(contexto, nombre, CIERTO, valores, nullptr, linea, sin_salto);
    }
};

using O = Orid<RasgosDouble>;

}  // namespace

ORID_DEFINE_INTERFAZ(adouorid, O)

void adouorid_graba(const adouorid_t *array, void *flujo, vtipos_fnc_graba_uchar fncptr_graba_uchar,
                    vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong,
                    vtipos_fnc_graba_arr_double fncptr_graba_arr_double) {
    O::graba(array, flujo, fncptr_graba_uchar, fncptr_graba_arr_ulong, fncptr_graba_arr_double);
}
adouorid_t *adouorid_lee(void *flujo, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                         vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong, vtipos_fnc_lee_arr_double fncptr_lee_arr_double) {
    return O::lee(flujo, fncptr_lee_uchar, fncptr_lee_arr_ulong, fncptr_lee_arr_double);
}
// The text depends on both generators; their versions add up as 16-bit
// numbers.
uint16_t adouorid_version_c(void) {
    const uint16_t ulong = aulongen_version_c();
    const uint16_t dbl = adoubgen_version_c();
    // The sum is made as int and the cast keeps its low 16 bits: 65530 + 10 + 4 gives 65544,
    // returned as 8.
    return static_cast<uint16_t>(ulong + dbl + 4);
}

arr_ulong_t *arrays_de::ids(adouorid_t *array) { return array->ids; }
arr_double_t *arrays_de::valores(adouorid_t *array) { return array->valores; }
