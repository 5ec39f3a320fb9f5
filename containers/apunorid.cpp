// SPDX-License-Identifier: MIT
#include "apunorid.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "apunorid_interno.h"
#include "arrays_de.h"
#include "arrcomun.h"
#include "structid.h"
#include "vecbase.h"
#include "verifica.h"

struct apunorid_t {
    apunorid_fnc_copia fnc_copia;        // may be null: only copying needs it
    apunorid_fnc_destruye fnc_destruye;  // required
    arr_puntero_t *arrPuntero;           // structid_t records, ascending id order; owned
    arr_ulong_t *arrids;                 // the same ids in user order; owned
    // Entry p of each is the id and the element of record p, kept in step
    // with arrPuntero by every operation: a lookup by id searches the ids
    // in place and reads the element beside them, without following a
    // pointer into a record per probe. Owned; never null.
    arr_ulong_t *ids_registros;
    arr_puntero_t *elementos;
};

namespace {

constexpr const char *kFuente = "apunorid (VELDO.DLL)";
using vecbase::ARR_MAX_ELEMS;

// The handle check of every operation, reported at the operation's line;
// each missing part is reported. True when both arrays are there: without
// the destroy callback the operation goes on, and only the disposal of an
// element, which would call it, is skipped (and reported by the record).
bool valido(const apunorid_t *array, Donde donde = AQUI) {
    if (!VERIFICA_NO_NULO_EN(array, donde)) return false;
    VERIFICA_NO_NULO_EN(array->fnc_destruye, donde);
    const bool hay_registros = VERIFICA_NO_NULO_EN(array->arrPuntero, donde);
    const bool hay_ids = VERIFICA_NO_NULO_EN(array->arrids, donde);
    return hay_registros && hay_ids;
}

// The number of records, after checking that the user order has as many
// ids. Goes through vecbase, which also copes with a missing array.
ULong num_emparejado(const apunorid_t *array, Donde donde = AQUI) {
    const ULong num_elems = arr_NumElemsPuntero(array->arrPuntero);
    const ULong num_ids = arr_NumElemsULong(array->arrids);
    VERIFICA_EN(num_elems == num_ids, donde);
    return num_elems;
}

template <class T>
T *toma(T **variable) {
    return static_cast<T *>(vornspy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(variable)));
}

// A container made of two arrays taken over from their variables, with
// the ids and elements of its records beside them. Every record here is
// valid: the appends, the copy and the reader keep none without an element.
apunorid_t *construye(apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye, arr_puntero_t **registros,
                      arr_ulong_t **ids, Donde donde = AQUI) {
    auto *array = reserva_registro<apunorid_t>();
    array->fnc_copia = fnc_copia;
    array->fnc_destruye = fnc_destruye;
    array->arrPuntero = toma(registros);
    array->arrids = toma(ids);
    const ULong num_elems = array->arrPuntero != nullptr ? array->arrPuntero->num : 0;
    array->ids_registros = arr_CreaULong(num_elems);
    array->elementos = arr_CreaPunteroConTipo(num_elems);
    for (ULong i = 0; i < num_elems; ++i) {
        const auto *registro = static_cast<const structid_t *>(array->arrPuntero->elems[i]);
        array->ids_registros->elems[i] = registro->id;
        array->elementos->elems[i] = registro->puntero;
    }
    valido(array, donde);
    return array;
}

structid_t *registro_en(const apunorid_t *array, ULong pos) {
    return static_cast<structid_t *>(array->arrPuntero->elems[pos]);
}

// Reads in place are for positions in range; any other goes through
// vecbase, whose report names the position, and gives null or 0.

// The position in arrPuntero of the record with the id, and the record:
// null when the search yields no position. The search of the records
// themselves, which makes every report.
structid_t *registro_buscado(const apunorid_t *array, ULong id, ULong &pos) {
    booleano_t encontrado = FALSO;
    pos = arrcomun::busca(structid::RegistrosPorId{array->arrPuntero, id}, FALSO, &encontrado);
    if (pos < array->arrPuntero->num) return registro_en(array, pos);
    return static_cast<structid_t *>(arr_GetPunteroConTipo(array->arrPuntero, pos));
}

