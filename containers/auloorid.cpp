// SPDX-License-Identifier: MIT
#include "auloorid.h"

#include "arrays_de.h"
#include "orid.h"

// Provides an id-keyed container of ULong values by instantiating the Orid template over a record
// whose ids and values sit in two separate arr_ulong_t arrays. The traits type hands Orid the
// value array's operations, callback types and pieces of generated text, and the interface macro
// exports functions built on that instantiation. Saving, loading and the text version are written
// out by hand.
struct auloorid_t : RegistroOrid<arr_ulong_t> {};

namespace {

struct RasgosULong {
    using Registro = auloorid_t;
    using Valor = ULong;
    using ArrValores = arr_ulong_t;
    using Salida = ULong;
    using GrabaValores = vtipos_fnc_graba_arr_ulong;
    using LeeValores = vtipos_fnc_lee_arr_ulong;

    static constexpr const char *kFuente = "auloorid (VELDO.DLL)";
    static constexpr bool kExisteDaValor = false;  // existe_id hands back the position
    static constexpr bool kEscritorPropio = false;  // the values go through the ids' own callbacks
    static constexpr const char *kTipoRetorno = "struct auloorid_t *";
    static constexpr const char *kAperturaRetorno = "    return auloorid_crea_generado(";
    static constexpr const char *kCabeceras[] = {"auloorid.hge", "a_ulong.h"};

    // The initialisers are positional, so their order must follow the members of OpsValores. The
    // last two both take an array and a ULong, so swapping them may still compile.
    static inline const OpsValores<arr_ulong_t, ULong> kValores{
        arr_CreaULong, arr_CopiaULong, arr_DestruyeULong, arr_NumElemsULong,
        arr_GetULong,  arr_InsertarULong, arr_BorrarULong, arr_ReduceTamanyoULong};

    static booleano_t iguales_valores(const arr_ulong_t *a, const arr_ulong_t *b) { return arr_SonIgualesULong(a, b); }
    static void escribe_definicion_valores(void *contexto, const char *nombre, const arr_ulong_t *v,
                                           vtipos_fnc_escr_string linea,
                                           vtipos_fnc_escr_string_sin_salto_de_linea sin_salto) {
        aulongen_escribe_definicion_c(contexto, nombre, CIERTO, v, linea, sin_salto);
    }
};

using O = Orid<RasgosULong>;

}  // namespace

ORID_DEFINE_INTERFAZ(auloorid, O)

void auloorid_graba(const auloorid_t *array, void *flujo, vtipos_fnc_graba_uchar fncptr_graba_uchar,
                    vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong) {
    // Ids and values are both arr_ulong_t, so the one array callback is passed twice.
    O::graba(array, flujo, fncptr_graba_uchar, fncptr_graba_arr_ulong, fncptr_graba_arr_ulong);
}
auloorid_t *auloorid_lee(void *flujo, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                         vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong) {
    return O::lee(flujo, fncptr_lee_uchar, fncptr_lee_arr_ulong, fncptr_lee_arr_ulong);
}
// The values' definition is written by aulongen, so its version is the one reported.
uint16_t auloorid_version_c(void) { return aulongen_version_c(); }

// Returns the record's own array, not a copy, and dereferences the handle unchecked.
arr_ulong_t *arrays_de::ids(auloorid_t *array) { return array->ids; }
arr_ulong_t *arrays_de::valores(auloorid_t *array) { return array->valores; }
