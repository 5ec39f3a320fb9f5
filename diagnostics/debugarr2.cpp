// SPDX-License-Identifier: MIT
// The element-count publishers. Every family's publisher is the same body,
// given the family's count operation and its two messages.
#include "debugarr2.h"

#include <atomic>

#include "debugarr2_interno.h"
#include "plataforma_debugarr2.h"
#include "verifica.h"

namespace {

using plataforma_debugarr2::Bloque;
using plataforma_debugarr2::escribe_depurador;

// What a family's messages say.
struct Familia {
    const char *nulo;        // the handle is null
    const char *no_valido;   // the count failed
};

constexpr Familia kAcadorde{"\r\nArray acadorde es NULL.\r\n", "\r\nArray acadorde no v\xE1lido.\r\n"};
constexpr Familia kAcadordeu{"\r\nArray acadordeu es NULL.\r\n", "\r\nArray acadordeu no v\xE1lido.\r\n"};
constexpr Familia kApunorde{"\r\nArray apunorde es NULL.\r\n", "\r\nArray apunorde no v\xE1lido.\r\n"};

// The block of this process, opened by the first publication that succeeds
// and kept for the life of the process.
std::atomic<Bloque *> bloque_del_proceso{nullptr};

// Relaxed atomic stores: each is the plain store that it compiles to, but
// publications from several threads at once are then no data race, only
// one overwriting another.
void escribe_palabras(ULong *vista, ULong cuenta) {
    std::atomic_ref<ULong>(vista[0]).store(cuenta, std::memory_order_relaxed);
    std::atomic_ref<ULong>(vista[1]).store(0, std::memory_order_relaxed);
    std::atomic_ref<ULong>(vista[2]).store(0, std::memory_order_relaxed);
}

// The cached block, or the one this call opens (and resets). Two first
// publications at once may both open it; the first to cache its own keeps
// it, and the other closes what it opened and uses that one, so nothing is
// leaked and the cache always holds one whole pair.
Bloque *bloque() {
    Bloque *cacheado = bloque_del_proceso.load(std::memory_order_acquire);
    if (cacheado != nullptr) return cacheado;
    Bloque abierto;
    if (!plataforma_debugarr2::abre_bloque(plataforma_debugarr2::kNombreBloque, &abierto)) return nullptr;
    escribe_palabras(abierto.vista, VELDO_ULONG_MAX);
    auto *nuevo = reserva_registro<Bloque>();
    *nuevo = abierto;
    if (bloque_del_proceso.compare_exchange_strong(cacheado, nuevo, std::memory_order_acq_rel,
                                                   std::memory_order_acquire))
        return nuevo;
    plataforma_debugarr2::cierra_bloque(abierto);
    libera_registro(&nuevo);
    return cacheado;
}

void publica(ULong cuenta) {
    Bloque *b = bloque();
    if (b != nullptr) {
        escribe_palabras(b->vista, cuenta);
        return;
    }
    // The cache stays empty: the next publication tries again.
    escribe_depurador("\r\n(debugarr2) Error en memoria compartida '");
    escribe_depurador(plataforma_debugarr2::kNombreBloque);
    escribe_depurador("'.\r\n");
}

void serializa_num_elems(const void *contenedor, ULong (*cuenta)(const void *), const Familia &familia) {
    if (contenedor == nullptr) {
        escribe_depurador(familia.nulo);
        return;
    }
    const ULong n = plataforma_debugarr2::cuenta_protegida(cuenta, contenedor);
    publica(n);
    if (n == VELDO_ULONG_MAX) escribe_depurador(familia.no_valido);
}

// A family's count operation in the form the guard calls.
template <class H, ULong (*Cuenta)(const H *)>
ULong cuenta_de(const void *contenedor) {
    return Cuenta(static_cast<const H *>(contenedor));
}

// The publisher of the family whose handles are H, counted with Cuenta.
template <class H, ULong (*Cuenta)(const H *)>
void serializa(const H *contenedor, const Familia &familia) {
    serializa_num_elems(contenedor, cuenta_de<H, Cuenta>, familia);
}

}  // namespace

void debugarr2_serializa_num_elems_acadorde(const acadorde_t *array) {
    serializa<acadorde_t, acadorde_numelems>(array, kAcadorde);
}

void debugarr2_serializa_num_elems_acadorde_u(const acadordeu_t *array) {
    serializa<acadordeu_t, acadordeu_numelems>(array, kAcadordeu);
}

void debugarr2_serializa_num_elems_apunorde(const apunorde_t *array) {
    serializa<apunorde_t, apunorde_nousar_numelems>(array, kApunorde);
}

void debugarr2_olvida_bloque() {
    Bloque *b = bloque_del_proceso.exchange(nullptr, std::memory_order_acq_rel);
    if (b == nullptr) return;
    plataforma_debugarr2::cierra_bloque(*b);
    libera_registro(&b);
}
