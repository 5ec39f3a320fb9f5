// SPDX-License-Identifier: MIT
#include "vornmem.h"

#include <cstddef>
#include <cstring>

#include "memoria.h"
#include "voassert.h"

namespace {

constexpr const char *kFuente = "vornmem (VORNTOOLS.DLL)";
constexpr ULong kMarca = 0x564D454Du;

// Every block starts with its size and a mark, padded so that what follows
// keeps the alignment malloc gives.
struct alignas(std::max_align_t) Cabecera {
    ULong tamanyo;
    ULong marca;
};

Cabecera *cabecera_de(void *bloque) { return static_cast<Cabecera *>(bloque) - 1; }

}  // namespace

extern "C" {

void *vornspy_nousar_malloc(ULong tamanyo) {
    auto *cabecera = static_cast<Cabecera *>(memoria::reserva(sizeof(Cabecera) + tamanyo));
    cabecera->tamanyo = tamanyo;
    cabecera->marca = kMarca;
    return cabecera + 1;
}

void vornspy_nousar_free_pp(void **puntero, ULong tamanyo) {
    if (puntero == nullptr) {
        error_interno("(puntero) != NULL", kFuente, __LINE__, 0);
        return;
    }
    if (*puntero == nullptr) return;
    Cabecera *cabecera = cabecera_de(*puntero);
    if (cabecera->marca != kMarca) {
        // Not a block of ours: leaking it is safer than freeing it.
        error_interno("cabecera->marca == MARCA_VORNMEM", kFuente, __LINE__, 0);
        *puntero = nullptr;
        return;
    }
    if (cabecera->tamanyo != tamanyo) error_interno("cabecera->tamanyo == tamanyo", kFuente, __LINE__, 0);
    cabecera->marca = 0;
    memoria::libera(cabecera);
    *puntero = nullptr;
}

void *vornspy_nousar_asigna_doble_puntero(void **puntero) {
    if (puntero == nullptr) {
        error_interno("(puntero) != NULL", kFuente, __LINE__, 0);
        return nullptr;
    }
    void *valor = *puntero;
    *puntero = nullptr;
    return valor;
}

void *vornspy_nousar_asigna_doble_puntero_no_null(void **puntero) {
    if (puntero != nullptr && *puntero == nullptr) error_interno("(*puntero) != NULL", kFuente, __LINE__, 0);
    return vornspy_nousar_asigna_doble_puntero(puntero);
}

}  // extern "C"