// The position of a present id among the records, found over the ids
// beside them by the numeric fast path, with the elements fetched on the
// way; VELDO_ULONG_MAX when the id is absent or a check of the record
// search would fail on the way: then that search must run, and report.
// Its comparisons are the records' own, on the same ids at the same
// positions, and a valid record's checks never fail.
ULong posicion_rapida(const apunorid_t *array, ULong id) {
    const arrcomun::SecuenciaULongConValores<void *> ids{{array->ids_registros, id}, array->elementos->elems};
    const arrcomun::Rapida r = arrcomun::busca_sin_verificar(ids, FALSO);
    return r.limpia && r.encontrado == CIERTO ? r.pos : VELDO_ULONG_MAX;
}

structid_t *registro_de(const apunorid_t *array, ULong id, ULong &pos) {
    pos = posicion_rapida(array, id);
    return pos != VELDO_ULONG_MAX ? registro_en(array, pos) : registro_buscado(array, id, pos);
}

// The element under the id, read beside the ids; null, reported, when
// there is none.
void *elemento_de(const apunorid_t *array, ULong id) {
    const ULong pos = posicion_rapida(array, id);
    if (pos != VELDO_ULONG_MAX) return array->elementos->elems[pos];
    ULong pos_registro = VELDO_ULONG_MAX;
    const structid_t *registro = registro_buscado(array, id, pos_registro);
    return registro != nullptr ? structid::puntero(registro) : nullptr;
}

// The id at a position of the user order; false when there is none.
bool id_en(const apunorid_t *array, ULong pos, ULong &id) {
    const arr_ulong_t *ids = array->arrids;
    const bool hay = pos < ids->num;
    id = hay ? ids->elems[pos] : arr_GetULong(ids, pos);
    return hay;
}

// The lowest id that no record holds. Used once the largest id is
// 0xFFFFFFFF: in ascending id order the first record whose id is above
// its position leaves that number free.
ULong primer_id_libre(const apunorid_t *array) {
    ULong id = 0;
    while (id < array->arrPuntero->num && registro_en(array, id)->id == id) ++id;
    return id;
}

// An element that an append refuses before making a record of it, the
// handle having failed its check: it has passed to the container all the
// same, and is freed when the container has a destroy callback to free it.
void descarta(const apunorid_t *array, void *elemento) {
    if (array != nullptr && array->fnc_destruye != nullptr && elemento != nullptr) array->fnc_destruye(&elemento);
}

// Whether a valid container takes one more element: its records and its
// user order, each full one reported (the ids and elements beside the
// records are as many as they). An append refused here has made no record,
// and its element, which has passed to the container all the same, is
// freed.
bool cabe_uno_mas(const apunorid_t *array) {
    const bool caben_registros = VERIFICA_CABE_UNO_MAS(array->arrPuntero->num);
    const bool caben_ids = VERIFICA_CABE_UNO_MAS(array->arrids->num);
    return caben_registros && caben_ids;
}

// Both appends end here. A refused element (null, or under an id already
// present) leaves the container as it was; a non-null one has passed to the
// container all the same and is freed.
void agrega(apunorid_t *array, void *elemento, ULong id, bool admitido) {
    structid_t *registro = structid_crea_por_valor(id, elemento);
    if (registro->puntero == nullptr) return structid_libera_sin_elemento(&registro);
    if (!admitido) return structid_destruye(&registro, array->fnc_destruye);
    const ULong pos = arrcomun::posicion_insercion(structid::RegistrosPorRegistro{array->arrPuntero, registro});
    arr_InsertarPunteroConTipo(array->arrPuntero, pos, registro);
    arr_InsertarULong(array->ids_registros, pos, id);
    arr_InsertarPunteroConTipo(array->elementos, pos, elemento);
    arr_AppendULong(array->arrids, id);
}

// Frees the first n records, in ascending id order, leaving null entries.
void libera_registros(apunorid_t *array, ULong num_elems) {
    for (ULong i = 0; i < num_elems; ++i) {
        auto *registro = static_cast<structid_t *>(arr_GetPunteroConTipo(array->arrPuntero, i));
        structid_destruye(&registro, array->fnc_destruye);
        arr_SetPunteroConTipo(array->arrPuntero, i, nullptr);
    }
}

