/* SPDX-License-Identifier: MIT */
// The body of the id-keyed numeric arrays (auloorid, adouorid), written once
// over the value type. A family module instantiates Orid with its traits:
// the record, the value type, its vecbase operations, its source tag and the
// texts that differ between the families.
//
// A record holds two vecbase arrays kept in step, position by position: the
// ids, strictly ascending, and the values. Lookups by id search the id array
// in place.
#pragma once

#include <cstdint>

#include "arrcomun.h"
#include "texto_generado.h"
#include "srcemit.h"
#include "vecbase.h"
#include "vecbase_vista.h"
#include "verifica.h"
#include "vornstr.h"

// The vecbase operations on a family's value array.
template <class A, class V>
struct OpsValores {
    A *(*crea)(ULong n);
    A *(*copia)(const A *h);
    void (*destruye)(A **h);
    ULong (*num)(const A *h);
    V (*get)(const A *h, ULong pos);
    void (*inserta)(A *h, ULong pos, V valor);
    void (*borra)(A *h, ULong pos);
    void (*reduce)(A *h, ULong n);
};

template <class ArrValores>
struct RegistroOrid {
    arr_ulong_t *ids;        // strictly ascending; owned
    ArrValores *valores;     // the value of ids[p] at p; owned
};

template <class R>
struct Orid {
    using Registro = typename R::Registro;
    using Valor = typename R::Valor;
    using ArrValores = typename R::ArrValores;
    using Salida = typename R::Salida;

    static constexpr const char *kFuente = R::kFuente;
    // Format version of the stream.
    static constexpr uint8_t kVersion = 0;

    // The handle check of every operation, reported at the operation's line.
    // A record whose arrays differ in length is reported and still used: each
    // array is only ever addressed through vecbase or within its own count.
    // Construction never leaves a null array in a record, so the counts are
    // read in place and a lookup crosses into vecbase nowhere; a zeroed or
    // broken record is caught by one predicted test before those reads.
    static bool valido(const Registro *array, Donde donde = AQUI) {
        if (!VERIFICA_NO_NULO_EN(array, donde)) return false;
        const arr_ulong_t *ids = array->ids;
        const ArrValores *valores = array->valores;
        if ((ids == nullptr) | (valores == nullptr)) [[unlikely]]
            return sin_arrays(ids, valores, donde);
        const ULong num_ids = ids->num;
        const ULong num_valores = valores->num;
        VERIFICA_EN(num_valores == num_ids, donde);
        return true;
    }

    // Whether every check of valido passes, without a report: both arrays,
    // of one length.
    static bool sano(const Registro *array) {
        if (array == nullptr) return false;
        const arr_ulong_t *ids = array->ids;
        const ArrValores *valores = array->valores;
        return (ids != nullptr) & (valores != nullptr) && ids->num == valores->num;
    }

    // A record with a null array, counted as vecbase counts one: reported,
    // and taken as 0. The operation then does nothing.
    [[gnu::cold, gnu::noinline]] static bool sin_arrays(const arr_ulong_t *ids, const ArrValores *valores,
                                                        Donde donde) {
        const ULong num_ids = cuenta(ids, donde);
        const ULong num_valores = cuenta(valores, donde);
        VERIFICA_EN(num_valores == num_ids, donde);
        return false;
    }

    template <class A>
    static ULong cuenta(const A *arr, Donde donde) {
        if (arr != nullptr) return arr->num;
        vecbase::informa_nulo(donde.line());
        return 0;
    }

    // The value at a position, read in place; a position past the values
    // (ids and values of different lengths) goes to vecbase, which reports
    // it.
    static Valor valor_en(const Registro *array, ULong posicion) {
        return posicion < array->valores->num ? array->valores->elems[posicion]
                                              : R::kValores.get(array->valores, posicion);
    }

    static arrcomun::SecuenciaULong ids_con_clave(const Registro *array, ULong id) { return {array->ids, id}; }

