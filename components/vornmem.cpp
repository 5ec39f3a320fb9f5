// SPDX-License-Identifier: MIT
// Small blocks come from slabs, large ones from malloc with a header.
//
// The library allocates one small record per element of an id-keyed
// pointer array (16 bytes), so a header of its own on top of malloc's would
// triple what each costs. Blocks of up to kMaximoLosa bytes are therefore
// slots in slabs of blocks of that exact size: no header, no malloc
// overhead, a bit per slot saying whether it is in use. A slab that empties
// goes back to malloc at once, so that the heap in use follows what is
// allocated.
//
// Freeing still tells a foreign or wrongly sized block from its own: the
// slabs are kept in address order, so a pointer inside one is found without
// reading memory around it; it must then be the start of a slot in use, and
// the slab knows the size its blocks were asked with. A pointer outside every
// slab is a large block or a foreign one, told apart by the header's mark.
// One lock guards the slabs; reports are made after it is released, so that
// a report handler may allocate and free.
#include "vornmem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#include "memoria.h"
#include "voassert.h"

// Under AddressSanitizer the slots that are not in use, and the bytes of a
// slot past the size asked for, are poisoned, so that reading a freed
// record or past the end of one is caught as it would be in a block of
// its own.
#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(direccion, bytes) ((void)(direccion), (void)(bytes))
#define ASAN_UNPOISON_MEMORY_REGION(direccion, bytes) ((void)(direccion), (void)(bytes))
#endif

namespace {

constexpr const char *kFuente = "vornmem (VORNTOOLS.DLL)";
constexpr ULong kMarca = 0x564D454Du;
constexpr std::size_t kAlineacion = alignof(std::max_align_t);

// Every large block starts with its size and a mark, padded so that what
// follows keeps the alignment malloc gives.
struct alignas(std::max_align_t) Cabecera {
    // Kept as asked for, without the header: with a 16-byte header, a request for 40 reserves 56
    // and stores 40.
    ULong tamanyo;
    ULong marca;
};

Cabecera *cabecera_de(void *bloque) { return static_cast<Cabecera *>(bloque) - 1; }

// --- Slabs -------------------------------------------------------------------

constexpr ULong kMaximoLosa = 64;
// A size's first slab holds few slots, so that a size used once costs
// little; each new one holds as many as the size has in use, up to a
// ceiling that keeps the slabs below malloc's mapping threshold.
constexpr ULong kRanurasMinimas = 32;
constexpr ULong kRanurasMaximas = 4096;
constexpr ULong kNinguna = 0xFFFFFFFFu;

// A slab: this header, the in-use bits, then the slots, each `zancada`
// bytes (the size rounded up to the alignment). A free slot that has been
// used holds the index of the next one in its first four bytes.
struct alignas(std::max_align_t) Losa {
    Losa *anterior, *siguiente;  // among the size's slabs with a free slot
    ULong tamanyo;               // the size its blocks were asked with
    ULong zancada;
    ULong capacidad;  // slots
    ULong en_uso;
    ULong libre;   // first freed slot, or kNinguna
    ULong nuevas;  // slots from here on have never been used
    std::byte *ranuras;