// A run of this many null elements in a row shows that the stream has
// ended: a reader past its end gives no element, and reading on would only
// repeat that for every record that a huge count still announces. A writer
// never writes a null element, so a shorter run is a reader's failure on
// those elements alone, and reading goes on after it.
constexpr ULong kNulosFinDeFlujo = 16;

// Reads the record blocks that the stream announces. A block whose element
// does not come (reported by the record) is dropped, and its id noted in
// `sin_elemento`, so that the user order drops it too. Returns the number
// of blocks read, which is the count unless the stream ended first.
ULong lee_registros(arr_puntero_t *registros, arr_ulong_t *sin_elemento, void *flujo, vtipos_fnc_lee fncptr_lee,
                    vtipos_fnc_lee_uchar fncptr_lee_uchar, vtipos_fnc_lee_ulong fncptr_lee_ulong) {
    if (!VERIFICA_NO_NULO(fncptr_lee_ulong)) return 0;
    ULong num_elems = fncptr_lee_ulong(flujo);
    // No writer gives a count past the largest that an array holds: no more
    // blocks than that are read, so that every record read has its place.
    if (!VERIFICA(num_elems <= ARR_MAX_ELEMS)) num_elems = ARR_MAX_ELEMS;
    ULong nulos_seguidos = 0;
    ULong leidos = 0;
    while (leidos < num_elems && nulos_seguidos < kNulosFinDeFlujo) {
        structid_t *registro = structid_lee(flujo, fncptr_lee, fncptr_lee_uchar, fncptr_lee_ulong);
        // Without a reader nothing can be read at all.
        if (registro == nullptr) break;
        ++leidos;
        if (registro->puntero == nullptr) {
            ++nulos_seguidos;
            arr_AppendULong(sin_elemento, registro->id);
            structid_libera_sin_elemento(&registro);
            continue;
        }
        nulos_seguidos = 0;
        arr_AppendPunteroConTipo(registros, registro);
    }
    return leidos;
}

// Removes the first entry of the id from a user order, when it has one.
void quita_id(arr_ulong_t *ids, ULong id) {
    ULong pos_id = VELDO_ULONG_MAX;
    if (arr_ExisteULong(ids, id, nullptr, &pos_id) != FALSO) arr_BorrarULong(ids, pos_id);
}

std::atomic<std::uint64_t> g_pasos_de_lista{0};

// Takes one entry out of the user order for each id in `quitados` (which
// it sorts): for an id noted k times, its first k entries, as removing the
// ids one after another would, and the other entries keep their order. The
// ids are sorted and counted once, and the list is walked once, each entry
// looked up among them: O((n + k) log k) for k ids and n entries, where a
// search and a shift for each id would take O(n k), and a stream of many
// records that drop out would make a reader quadratic. A list that is no
// unsigned-long array is handed each id in turn, which vecbase reports.
void quita_ids(arr_ulong_t *ids, arr_ulong_t *quitados) {
    const ULong num_quitados = quitados->num;
    if (num_quitados == 0) return;
    std::uint64_t pasos = 0;
    if (ids == nullptr || ids->tipo != arr_ulong::kTipo) {
        for (ULong i = 0; i < num_quitados; ++i) quita_id(ids, quitados->elems[i]);
        g_pasos_de_lista.fetch_add(num_quitados, std::memory_order_relaxed);
        return;
    }
    const auto menor = [&pasos](ULong a, ULong b) {
        ++pasos;
        return a < b;
    };
    // Each id once, at the front of `quitados`, and beside it how many of
    // its entries are still to go.
    ULong *const distintos = quitados->elems;
    std::sort(distintos, distintos + num_quitados, menor);
    arr_ulong_t *pendientes = arr_CreaULong(num_quitados);
    ULong num_distintos = 0;
    for (ULong i = 0; i < num_quitados; ++i) {
        if (num_distintos == 0 || distintos[num_distintos - 1] != distintos[i])
            distintos[num_distintos++] = distintos[i];
        ++pendientes->elems[num_distintos - 1];
    }
    pasos += num_quitados;
    ULong *const fin = distintos + num_distintos;
    const ULong num_ids = ids->num;
    ULong quedan = 0;
    for (ULong i = 0; i < num_ids; ++i) {
        const ULong id = ids->elems[i];
        const auto k = static_cast<ULong>(std::lower_bound(distintos, fin, id, menor) - distintos);
        if (k < num_distintos && distintos[k] == id && pendientes->elems[k] != 0)
            --pendientes->elems[k];
        else
            ids->elems[quedan++] = id;
    }
    pasos += num_ids;
    arr_DestruyeULong(&pendientes);
    arr_ReduceTamanyoULong(ids, quedan);
    g_pasos_de_lista.fetch_add(pasos, std::memory_order_relaxed);
}