    // The search for an id. One whose caller reads the value next
    // (`lee_valor`) has the search fetch it on the way, when the values are
    // as many as the ids (else their array may end before the position).
    static ULong busca_id(const Registro *array, ULong id, booleano_t *encontrado, bool lee_valor) {
        if (lee_valor && array->valores->num == array->ids->num)
            return arrcomun::busca(
                arrcomun::SecuenciaULongConValores<Valor>{ids_con_clave(array, id), array->valores->elems}, FALSO,
                encontrado);
        return arrcomun::busca(ids_con_clave(array, id), FALSO, encontrado);
    }

    // The position of a present id; an absent one is reported and gives
    // VELDO_ULONG_MAX.
    static ULong posicion_id(const Registro *array, ULong id, bool lee_valor = false, Donde donde = AQUI) {
        booleano_t encontrado = FALSO;
        const ULong posicion = busca_id(array, id, &encontrado, lee_valor);
        VERIFICA_EN(encontrado == CIERTO, donde);
        return posicion;
    }

    // Takes both arrays over from the caller's variables. A null array (a
    // callback that failed to give one) is reported and replaced by an empty
    // one, so that the record never holds a null array.
    static Registro *construye(arr_ulong_t **ids, ArrValores **valores, Donde donde = AQUI) {
        auto *array = reserva_registro<Registro>();
        array->ids = static_cast<arr_ulong_t *>(vornspy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(ids)));
        array->valores =
            static_cast<ArrValores *>(vornspy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(valores)));
        if (!VERIFICA_NO_NULO_EN(array->ids, donde)) array->ids = arr_CreaULong(0);
        if (!VERIFICA_NO_NULO_EN(array->valores, donde)) array->valores = R::kValores.crea(0);
        valido(array, donde);
        return array;
    }

    static Registro *crea() {
        arr_ulong_t *ids = arr_CreaULong(0);
        ArrValores *valores = R::kValores.crea(0);
        return construye(&ids, &valores);
    }

    static Registro *crea_generado(arr_ulong_t *(*fncptr_ids)(void), ArrValores *(*fncptr_valores)(void)) {
        const bool con_ids = VERIFICA_NO_NULO(fncptr_ids);
        const bool con_valores = VERIFICA_NO_NULO(fncptr_valores);
        arr_ulong_t *ids = con_ids ? fncptr_ids() : arr_CreaULong(0);
        ArrValores *valores = con_valores ? fncptr_valores() : R::kValores.crea(0);
        return construye(&ids, &valores);
    }

    static Registro *copia(const Registro *array) {
        if (!valido(array)) return nullptr;
        arr_ulong_t *ids = arr_CopiaULong(array->ids);
        ArrValores *valores = R::kValores.copia(array->valores);
        return construye(&ids, &valores);
    }

    static void destruye(Registro **array) {
        if (!VERIFICA_NO_NULO(array) || !valido(*array)) return;
        arr_DestruyeULong(&(*array)->ids);
        R::kValores.destruye(&(*array)->valores);
        libera_registro(array);
    }

    static void inserta(Registro *array, ULong id, Valor valor) {
        if (!valido(array)) return;
        const bool caben_ids = VERIFICA_CABE_UNO_MAS(array->ids->num);
        if (!VERIFICA_CABE_UNO_MAS(array->valores->num) || !caben_ids) return;
        const ULong posicion = arrcomun::posicion_insercion(ids_con_clave(array, id));
        arr_InsertarULong(array->ids, posicion, id);
        R::kValores.inserta(array->valores, posicion, valor);
    }

    static void borra_id(Registro *array, ULong id) {
        if (!valido(array)) return;
        const ULong posicion = posicion_id(array, id);
        if (posicion == VELDO_ULONG_MAX) return;
        arr_BorrarULong(array->ids, posicion);
        R::kValores.borra(array->valores, posicion);
    }

    // Present: CIERTO, and what the family hands back through `salida`: the
    // value, or the position (then no value is read). Absent: nothing is
    // stored there. Where the result is read from and stored to is chosen
    // without a branch: on a mix of present and absent ids a branch on the
    // outcome would fail about half of the time.
    static booleano_t existe_id(const Registro *array, ULong id, Salida *salida) {
        if (!valido(array)) return FALSO;
        booleano_t encontrado = FALSO;
        const ULong posicion = busca_id(array, id, &encontrado, R::kExisteDaValor && salida != nullptr);
        if (salida != nullptr) entrega(array, posicion, encontrado == CIERTO, salida);
        return encontrado;
    }

    // `si ? a : b` for unsigned numbers, in arithmetic: compilers turn the
    // plain selection into a branch.
    template <class U>
    static U elige(bool si, U a, U b) {
        const U mascara = static_cast<U>(U{0} - static_cast<U>(si));
        return static_cast<U>((a & mascara) | (b & static_cast<U>(~mascara)));
    }

    template <class T>
    static T *elige_direccion(bool si, T *a, T *b) {
        // The choice is made on the addresses as numbers, without a branch;
        // the result is always one of the two pointers given.
        return reinterpret_cast<T *>(  // NOLINT(performance-no-int-to-ptr)
            elige(si, reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b)));
    }

    static void entrega(const Registro *array, ULong posicion, bool hallado, Salida *salida) {
        // An absent id's result goes here instead of to the caller.
        Salida descarte{};
        if constexpr (R::kExisteDaValor) {
            // An absent id has no position: VELDO_ULONG_MAX is past any count.
            const ArrValores *valores = array->valores;
            const bool en_valores = posicion < valores->num;
            // Present past the values (ids and values of different lengths):
            // vecbase reports the position. Within the values implies
            // present, so the two differ just then, tested in one branch.
            if (hallado != en_valores) {
                *salida = R::kValores.get(valores, posicion);
                return;
            }
            // The value's address is formed only for a position within the
            // values.
            const Salida *fuente = elige_direccion<const Salida>(
                en_valores, valores->elems + elige<ULong>(en_valores, posicion, 0), &descarte);
            *elige_direccion(en_valores, salida, &descarte) = *fuente;
        } else {
            *elige_direccion(hallado, salida, &descarte) = posicion;
        }
    }

    // An absent id is reported and reads nothing: its value is 0. Over a
    // sound record the exported call runs the search's fast path in its own
    // frame, with the value fetched on the way; any other record, and a
    // lookup that the fast path leaves to the checking path (an absent id
    // among them), goes to the checking body, out of line, which makes the
    // reports.
    static Valor get_id(const Registro *array, ULong id) {
        if (sano(array)) {
            const arrcomun::Rapida r = arrcomun::busca_sin_verificar(
                arrcomun::SecuenciaULongConValores<Valor>{ids_con_clave(array, id), array->valores->elems}, FALSO);
            if (r.limpia && r.encontrado == CIERTO) return array->valores->elems[r.pos];
        }
        return get_id_verificando(array, id);
    }

    [[gnu::noinline]] static Valor get_id_verificando(const Registro *array, ULong id) {
        if (!valido(array)) return 0;
        const ULong posicion = posicion_id(array, id, true);
        return posicion != VELDO_ULONG_MAX ? valor_en(array, posicion) : 0;
    }

    static Valor get_pos(const Registro *array, ULong posicion) {
        return valido(array) ? R::kValores.get(array->valores, posicion) : 0;
    }

    static ULong id(const Registro *array, ULong posicion) {
        return valido(array) ? arr_GetULong(array->ids, posicion) : 0;
    }

    static ULong posicion(const Registro *array, ULong id) {
        return valido(array) ? posicion_id(array, id) : VELDO_ULONG_MAX;
    }

    static ULong numelems(const Registro *array) { return valido(array) ? arr_NumElemsULong(array->ids) : 0; }

    static booleano_t iguales(const Registro *array1, const Registro *array2) {
        const bool validos = valido(array1);
        if (!valido(array2) || !validos) return FALSO;
        if (arr_SonIgualesULong(array1->ids, array2->ids) != CIERTO) return FALSO;
        return R::iguales_valores(array1->valores, array2->valores) == CIERTO ? CIERTO : FALSO;
    }

    static void vacia(Registro *array) {
        if (!valido(array)) return;
        arr_ReduceTamanyoULong(array->ids, 0);
        R::kValores.reduce(array->valores, 0);
    }

    // --- Persistence --------------------------------------------------------
    // The stream: the version byte, the ids, the values. A null writer or
    // reader is reported and nothing is written or read: writing stops, and
    // reading gives an empty container.

    static void graba(const Registro *array, void *flujo, vtipos_fnc_graba_uchar fncptr_graba_uchar,
                      vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong, typename R::GrabaValores graba_valores) {
        if (!valido(array)) return;
        bool completos = VERIFICA_NO_NULO(fncptr_graba_uchar);
        completos = VERIFICA_NO_NULO(fncptr_graba_arr_ulong) && completos;
        if constexpr (R::kEscritorPropio)
            completos = VERIFICA_TEXTO(graba_valores != nullptr, R::kTextoEscritorValores) && completos;
        if (!completos) return;
        fncptr_graba_uchar(kVersion, flujo);
        fncptr_graba_arr_ulong(array->ids, flujo);
        graba_valores(array->valores, flujo);
    }

    static Registro *lee(void *flujo, vtipos_fnc_lee_uchar fncptr_lee_uchar, vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong,
                         typename R::LeeValores lee_valores) {
        bool completos = VERIFICA_NO_NULO(fncptr_lee_uchar);
        completos = VERIFICA_NO_NULO(fncptr_lee_arr_ulong) && completos;
        if constexpr (R::kEscritorPropio)
            completos = VERIFICA_TEXTO(lee_valores != nullptr, R::kTextoLectorValores) && completos;
        if (!completos) return crea();
        const uint8_t version = fncptr_lee_uchar(flujo);
        VERIFICA(version == 0);
        arr_ulong_t *ids = fncptr_lee_arr_ulong(flujo);
        ArrValores *valores = lee_valores(flujo);
        return construye(&ids, &valores);
    }

    // --- C source text ------------------------------------------------------

    static void escribe_c(const Registro *array, void *contexto, const char *nombre, booleano_t cabecera,
                          vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                          vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
        if (!valido(array)) return;
        if (!VERIFICA_ESCRITORES_EN(fncptr_ctxt_escr_string, fncptr_ctxt_escr_string_sin_salto_de_linea, AQUI) ||
            !VERIFICA_NO_NULO(nombre))
            return;
        char *nombre_ids = nousar_formatea("%s_%s", nombre, "ids");
        char *nombre_valores = nousar_formatea("%s_%s", nombre, "valores");
        aulongen_escribe_definicion_c(contexto, nombre_ids, CIERTO, array->ids, fncptr_ctxt_escr_string,
                                      fncptr_ctxt_escr_string_sin_salto_de_linea);
        utilagco_escribe_separacion_funciones(contexto, fncptr_ctxt_escr_string);
        R::escribe_definicion_valores(contexto, nombre_valores, array->valores, fncptr_ctxt_escr_string,
                                      fncptr_ctxt_escr_string_sin_salto_de_linea);
        utilagco_escribe_separacion_funciones(contexto, fncptr_ctxt_escr_string);
        utilagco_escribe_definicion_funcion_generacion(R::kTipoRetorno, nombre, cabecera, contexto,
                                                       fncptr_ctxt_escr_string_sin_salto_de_linea);
        fncptr_ctxt_escr_string("", contexto);
        fncptr_ctxt_escr_string("{", contexto);
        fncptr_ctxt_escr_string_sin_salto_de_linea(R::kAperturaRetorno, contexto);
        fncptr_ctxt_escr_string_sin_salto_de_linea(nombre_ids, contexto);
        fncptr_ctxt_escr_string_sin_salto_de_linea(", ", contexto);
        fncptr_ctxt_escr_string_sin_salto_de_linea(nombre_valores, contexto);
        fncptr_ctxt_escr_string(");", contexto);
        fncptr_ctxt_escr_string("}", contexto);
        vornstr_destruye(&nombre_ids);
        vornstr_destruye(&nombre_valores);
    }

    static void escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                          vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
        if (!VERIFICA_NO_NULO(fncptr_ctxt_escr_string_sin_salto_de_linea) || !VERIFICA_NO_NULO(nombre)) return;
        utilagco_escribe_definicion_funcion_generacion(R::kTipoRetorno, nombre, FALSO, contexto,
                                                       fncptr_ctxt_escr_string_sin_salto_de_linea);
        if (fncptr_ctxt_escr_string != nullptr) fncptr_ctxt_escr_string(";", contexto);
    }

    static void anyade_includes(arr_cadena_t *includes) {
        for (const char *cabecera : R::kCabeceras) arr_AppendCADENA(includes, cabecera);
    }
};

