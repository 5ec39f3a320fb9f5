// SPDX-License-Identifier: MIT
#include "apunorde.h"

#include "arrcomun.h"
#include "vecbase.h"
#include "verifica.h"

struct apunorde_t {
    apunorde_fnc_compara func_compara;  // the order; required
    apunorde_fnc_copia func_copia;      // may be null
    apunorde_fnc_libera func_libera;    // set when the array owns its items
    arr_puntero_t *arrPuntero;          // the items, ascending under func_compara
};

namespace {

constexpr const char *kFuente = "apunorde (VELDO.DLL)";

// The check of every operation that uses the array, reported at the
// operation's line; each missing part is reported. True when the items can
// be reached: what needs no comparison goes on without the order.
bool con_items(const apunorde_t *array, Donde donde = AQUI) {
    if (!VERIFICA_NO_NULO_EN(array, donde)) return false;
    const bool hay_items = VERIFICA_NO_NULO_EN(array->arrPuntero, donde);
    VERIFICA_NO_NULO_EN(array->func_compara, donde);
    return hay_items;
}

// The same check, for what searches or compares: true when the order is
// there as well.
bool valido(const apunorde_t *array, Donde donde = AQUI) {
    return con_items(array, donde) && array->func_compara != nullptr;
}

// A search comparison of the caller's that is missing is reported as the
// ordered searches report a missing callback.
bool hay_busca(apunorde_fnc_busca func_busca, Donde donde = AQUI) {
    return verifica_informando(func_busca != nullptr, "(func_busca) != NULL", arrcomun::kFuente,
                               static_cast<ULong>(donde.line()));
}

// The pointer array searched for a key, read in place: the comparison is
// the only call a probe makes. The order's comparison and the caller's
// search comparisons have the same form. The array's storage is taken once,
// so that a probe is one read away from its item: a comparison does not
// change the array it searches.
struct SecuenciaItems {
    const void *const *elems;
    ULong n;
    apunorde_fnc_busca compara_con;
    const void *clave;

    SecuenciaItems(const arr_puntero_t *items, apunorde_fnc_busca fnc, const void *k)
        : elems(items->elems), n(items->num), compara_con(fnc), clave(k) {}

    ULong num() const { return n; }
    const void *get(ULong pos) const { return elems[pos]; }
    comparac_t compara(const void *item) const { return compara_con(item, clave); }
};

SecuenciaItems por_orden(const apunorde_t *array, const apunorde_item_t *item) {
    return {array->arrPuntero, array->func_compara, item};
}

// The search shared by the queries of a valid array; stores the position
// found (or VELDO_ULONG_MAX) when asked.
booleano_t existe_en(const SecuenciaItems &secuencia, booleano_t admite_repetidos, ULong *posicion) {
    booleano_t encontrado = FALSO;
    const ULong pos = arrcomun::busca(secuencia, admite_repetidos, &encontrado);
    if (posicion != nullptr) *posicion = pos;
    return encontrado;
}

booleano_t sin_resultado(ULong *posicion) {
    if (posicion != nullptr) *posicion = VELDO_ULONG_MAX;
    return FALSO;
}

booleano_t existe_clave(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca,
                        booleano_t admite_repetidos, ULong *posicion, Donde donde) {
    if (!valido(array, donde) || !hay_busca(func_busca, donde)) return sin_resultado(posicion);
    return existe_en({array->arrPuntero, func_busca, clave}, admite_repetidos, posicion);
}

// Inserts into a valid array with room for one more at the item's
// insertion point.
ULong inserta(apunorde_t *array, apunorde_item_t *item) {
    const ULong posicion = arrcomun::posicion_insercion(por_orden(array, item));
    arr_InsertarPunteroConTipo(array->arrPuntero, posicion, item);
    return posicion;
}

// Whether a valid array takes one more item; a full one is reported, and
// then no item is copied or stored.
bool cabe_uno_mas(const apunorde_t *array) { return VERIFICA_CABE_UNO_MAS(array->arrPuntero->num); }

// Construction: the object takes the fresh pointer array over and is then
// checked; a missing order is reported and the object returned all the same.
apunorde_t *construye(arr_puntero_t *items, apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                      apunorde_fnc_libera func_libera, Donde donde = AQUI) {
    auto *array = reserva_registro<apunorde_t>();
    array->arrPuntero = toma_no_nulo(&items);
    array->func_compara = func_compara;
    array->func_copia = func_copia;
    array->func_libera = func_libera;
    valido(array, donde);
    return array;
}

}  // namespace