// The user order of a version-0 stream: 1, 2, ..., n.
arr_ulong_t *ids_correlativos(ULong num_elems) {
    arr_ulong_t *ids = arr_CreaULong(num_elems);
    for (ULong i = 0; i < num_elems; ++i) arr_SetULong(ids, i, i + 1);
    return ids;
}

}  // namespace

apunorid_t *apunorid_no_usar_crea(apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye) {
    arr_puntero_t *registros = arr_CreaPunteroConTipo(0);
    arr_ulong_t *ids = arr_CreaULong(0);
    return construye(fnc_copia, fnc_destruye, &registros, &ids);
}

void apunorid_no_usar_destruye(apunorid_t **array) {
    if (!VERIFICA_NO_NULO(array)) return;
    const bool es_valido = valido(*array);
    apunorid_t *propio = *array;
    if (propio == nullptr) return;
    // A container that failed the check is freed as far as it has parts.
    if (es_valido)
        libera_registros(propio, num_emparejado(propio));
    else if (propio->arrPuntero != nullptr)
        libera_registros(propio, propio->arrPuntero->num);
    if (propio->arrPuntero != nullptr) arr_DestruyeEstructurasConTipo(&propio->arrPuntero, nullptr);
    if (propio->arrids != nullptr) arr_DestruyeULong(&propio->arrids);
    arr_DestruyeULong(&propio->ids_registros);
    arr_DestruyeEstructurasConstConTipo(&propio->elementos);
    libera_registro(array);
}

void apunorid_no_usar_vacia(apunorid_t *array) {
    if (!valido(array)) return;
    libera_registros(array, num_emparejado(array));
    arr_ReduceTamanyoEstructurasConTipo(array->arrPuntero, 0, nullptr);
    arr_ReduceTamanyoULong(array->arrids, 0);
    arr_ReduceTamanyoULong(array->ids_registros, 0);
    arr_ReduceTamanyoEstructurasConTipoConst(array->elementos, 0);
}

apunorid_t *apunorid_no_usar_copia(const apunorid_t *array) {
    if (!VERIFICA_NO_NULO(array)) return nullptr;
    // Without the copy callback the copy is made all the same: each record
    // reports that it cannot be copied.
    VERIFICA_NO_NULO(array->fnc_copia);
    arr_puntero_t *registros = arr_CreaPunteroConTipo(0);
    const ULong num_elems = num_emparejado(array);
    arr_ulong_t *ids = arr_CopiaULong(array->arrids);
    arr_ulong_t *sin_copia = arr_CreaULong(0);
    for (ULong i = 0; i < num_elems; ++i) {
        const auto *origen = static_cast<const structid_t *>(arr_GetPunteroConTipo(array->arrPuntero, i));
        structid_t *registro = structid_copia(origen, array->fnc_copia);
        // An element that could not be copied is left out of the copy, with
        // its id: taken out of the list at the end, or, when there is no
        // list to take it from, reported right away.
        if (registro == nullptr || registro->puntero == nullptr) {
            if (origen != nullptr) {
                if (ids != nullptr)
                    arr_AppendULong(sin_copia, origen->id);
                else
                    quita_id(ids, origen->id);
            }
            if (registro != nullptr) structid_libera_sin_elemento(&registro);
            continue;
        }
        arr_AppendPunteroConTipo(registros, registro);
    }
    if (ids != nullptr) quita_ids(ids, sin_copia);
    arr_DestruyeULong(&sin_copia);
    return construye(array->fnc_copia, array->fnc_destruye, &registros, &ids);
}

ULong apunorid_no_usar_numelems(const apunorid_t *array) { return valido(array) ? num_emparejado(array) : 0; }