// The exported operations that both families share, each forwarding to the
// body; `P` is the family's prefix and `O` its instantiation of Orid. The
// stream operations, whose callbacks differ, are defined by each family.
#define ORID_DEFINE_INTERFAZ(P, O)                                                                          \
    P##_t *P##_crea(void) { return O::crea(); }                                                              \
    P##_t *P##_crea_generado(P##_fnc_genera_ids fncptr_ids, P##_fnc_genera_valores fncptr_valores) {         \
        return O::crea_generado(fncptr_ids, fncptr_valores);                                                 \
    }                                                                                                        \
    P##_t *P##_copia(const P##_t *array) { return O::copia(array); }                                         \
    void P##_destruye(P##_t **array) { O::destruye(array); }                                                 \
    void P##_inserta(P##_t *array, ULong id, O::Valor valor) { O::inserta(array, id, valor); }               \
    void P##_borra_id(P##_t *array, ULong id) { O::borra_id(array, id); }                                    \
    booleano_t P##_existe_id(const P##_t *array, ULong id, O::Salida *salida) {                              \
        return O::existe_id(array, id, salida);                                                              \
    }                                                                                                        \
    O::Valor P##_get_id(const P##_t *array, ULong id) { return O::get_id(array, id); }                       \
    O::Valor P##_get_pos(const P##_t *array, ULong posicion) { return O::get_pos(array, posicion); }         \
    ULong P##_id(const P##_t *array, ULong posicion) { return O::id(array, posicion); }                      \
    ULong P##_posicion(const P##_t *array, ULong id) { return O::posicion(array, id); }                      \
    ULong P##_numelems(const P##_t *array) { return O::numelems(array); }                                    \
    booleano_t P##_iguales(const P##_t *array1, const P##_t *array2) { return O::iguales(array1, array2); }  \
    void P##_vacia(P##_t *array) { O::vacia(array); }                                                        \
    void P##_escribe_c(const P##_t *array, void *contexto, const char *nombre, booleano_t cabecera,          \
                       vtipos_fnc_escr_string fncptr_ctxt_escr_string,                                       \
                       vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) { \
        O::escribe_c(array, contexto, nombre, cabecera, fncptr_ctxt_escr_string,                             \
                     fncptr_ctxt_escr_string_sin_salto_de_linea);                                            \
    }                                                                                                        \
    void P##_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,   \
                       vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) { \
        O::escribe_h(contexto, nombre, fncptr_ctxt_escr_string, fncptr_ctxt_escr_string_sin_salto_de_linea); \
    }                                                                                                        \
    void P##_anyade_includes(arr_cadena_t *includes) { O::anyade_includes(includes); }                       \
    uint16_t P##_version_h(void) { return 0; }