apunorde_t *apunorde_nousar_crea(apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                                 apunorde_fnc_libera func_libera) {
    return construye(arr_CreaPunteroConTipo(0), func_compara, func_copia, func_libera);
}

apunorde_t *apunorde_nousar_crea_ex(apunorde_fnc_compara func_compara, apunorde_fnc_copia func_copia,
                                    apunorde_fnc_libera func_libera, ULong extra) {
    return construye(arr_CreaPunteroConTipoEx(0, extra), func_compara, func_copia, func_libera);
}

void apunorde_nousar_destruye(apunorde_t **array) {
    if (!VERIFICA_NO_NULO(array)) return;
    valido(*array);
    if (*array == nullptr) return;
    apunorde_t *objeto = *array;
    if (objeto->arrPuntero != nullptr) {
        if (objeto->func_libera != nullptr)
            arr_DestruyeEstructurasConTipo(&objeto->arrPuntero, objeto->func_libera);
        else
            arr_DestruyeEstructurasConstConTipo(&objeto->arrPuntero);
    }
    libera_registro(array);
}

apunorde_t *apunorde_nousar_copia(const apunorde_t *array) {
    if (!VERIFICA_NO_NULO(array)) return nullptr;
    VERIFICA_NO_NULO(array->func_libera);  // a copy always owns its items
    arr_puntero_t *items;
    if (array->func_copia != nullptr) {
        items = arr_CopiaEstructurasConTipo(array->arrPuntero, array->func_copia);
    } else {
        VERIFICA_TEXTO(arr_NumElemsPuntero(array->arrPuntero) == 0,
                       "arr_NumElemsPunteroST(array->arrPuntero, apunorde_item_t) == 0");
        items = arr_CreaPunteroConTipo(0);
    }
    return construye(items, array->func_compara, array->func_copia, array->func_libera);
}

void apunorde_nousar_vacia(apunorde_t *array) {
    if (!con_items(array)) return;
    if (array->func_libera != nullptr)
        arr_ReduceTamanyoEstructurasConTipo(array->arrPuntero, 0, array->func_libera);
    else
        arr_ReduceTamanyoEstructurasConTipoConst(array->arrPuntero, 0);
}

ULong apunorde_nousar_numelems(const apunorde_t *array) {
    return con_items(array) ? arr_NumElemsPuntero(array->arrPuntero) : 0;
}

apunorde_item_t *apunorde_nousar_get(const apunorde_t *array, ULong posicion) {
    return con_items(array) ? arr_GetPunteroConTipo(array->arrPuntero, posicion) : nullptr;
}

apunorde_item_t *apunorde_nousar_get_copia(const apunorde_t *array, ULong posicion) {
    if (!con_items(array) || !VERIFICA_NO_NULO(array->func_copia)) return nullptr;
    // A position out of range reads null (and is reported by the array):
    // nothing to copy. A null item that the caller stored is copied like any
    // other: the copy callback decides what a copy of it is.
    const apunorde_item_t *item = arr_GetPunteroConTipo(array->arrPuntero, posicion);
    return posicion < arr_NumElemsPuntero(array->arrPuntero) ? array->func_copia(item) : nullptr;
}

void apunorde_nousar_borra(apunorde_t *array, ULong posicion) {
    if (!con_items(array)) return;
    if (array->func_libera != nullptr)
        arr_BorrarEstructuraConTipo(array->arrPuntero, posicion, array->func_libera);
    else
        arr_BorrarPuntero(array->arrPuntero, posicion);
}