void apunorid_no_usar_append_original(apunorid_t *array, void *elemento, ULong *id) {
    if (!valido(array) || !cabe_uno_mas(array)) return descarta(array, elemento);
    const ULong num_elems = num_emparejado(array);
    ULong nuevo = 1;
    if (num_elems != 0) {
        const structid_t *mayor = registro_en(array, num_elems - 1);
        nuevo = mayor->id != VELDO_ULONG_MAX ? structid_id_siguiente(mayor) : primer_id_libre(array);
    }
    agrega(array, elemento, nuevo, true);
    if (id != nullptr) *id = nuevo;
}

void apunorid_no_usar_append_generado(apunorid_t *array, void *elemento, ULong id) {
    if (!valido(array) || !cabe_uno_mas(array)) return descarta(array, elemento);
    const bool libre = VERIFICA(arr_ExisteULong(array->arrids, id, NULL, NULL) == FALSO);
    agrega(array, elemento, id, libre);
}

void apunorid_no_usar_borra_id(apunorid_t *array, ULong id) {
    if (!valido(array)) return;
    ULong pos = VELDO_ULONG_MAX;
    structid_t *registro = registro_de(array, id, pos);
    if (registro == nullptr) return;
    structid_destruye(&registro, array->fnc_destruye);
    arr_BorrarPuntero(array->arrPuntero, pos);
    arr_BorrarULong(array->ids_registros, pos);
    arr_BorrarPuntero(array->elementos, pos);
    const ULong pos_id = arr_BuscarULong(array->arrids, id, nullptr);
    if (pos_id != VELDO_ULONG_MAX) arr_BorrarULong(array->arrids, pos_id);
}

void *apunorid_no_usar_get_id(const apunorid_t *array, ULong id) {
    return valido(array) ? elemento_de(array, id) : nullptr;
}

void *apunorid_no_usar_get_copia_id(const apunorid_t *array, ULong id) {
    if (!valido(array) || !VERIFICA_NO_NULO(array->fnc_copia)) return nullptr;
    const void *elemento = elemento_de(array, id);
    return elemento != nullptr ? array->fnc_copia(elemento) : nullptr;
}

void *apunorid_no_usar_get_pos(const apunorid_t *array, ULong posicion) {
    if (!valido(array)) return nullptr;
    ULong id = 0;
    return id_en(array, posicion, id) ? elemento_de(array, id) : nullptr;
}

ULong apunorid_no_usar_id(const apunorid_t *array, ULong posicion) {
    ULong id = 0;
    if (valido(array)) id_en(array, posicion, id);
    return id;
}

ULong apunorid_no_usar_posicion(const apunorid_t *array, ULong id) {
    if (!valido(array)) return VELDO_ULONG_MAX;
    ULong pos = VELDO_ULONG_MAX;
    const booleano_t existe = arr_ExisteUnicoULong(array->arrids, id, nullptr, &pos);
    VERIFICA(existe == CIERTO);
    return pos;
}

booleano_t apunorid_nousar_existe_id(const apunorid_t *array, ULong id, ULong *posicion) {
    if (!valido(array)) {
        if (posicion != nullptr) *posicion = VELDO_ULONG_MAX;
        return FALSO;
    }
    return arr_ExisteULong(array->arrids, id, nullptr, posicion);
}

void apunorid_no_usar_mueve_posicion(apunorid_t *array, ULong pos_drag, ULong pos_drop) {
    if (!valido(array)) return;
    const ULong num_elems = num_emparejado(array);
    const bool drag_valido = VERIFICA(pos_drag < num_elems);
    const bool drop_valido = VERIFICA(pos_drop <= num_elems);
    if (!drag_valido || !drop_valido) return;
    // Past the element, the gaps move one place down once it is lifted out.
    // Either gap next to it leaves the order as it is.
    if (pos_drop > pos_drag + 1)
        --pos_drop;
    else if (!VERIFICA(pos_drop < pos_drag))
        return;
    // Both positions must be in the order list itself, which may be shorter
    // than the records after a "num_elems == num_ids" report: the move then
    // stays a permutation of the list.
    // Lifting the id out and inserting it at pos_drop is one rotation of
    // the entries between the two places, done in place.
    arr_ulong_t *ids = array->arrids;
    if (pos_drag >= ids->num || pos_drop >= ids->num) return;
    ULong *const drag = ids->elems + pos_drag;
    ULong *const drop = ids->elems + pos_drop;
    if (pos_drop < pos_drag)
        std::rotate(drop, drag, drag + 1);
    else
        std::rotate(drag, drag + 1, drop + 1);
}

