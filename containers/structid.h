/* SPDX-License-Identifier: MIT */
// structid: the element record of the id-keyed pointer array: one caller
// element, held as an opaque pointer, under a 32-bit id. The record never
// looks inside its element; whatever concerns the element is done by a
// callback that the container passes in. Internal to the library.
//
// Checks report with the source tag "structid (VELDO.DLL)". After a report
// an operation does not dereference the null value nor call the null
// callback: it returns null, FALSO or writes nothing.
#pragma once

#include <cstdint>

#include "apunorid.h"
#include "arrcomun.h"
#include "vecbase_vista.h"
#include "verifica.h"
#include "vtipos.h"

struct structid_t {
    ULong id;
    void *puntero;  // the element, owned; never null in a valid record
};

namespace structid {

inline constexpr const char *kFuente = "structid (VELDO.DLL)";

// Record not null, then element not null.
inline bool valida(const structid_t *structid, Donde donde = AQUI) {
    // The analyser loses that the first check, false for a null record,
    // cuts the second short.
    return VERIFICA_NO_NULO_EN(structid, donde) &&
           VERIFICA_NO_NULO_EN(structid->puntero, donde);  // NOLINT(clang-analyzer-core.NullDereference)
}

// The element, which the record keeps.
inline void *puntero(const structid_t *structid) { return valida(structid) ? structid->puntero : nullptr; }

// The comparisons by id, record first. The bodies are here so that a
// search over records read in place compares without a call per probe; the
// callback forms below run the same code. A comparison that cannot be made
// (a null record or id address, reported) answers comparac_PRIMERO_MENOR.
inline comparac_t compara(const structid_t *structid1, const structid_t *structid2) {
    valida(structid1);
    valida(structid2);
    if (structid1 == nullptr || structid2 == nullptr) return comparac_PRIMERO_MENOR;
    return arrcomun::compara_ulong(structid1->id, structid2->id);
}

inline comparac_t compara_con_id(const structid_t *structid, const ULong *id) {
    valida(structid);
    const bool hay_id = VERIFICA_NO_NULO(id);
    if (structid == nullptr || !hay_id) return comparac_PRIMERO_MENOR;
    return arrcomun::compara_ulong(structid->id, *id);
}

// A pointer array of records in ascending id order, read in place, searched
// for an id or for where a new record goes. The caller has
// checked that the array exists.
struct RegistrosPorId {
    const arr_puntero_t *arr;
    ULong id;

    ULong num() const { return arr->num; }
    const structid_t *get(ULong pos) const { return static_cast<const structid_t *>(arr->elems[pos]); }
    comparac_t compara(const structid_t *elemento) const { return compara_con_id(elemento, &id); }
};

struct RegistrosPorRegistro {
    const arr_puntero_t *arr;
    const structid_t *registro;

    ULong num() const { return arr->num; }
    const structid_t *get(ULong pos) const { return static_cast<const structid_t *>(arr->elems[pos]); }
    comparac_t compara(const structid_t *elemento) const { return structid::compara(elemento, registro); }
};

}  // namespace structid

// A new record that takes the element over from *elemento (the variable is
// cleared); a null element is reported.
structid_t *structid_crea(ULong id, void **elemento);
// The same, leaving the caller's variable alone.
structid_t *structid_crea_por_valor(ULong id, void *elemento);

// The id plus one, in 32-bit arithmetic (0xFFFFFFFF gives 0).
ULong structid_id_siguiente(const structid_t *structid);

// The comparisons in the callback shape of arrcomun_busca and
// arrcomun_dame_posicion_insercion: record against record, and record
// against the id at the key's address.
comparac_t structid_compara(const void *structid1, const void *structid2);
comparac_t structid_compara_con_id(const void *structid, const void *id);

// A new record with the same id and a copy of the element.
structid_t *structid_copia(const structid_t *structid, apunorid_fnc_copia fncptr_copia);

// Frees the element through fncptr_destruye, then the record, and clears
// *structid.
void structid_destruye(structid_t **structid, apunorid_fnc_destruye fncptr_destruye);

// Frees a record whose element creation refused (a null one), and clears
// *structid; there is no element to free.
void structid_libera_sin_elemento(structid_t **structid);

// Same id and elements that fncptr_iguales calls equal; the callback is
// not called for different ids.
booleano_t structid_iguales(const structid_t *structid1, const structid_t *structid2,
                            apunorid_fnc_iguales fncptr_iguales);

// One record on the caller's stream: version 0, the id, the element.
void structid_graba(const structid_t *structid, void *flujo, vtipos_fnc_graba fncptr_graba,
                    vtipos_fnc_graba_uchar fncptr_graba_uchar, vtipos_fnc_graba_ulong fncptr_graba_ulong);
// Null when a callback is missing; otherwise a record (whose element may be
// null, reported, when fncptr_lee gave none).
structid_t *structid_lee(void *flujo, vtipos_fnc_lee fncptr_lee, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                         vtipos_fnc_lee_ulong fncptr_lee_ulong);
