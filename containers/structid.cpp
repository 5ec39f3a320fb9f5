// SPDX-License-Identifier: MIT
#include "structid.h"

using structid::kFuente;
using structid::valida;

// Keeps one caller element, as an opaque pointer, beside a 32-bit id in a record of its own. Every
// new record, whether by value, copied or read from a stream, is built here, so the element check
// sits in one place. That check only reports: a record with a null element is still returned, and
// its holder must release it. The other functions compare records by id alone, or pass the element
// to callbacks that know its type.
structid_t *structid_crea(ULong id, void **elemento) {
    auto *structid = reserva_registro<structid_t>();
    structid->id = id;
    structid->puntero = vornspy_nousar_asigna_doble_puntero(elemento);
    valida(structid);
    return structid;
}

structid_t *structid_crea_por_valor(ULong id, void *elemento) {
    // The take-over clears the variable it is given, so it gets this local one.
    void *propio = elemento;
    return structid_crea(id, &propio);
}

ULong structid_id_siguiente(const structid_t *structid) {
    // A result of 0 means either a reported invalid record or an id that wrapped.
    return valida(structid) ? static_cast<ULong>(structid->id + 1u) : 0;
}

comparac_t structid_compara(const void *structid1, const void *structid2) {
    return structid::compara(static_cast<const structid_t *>(structid1), static_cast<const structid_t *>(structid2));
}

comparac_t structid_compara_con_id(const void *structid, const void *id) {
    return structid::compara_con_id(static_cast<const structid_t *>(structid), static_cast<const ULong *>(id));
}

structid_t *structid_copia(const structid_t *structid, apunorid_fnc_copia fncptr_copia) {
    if (!VERIFICA_NO_NULO(structid) || !VERIFICA_NO_NULO(fncptr_copia)) return nullptr;
    void *copia = fncptr_copia(structid->puntero);
    // If the callback returned null, this reports it and still yields a record, with a null
    // element.
    return structid_crea(structid->id, &copia);
}

void structid_destruye(structid_t **structid, apunorid_fnc_destruye fncptr_destruye) {
    if (!VERIFICA_NO_NULO(structid)) return;
    // Only reports; a record whose element is null goes on to be freed below.
    valida(*structid);
    if (*structid == nullptr) return;
    // Without the callback the element cannot be freed; the record still is.
    if (VERIFICA_NO_NULO(fncptr_destruye) && (*structid)->puntero != nullptr) fncptr_destruye(&(*structid)->puntero);
    libera_registro(structid);
}

void structid_libera_sin_elemento(structid_t **structid) { libera_registro(structid); }

booleano_t structid_iguales(const structid_t *structid1, const structid_t *structid2,
                            apunorid_fnc_iguales fncptr_iguales) {
    // Both are checked before any return, so that two invalid records give two reports.
    const bool valido1 = valida(structid1);
    const bool valido2 = valida(structid2);
    if (!VERIFICA_NO_NULO(fncptr_iguales) || !valido1 || !valido2) return FALSO;
    if (structid1->id != structid2->id) return FALSO;
    return fncptr_iguales(structid1->puntero, structid2->puntero) != FALSO ? CIERTO : FALSO;
}

void structid_graba(const structid_t *structid, void *flujo, vtipos_fnc_graba fncptr_graba,
                    vtipos_fnc_graba_uchar fncptr_graba_uchar, vtipos_fnc_graba_ulong fncptr_graba_ulong) {
    if (!valida(structid)) return;
    const bool hay_graba = VERIFICA_NO_NULO(fncptr_graba);
    const bool hay_uchar = VERIFICA_NO_NULO(fncptr_graba_uchar);
    const bool hay_ulong = VERIFICA_NO_NULO(fncptr_graba_ulong);
    if (!(hay_graba && hay_uchar && hay_ulong)) return;
    // structid_lee reads in this same order: version byte, id, element.
    fncptr_graba_uchar(0, flujo);
    fncptr_graba_ulong(structid->id, flujo);
    fncptr_graba(structid->puntero, flujo);
}

structid_t *structid_lee(void *flujo, vtipos_fnc_lee fncptr_lee, vtipos_fnc_lee_uchar fncptr_lee_uchar,
                         vtipos_fnc_lee_ulong fncptr_lee_ulong) {
    const bool hay_lee = VERIFICA_NO_NULO(fncptr_lee);
    const bool hay_uchar = VERIFICA_NO_NULO(fncptr_lee_uchar);
    const bool hay_ulong = VERIFICA_NO_NULO(fncptr_lee_ulong);
    if (!(hay_lee && hay_uchar && hay_ulong)) return nullptr;
    // A record of another version is reported and read as version 0.
    const uint8_t version = fncptr_lee_uchar(flujo);
    VERIFICA(version == 0);
    // Separate statements fix the reading order, which call arguments would leave unspecified.
    const ULong id = fncptr_lee_ulong(flujo);
    void *elemento = fncptr_lee(flujo);
    return structid_crea(id, &elemento);
}