booleano_t apunorid_nousar_iguales(const apunorid_t *array1, const apunorid_t *array2,
                                   apunorid_fnc_iguales fncptr_iguales) {
    const bool valido1 = valido(array1);
    const bool valido2 = valido(array2);
    if (!valido1 || !valido2) return FALSO;
    const ULong num_elems = arr_NumElemsPuntero(array1->arrPuntero);
    if (arr_NumElemsPuntero(array2->arrPuntero) != num_elems) return FALSO;
    for (ULong i = 0; i < num_elems; ++i) {
        if (arr_GetULong(array1->arrids, i) != arr_GetULong(array2->arrids, i)) return FALSO;
        if (structid_iguales(registro_en(array1, i), registro_en(array2, i), fncptr_iguales) == FALSO) return FALSO;
    }
    return CIERTO;
}

void apunorid_nousar_graba(const apunorid_t *array, void *flujo, vtipos_fnc_graba fncptr_graba,
                           vtipos_fnc_graba_uchar fncptr_graba_uchar, vtipos_fnc_graba_ulong fncptr_graba_ulong,
                           vtipos_fnc_graba_arr_ulong fncptr_graba_arr_ulong) {
    if (!valido(array)) return;
    const bool hay_uchar = VERIFICA_NO_NULO(fncptr_graba_uchar);
    const bool hay_ulong = VERIFICA_NO_NULO(fncptr_graba_ulong);
    const bool hay_arr = VERIFICA_NO_NULO(fncptr_graba_arr_ulong);
    if (!(hay_uchar && hay_ulong && hay_arr)) return;
    fncptr_graba_uchar(1, flujo);
    const ULong num_elems = num_emparejado(array);
    fncptr_graba_ulong(num_elems, flujo);
    for (ULong i = 0; i < num_elems; ++i)
        structid_graba(registro_en(array, i), flujo, fncptr_graba, fncptr_graba_uchar, fncptr_graba_ulong);
    fncptr_graba_arr_ulong(array->arrids, flujo);
}

apunorid_t *apunorid_nousar_lee(void *flujo, vtipos_fnc_lee fncptr_lee, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                                vtipos_fnc_lee_ulong fncptr_lee_ulong, vtipos_fnc_lee_arr_ulong fncptr_lee_arr_ulong,
                                apunorid_fnc_copia fnc_copia, apunorid_fnc_destruye fnc_destruye) {
    const bool hay_uchar = VERIFICA_NO_NULO(fncptr_lee_uchar);
    const bool hay_arr = VERIFICA_NO_NULO(fncptr_lee_arr_ulong);
    arr_puntero_t *registros = arr_CreaPunteroConTipo(0);
    arr_ulong_t *ids = nullptr;
    if (hay_uchar && hay_arr) {
        // Another version is reported and read as version 1.
        const uint8_t version = fncptr_lee_uchar(flujo);
        VERIFICA(version == 0 || version == 1);
        arr_ulong_t *sin_elemento = arr_CreaULong(0);
        const ULong bloques =
            lee_registros(registros, sin_elemento, flujo, fncptr_lee, fncptr_lee_uchar, fncptr_lee_ulong);
        ids = version == 0 ? ids_correlativos(bloques) : fncptr_lee_arr_ulong(flujo);
        if (ids != nullptr) quita_ids(ids, sin_elemento);
        arr_DestruyeULong(&sin_elemento);
    } else {
        // Without both readers nothing is read: the container comes back empty.
        ids = arr_CreaULong(0);
    }
    return construye(fnc_copia, fnc_destruye, &registros, &ids);
}

std::uint64_t apunorid_interno::pasos_de_lista() { return g_pasos_de_lista.load(std::memory_order_relaxed); }

arrays_de::Apunorid arrays_de::de(apunorid_t *array) {
    return {array->arrPuntero, array->arrids, array->ids_registros, array->elementos};
}