void apunorde_nousar_quita(apunorde_t *array, ULong posicion) {
    if (con_items(array)) arr_BorrarPuntero(array->arrPuntero, posicion);
}

void apunorde_nousar_inserta_original(apunorde_t *array, apunorde_item_t *item, ULong *posicion) {
    const ULong insertado = valido(array) && cabe_uno_mas(array) ? inserta(array, item) : VELDO_ULONG_MAX;
    if (posicion != nullptr) *posicion = insertado;
}

ULong apunorde_nousar_inserta_copia(apunorde_t *array, const apunorde_item_t *item) {
    if (!valido(array) || !VERIFICA_NO_NULO(array->func_copia) || !cabe_uno_mas(array)) return VELDO_ULONG_MAX;
    return inserta(array, array->func_copia(item));
}

ULong apunorde_nousar_dame_posicion_insercion(const apunorde_t *array, const apunorde_item_t *item) {
    return valido(array) ? arrcomun::posicion_insercion(por_orden(array, item)) : 0;
}

booleano_t apunorde_nousar_existe_elemento(const apunorde_t *array, const apunorde_item_t *item, ULong *posicion) {
    if (!valido(array)) return sin_resultado(posicion);
    return existe_en(por_orden(array, item), FALSO, posicion);
}

ULong apunorde_nousar_busca(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca) {
    ULong posicion;
    existe_clave(array, clave, func_busca, FALSO, &posicion, AQUI);
    return posicion;
}

booleano_t apunorde_nousar_existe(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca,
                                  ULong *posicion) {
    return existe_clave(array, clave, func_busca, FALSO, posicion, AQUI);
}

booleano_t apunorde_nousar_existe_alguno(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca,
                                         ULong *posicion) {
    return existe_clave(array, clave, func_busca, CIERTO, posicion, AQUI);
}

apunorde_item_t *apunorde_nousar_dame(const apunorde_t *array, const void *clave, apunorde_fnc_busca func_busca) {
    if (!valido(array) || !hay_busca(func_busca)) return nullptr;
    ULong pos;
    existe_en({array->arrPuntero, func_busca, clave}, FALSO, &pos);
    if (!VERIFICA_TEXTO(pos != VELDO_ULONG_MAX, "pos != ULONG_MAX")) return nullptr;
    return arr_GetPunteroConTipo(array->arrPuntero, pos);
}

booleano_t apunorde_nousar_iguales(const apunorde_t *array1, const apunorde_t *array2) {
    // Both are checked, whatever the first gives. The items are compared
    // with the first array's order, whatever the second has; without it
    // only the counts can be told apart.
    const bool items1 = con_items(array1);
    const bool items2 = con_items(array2);
    if (!items1 || !items2) return FALSO;
    const bool hay_orden = VERIFICA_NO_NULO(array1->func_compara);
    VERIFICA(array1->func_compara == array2->func_compara);
    const ULong num_elems = arr_NumElemsPuntero(array1->arrPuntero);
    if (arr_NumElemsPuntero(array2->arrPuntero) != num_elems) return FALSO;
    if (num_elems != 0 && !hay_orden) return FALSO;
    for (ULong pos = 0; pos < num_elems; ++pos) {
        const apunorde_item_t *item1 = arr_GetPunteroConTipo(array1->arrPuntero, pos);
        const apunorde_item_t *item2 = arr_GetPunteroConTipo(array2->arrPuntero, pos);
        const comparac_t comp = array1->func_compara(item1, item2);
        if (comp == comparac_PRIMERO_MENOR || comp == comparac_PRIMERO_MAYOR) return FALSO;
    }
    return CIERTO;
}

arr_puntero_t *apunorde_nousar_dame_array(const apunorde_t *array) {
    return array != nullptr ? array->arrPuntero : nullptr;
}

ULong apunorde_debug_array(const apunorde_t *array) {
    return con_items(array) ? debugarr_elems(array->arrPuntero) : VELDO_ULONG_MAX;
}