    uint64_t *bits() { return reinterpret_cast<uint64_t *>(this + 1); }
    std::byte *ranura(ULong i) { return &ranuras[static_cast<std::size_t>(i) * zancada]; }
    std::byte *fin() { return ranura(capacidad); }
    bool usada(ULong i) { return (bits()[i / 64] >> (i % 64) & 1u) != 0; }
    void marca(ULong i, bool usada) {
        const uint64_t bit = uint64_t{1} << (i % 64);
        bits()[i / 64] = usada ? bits()[i / 64] | bit : bits()[i / 64] & ~bit;
    }
};

struct Clase {
    Losa *con_libres = nullptr;  // the slabs with a free slot
    ULong en_uso = 0;            // slots in use over all its slabs
};

std::mutex cerrojo;
Clase clases[kMaximoLosa + 1];
// Every slab, in ascending address order, so that freeing finds a block's
// slab by a binary search.
Losa **losas = nullptr;
std::size_t num_losas = 0, capacidad_losas = 0;

std::size_t redondea(std::size_t bytes) { return (bytes + kAlineacion - 1) / kAlineacion * kAlineacion; }

void enlaza(Clase &clase, Losa *losa) {
    losa->anterior = nullptr;
    losa->siguiente = clase.con_libres;
    if (clase.con_libres != nullptr) clase.con_libres->anterior = losa;
    clase.con_libres = losa;
}

void desenlaza(Clase &clase, Losa *losa) {
    if (losa->anterior != nullptr)
        losa->anterior->siguiente = losa->siguiente;
    else
        clase.con_libres = losa->siguiente;
    if (losa->siguiente != nullptr) losa->siguiente->anterior = losa->anterior;
}

Losa **posicion_de(const void *direccion) {
    return std::upper_bound(losas, losas + num_losas, direccion,
                            [](const void *d, const Losa *l) { return std::less<const void *>()(d, l); });
}

Losa *nueva_losa(ULong tamanyo) {
    Clase &clase = clases[tamanyo];
    const ULong capacidad = std::clamp(clase.en_uso, kRanurasMinimas, kRanurasMaximas);
    const ULong zancada = static_cast<ULong>(redondea(tamanyo));
    const std::size_t bits = redondea((capacidad + 63) / 64 * sizeof(uint64_t));
    auto *losa = new (memoria::reserva(sizeof(Losa) + bits + std::size_t{capacidad} * zancada))
        Losa{nullptr, nullptr, tamanyo, zancada, capacidad, 0, kNinguna, 0, nullptr};
    std::memset(losa->bits(), 0, bits);
    losa->ranuras = reinterpret_cast<std::byte *>(losa->bits()) + bits;
    ASAN_POISON_MEMORY_REGION(losa->ranuras, std::size_t{capacidad} * zancada);
    if (num_losas == capacidad_losas) {
        capacidad_losas = capacidad_losas != 0 ? 2 * capacidad_losas : 16;
        // The entries are pointers, whatever they point at.
        losas = static_cast<Losa **>(memoria::rereserva(losas, capacidad_losas * sizeof(void *)));
    }
    Losa **sitio = posicion_de(losa);
    std::copy_backward(sitio, losas + num_losas, losas + num_losas + 1);
    *sitio = losa;
    ++num_losas;
    enlaza(clase, losa);
    return losa;
}

void *reserva_en_losa(ULong tamanyo) {
    std::lock_guard<std::mutex> guarda(cerrojo);
    Clase &clase = clases[tamanyo];
    Losa *losa = clase.con_libres != nullptr ? clase.con_libres : nueva_losa(tamanyo);
    ULong i = losa->libre;
    if (i != kNinguna) {
        ASAN_UNPOISON_MEMORY_REGION(losa->ranura(i), sizeof(ULong));
        std::memcpy(&losa->libre, losa->ranura(i), sizeof(ULong));
        ASAN_POISON_MEMORY_REGION(losa->ranura(i), sizeof(ULong));
    } else {
        i = losa->nuevas++;
    }
    ASAN_UNPOISON_MEMORY_REGION(losa->ranura(i), tamanyo);
    losa->marca(i, true);
    ++clase.en_uso;
    if (++losa->en_uso == losa->capacidad) desenlaza(clase, losa);
    return losa->ranura(i);
}

// What freeing a pointer inside the slabs' range found.
enum class Liberado { fuera, ajeno, otro_tamanyo, bien };

Liberado libera_en_losa(void *bloque, ULong tamanyo) {
    std::lock_guard<std::mutex> guarda(cerrojo);
    Losa **sitio = posicion_de(bloque);
    if (sitio == losas) return Liberado::fuera;
    Losa *losa = sitio[-1];
    auto *byte = static_cast<std::byte *>(bloque);
    if (!std::less<const void *>()(byte, losa->fin())) return Liberado::fuera;
    // Inside a slab but not a slot in use: its header, the middle of a
    // slot, or a block already freed.
    if (std::less<const void *>()(byte, losa->ranuras)) return Liberado::ajeno;
    const auto desplazamiento = static_cast<std::size_t>(byte - losa->ranuras);
    const auto i = static_cast<ULong>(desplazamiento / losa->zancada);
    if (desplazamiento % losa->zancada != 0 || !losa->usada(i)) return Liberado::ajeno;

    const Liberado resultado = losa->tamanyo == tamanyo ? Liberado::bien : Liberado::otro_tamanyo;
    Clase &clase = clases[losa->tamanyo];
    losa->marca(i, false);
    ASAN_POISON_MEMORY_REGION(losa->ranura(i), losa->zancada);
    ASAN_UNPOISON_MEMORY_REGION(losa->ranura(i), sizeof(ULong));
    std::memcpy(losa->ranura(i), &losa->libre, sizeof(ULong));
    ASAN_POISON_MEMORY_REGION(losa->ranura(i), sizeof(ULong));
    losa->libre = i;
    --clase.en_uso;
    if (losa->en_uso-- == losa->capacidad) enlaza(clase, losa);
    if (losa->en_uso == 0) {
        desenlaza(clase, losa);
        std::copy(sitio, losas + num_losas, sitio - 1);
        --num_losas;
        ASAN_UNPOISON_MEMORY_REGION(losa->ranuras, std::size_t{losa->capacidad} * losa->zancada);
        memoria::libera(losa);
    }
    return resultado;
}

}  // namespace

extern "C" {

void *vornspy_nousar_malloc(ULong tamanyo) {
    if (tamanyo != 0 && tamanyo <= kMaximoLosa) return reserva_en_losa(tamanyo);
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
    void *bloque = *puntero;
    *puntero = nullptr;
    switch (libera_en_losa(bloque, tamanyo)) {
    case Liberado::bien:
        return;
    case Liberado::otro_tamanyo:
        error_interno("cabecera->tamanyo == tamanyo", kFuente, __LINE__, 0);
        return;
    case Liberado::ajeno:
        // Not a block of ours, or not one in use: leaking it is safer than
        // freeing it.
        error_interno("cabecera->marca == MARCA_VORNMEM", kFuente, __LINE__, 0);
        return;
    case Liberado::fuera:
        break;
    }
    Cabecera *cabecera = cabecera_de(bloque);
    if (cabecera->marca != kMarca) {
        error_interno("cabecera->marca == MARCA_VORNMEM", kFuente, __LINE__, 0);
        return;
    }
    if (cabecera->tamanyo != tamanyo) error_interno("cabecera->tamanyo == tamanyo", kFuente, __LINE__, 0);
    cabecera->marca = 0;
    memoria::libera(cabecera);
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
