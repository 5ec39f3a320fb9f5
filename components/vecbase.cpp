// SPDX-License-Identifier: MIT
// vecbase: the dynamic arrays.
//
// All five kinds share one implementation: the templates below work on any
// vecbase::Datos<T, K>, and what differs between kinds is told by the
// element's traits (RasgosDe<T>): strings are copied into the array's own
// packed store (Almacen) when stored and their room is given back when they
// are dropped; numbers and pointers are stored as they are. Each exported
// function forwards to one of the templates.
//
// Every check reports through voassert, by the checks that the library
// beside vecbase makes (verifica.h), and the operation then does the safe
// thing: a bad handle or position reads 0, 0.0 or null and changes nothing,
// and a string that would take the array's strings past their total
// (kTotalCadenasMaximo) is refused.
#include "vecbase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "cadenas.h"
#include "memoria.h"
#include "plataforma.h"
#include "vecbase_vista.h"
#include "verifica.h"
#include "voassert.h"

namespace vecbase {
namespace {

constexpr const char *kFuente = kFuenteVecbase;

// The room that CreaPunteroConTipoEx reserves in advance is a hint; it is
// capped so that a wild value cannot take all memory before any use.
constexpr ULong kReservaMaxima = 1u << 20;

// ---------------------------------------------------------------------------
// Strings.

template <class C>
std::size_t longitud(const C *cadena) {
    std::size_t n = 0;
    while (cadena[n] != C{}) ++n;
    return n;
}

template <class C>
C *duplica(const C *cadena) {
    return cadenas::copia(cadena, longitud(cadena));
}

// The empty string that every empty element of a string array points at:
// it takes no room, and it is never freed.
template <class C>
C *vacia() {
    static C kVacia[1] = {C{}};
    return kVacia;
}

}  // namespace

// A string array's store. Strings are packed into chunks that never move,
// with no header of their own, so that a stored string keeps its address
// until it is removed. A chunk is cut into granules of kGranulo bytes, with
// a map of one bit per granule telling the used ones. A string takes the
// fewest granules that hold it and its terminator; the granules of a
// removed string join the free ones beside them, so that a later string of
// any size can use them. A chunk whose granules are all free goes back to
// the allocator at once, and the store itself when it holds no string. Strings too long for a chunk get a
// block of their own, and the empty string none (vacia()). What the store
// holds is counted in the array's Cuentas.
//
// New strings go to one chunk, the one being filled, until it has no room
// for the next; then to a chunk that removals have left at least half free,
// or else to a new one. A chunk with less free room takes none: strings
// stored together then leave it together, and it goes back whole, instead
// of being kept by a few new strings put in its gaps.
struct Trozo {
    std::uint32_t granulos;  // a multiple of 64; the map's words and the granules follow
    std::uint32_t libres;
    std::uint32_t cursor;  // where the next search for room begins: after the string stored last
    std::uint32_t en_acogedores;
    Trozo *anterior;  // in the list of chunks at least half free, while in it
    Trozo *siguiente;
};

template <class C>
struct Almacen {
    Trozo **trozos;  // in address order, so that a string's chunk is found by a binary search
    std::uint32_t num_trozos;
    std::uint32_t cap_trozos;
    Trozo *actual;       // the chunk being filled, or null
    Trozo *acogedores;   // chunks at least half free, most recent first
    std::uint64_t granulos;  // in all chunks, which sizes the next one
    std::size_t propias;     // strings held in blocks of their own
};

namespace {

// Two bytes: a wide string takes its own bytes, a narrow one at most one
// more, and the map one sixteenth beside them.
constexpr std::uint32_t kGranulo = 2;
// The longest string packed into a chunk, in units with its terminator.
constexpr std::size_t kMaximo = 64;
// A chunk's granules grow with the store, from 256 bytes to 32 KiB: a small
// array takes little, a large one few blocks, and an emptied chunk that one
// remaining string keeps alive stays small.
constexpr std::uint32_t kTrozoMinimo = 256 / kGranulo;
constexpr std::uint32_t kTrozoMaximo = 32768 / kGranulo;
constexpr std::uint32_t kNinguno = UINT32_MAX;

std::uint64_t *mapa_de(Trozo *t) { return reinterpret_cast<std::uint64_t *>(t + 1); }
unsigned char *datos_de(Trozo *t) { return reinterpret_cast<unsigned char *>(mapa_de(t) + t->granulos / 64); }
std::size_t bytes_de_trozo(std::uint32_t granulos) {
    return sizeof(Trozo) + granulos / 8 + static_cast<std::size_t>(granulos) * kGranulo;
}

// The first granule in [desde, hasta) whose bit says `usado`; hasta if none.
std::uint32_t primero_que(const std::uint64_t *mapa, std::uint32_t desde, std::uint32_t hasta, bool usado) {
    for (std::uint32_t i = desde; i < hasta; i = (i | 63u) + 1) {
        std::uint64_t palabra = usado ? mapa[i / 64] : ~mapa[i / 64];
        palabra &= ~std::uint64_t{0} << (i % 64);
        if (palabra != 0) return std::min(hasta, (i & ~63u) + static_cast<std::uint32_t>(std::countr_zero(palabra)));
    }
    return hasta;
}

// The first run of n free granules of a chunk that begins in [desde,
// limite); kNinguno if none.
std::uint32_t busca_sitio(const std::uint64_t *mapa, std::uint32_t granulos, std::uint32_t desde, std::uint32_t limite,
                          std::uint32_t n) {
    std::uint32_t p = primero_que(mapa, desde, granulos, false);
    while (p < limite && p + n <= granulos) {
        const std::uint32_t usado = primero_que(mapa, p, p + n, true);
        if (usado == p + n) return p;
        p = primero_que(mapa, usado, granulos, false);
    }
    return kNinguno;
}

// Marks granules [p, p + n) used, or free.
void marca(std::uint64_t *mapa, std::uint32_t p, std::uint32_t n, bool usado) {
    while (n != 0) {
        const std::uint32_t bit = p % 64;
        const std::uint32_t k = std::min(n, 64 - bit);
        const std::uint64_t mascara = (k == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1) << bit;
        if (usado)
            mapa[p / 64] |= mascara;
        else
            mapa[p / 64] &= ~mascara;
        p += k;
        n -= k;
    }
}

// n granules in one piece in t, now used; null when t has no such room.
unsigned char *toma_en(Trozo *t, std::uint32_t n) {
    if (t->libres < n) return nullptr;
    std::uint64_t *mapa = mapa_de(t);
    std::uint32_t p = busca_sitio(mapa, t->granulos, t->cursor, t->granulos, n);
    if (p == kNinguno) p = busca_sitio(mapa, t->granulos, 0, t->cursor, n);
    if (p == kNinguno) return nullptr;
    marca(mapa, p, n, true);
    t->libres -= n;
    t->cursor = p + n;
    return datos_de(t) + static_cast<std::size_t>(p) * kGranulo;
}

std::size_t bytes_de_indice(std::uint32_t cap) {
    return cap * sizeof(Trozo *);  // NOLINT(bugprone-sizeof-expression): the index holds pointers to chunks
}

template <class C>
void pon_indice(Almacen<C> &a, Cuentas &cuentas, std::uint32_t cap) {
    cuentas.reservados -= bytes_de_indice(a.cap_trozos);
    a.trozos = static_cast<Trozo **>(memoria::rereserva(a.trozos, bytes_de_indice(cap)));
    a.cap_trozos = cap;
    cuentas.reservados += bytes_de_indice(cap);
}

// The place in the index of the chunk that holds `direccion`, or that would
// come after it.
template <class C>
std::uint32_t lugar(const Almacen<C> &a, const void *direccion) {
    const auto dir = reinterpret_cast<std::uintptr_t>(direccion);
    const auto *fin = std::upper_bound(a.trozos, a.trozos + a.num_trozos, dir, [](std::uintptr_t d, const Trozo *t) {
        return d < reinterpret_cast<std::uintptr_t>(t);
    });
    return static_cast<std::uint32_t>(fin - a.trozos);
}

bool acoge(const Trozo *t) { return t->libres >= t->granulos / 2; }

template <class C>
void sigue_acogiendo(Almacen<C> &a, Trozo *t) {
    if (t == nullptr || t == a.actual || t->en_acogedores != 0 || !acoge(t)) return;
    t->en_acogedores = 1;
    t->anterior = nullptr;
    t->siguiente = a.acogedores;
    if (a.acogedores != nullptr) a.acogedores->anterior = t;
    a.acogedores = t;
}

template <class C>
void deja_de_acoger(Almacen<C> &a, Trozo *t) {
    if (t->en_acogedores == 0) return;
    t->en_acogedores = 0;
    (t->anterior != nullptr ? t->anterior->siguiente : a.acogedores) = t->siguiente;
    if (t->siguiente != nullptr) t->siguiente->anterior = t->anterior;
}

// A new chunk, empty, in its place in the index.
template <class C>
Trozo *nuevo_trozo(Almacen<C> &a, Cuentas &cuentas) {
    const std::uint64_t crecido = std::clamp<std::uint64_t>(a.granulos, kTrozoMinimo, kTrozoMaximo);
    const auto granulos = static_cast<std::uint32_t>((crecido + 63) & ~std::uint64_t{63});
    const std::size_t bytes = bytes_de_trozo(granulos);
    auto *t = static_cast<Trozo *>(memoria::reserva(bytes));
    *t = Trozo{granulos, granulos, 0, 0, nullptr, nullptr};
    std::memset(mapa_de(t), 0, granulos / 8);
    a.granulos += granulos;
    cuentas.reservados += bytes;
    if (a.num_trozos == a.cap_trozos) pon_indice(a, cuentas, a.cap_trozos == 0 ? 4 : 2 * a.cap_trozos);
    const std::uint32_t i = lugar(a, t);
    std::copy_backward(a.trozos + i, a.trozos + a.num_trozos, a.trozos + a.num_trozos + 1);
    a.trozos[i] = t;
    ++a.num_trozos;
    return t;
}

template <class C>
void quita_trozo(Almacen<C> &a, Cuentas &cuentas, std::uint32_t i) {
    Trozo *t = a.trozos[i];
    deja_de_acoger(a, t);
    if (a.actual == t) a.actual = nullptr;
    a.granulos -= t->granulos;
    cuentas.reservados -= bytes_de_trozo(t->granulos);
    memoria::libera(t);
    std::copy(a.trozos + i + 1, a.trozos + a.num_trozos, a.trozos + i);
    --a.num_trozos;
    if (a.cap_trozos > 4 && a.num_trozos < a.cap_trozos / 4) pon_indice(a, cuentas, a.cap_trozos / 2);
}

// n granules in one piece: in the chunk being filled, or in one at least
// half free (which is then the one being filled), or else in a new chunk.
// A chunk at least half free without such room leaves the list, until
// another removal there brings it back.
template <class C>
C *reserva_sitio(Almacen<C> &a, Cuentas &cuentas, std::uint32_t n) {
    unsigned char *sitio = a.actual != nullptr ? toma_en(a.actual, n) : nullptr;
    while (sitio == nullptr && a.acogedores != nullptr) {
        Trozo *t = a.acogedores;
        deja_de_acoger(a, t);
        sitio = toma_en(t, n);
        if (sitio != nullptr) {
            Trozo *antes = std::exchange(a.actual, t);
            sigue_acogiendo(a, antes);
        }
    }
    if (sitio == nullptr) {
        Trozo *antes = std::exchange(a.actual, nuevo_trozo(a, cuentas));
        sigue_acogiendo(a, antes);
        sitio = toma_en(a.actual, n);
    }
    return reinterpret_cast<C *>(sitio);
}

template <class C>
void devuelve_sitio(Almacen<C> &a, Cuentas &cuentas, const C *cadena, std::uint32_t n) {
    const std::uint32_t i = lugar(a, cadena) - 1;
    Trozo *t = a.trozos[i];
    const auto desde = reinterpret_cast<std::uintptr_t>(datos_de(t));
    marca(mapa_de(t), static_cast<std::uint32_t>((reinterpret_cast<std::uintptr_t>(cadena) - desde) / kGranulo), n,
          false);
    t->libres += n;
    if (t->libres == t->granulos)
        quita_trozo(a, cuentas, i);
    else
        sigue_acogiendo(a, t);
}

// The granules that a string of n units takes in a chunk; 0 when it is too
// long for one.
template <class C>
std::uint32_t granulos_de(std::size_t n) {
    return n + 1 <= kMaximo ? static_cast<std::uint32_t>(((n + 1) * sizeof(C) + kGranulo - 1) / kGranulo) : 0;
}

template <class C, class A>
void suelta_almacen(A *h, ULong num_elems);

// Stores a copy of cadena in h's store; null, with a report, when the
// array's strings would then pass kTotalCadenasMaximo bytes in all.
template <class C, class A>
C *guarda_cadena(A *h, const C *cadena) {
    const std::size_t n = longitud(cadena);
    if (n == 0) return vacia<C>();
    // The length is bounded before it is multiplied, so that nothing wraps.
    const std::uint64_t total_cadenas = n < kTotalCadenasMaximo / sizeof(C)
                                            ? h->cuentas.vivos + (n + 1) * sizeof(C)
                                            : UINT64_MAX;
    if (!VERIFICA(total_cadenas <= kTotalCadenasMaximo)) return nullptr;
    if (h->almacen == nullptr) {
        h->almacen = new (memoria::reserva(sizeof(Almacen<C>))) Almacen<C>{};
        h->cuentas.reservados += sizeof(Almacen<C>);
    }
    Almacen<C> &a = *h->almacen;
    C *guardada;
    if (const std::uint32_t granulos = granulos_de<C>(n); granulos != 0) {
        guardada = reserva_sitio(a, h->cuentas, granulos);
        std::memcpy(guardada, cadena, n * sizeof(C));
        guardada[n] = C{};
    } else {
        guardada = cadenas::copia(cadena, n);
        ++a.propias;
        h->cuentas.reservados += (n + 1) * sizeof(C);
    }
    h->cuentas.vivos = total_cadenas;
    return guardada;
}

// Gives up a string that h stored.
template <class C, class A>
void suelta_cadena(A *h, C *cadena) {
    const std::size_t n = longitud(cadena);
    if (n == 0) return;
    Almacen<C> &a = *h->almacen;
    const std::size_t bytes = (n + 1) * sizeof(C);
    if (const std::uint32_t granulos = granulos_de<C>(n); granulos != 0) {
        devuelve_sitio(a, h->cuentas, cadena, granulos);
    } else {
        memoria::libera(cadena);
        --a.propias;
        h->cuentas.reservados -= bytes;
    }
    h->cuentas.vivos -= bytes;
    if (h->cuentas.vivos == 0) suelta_almacen<C>(h, 0);
}

// Frees h's whole store at once, when no string in it is held any more but
// the `num_elems` first elements, which are dropped with it.
template <class C, class A>
void suelta_almacen(A *h, ULong num_elems) {
    Almacen<C> *a = std::exchange(h->almacen, nullptr);
    h->cuentas = Cuentas{};
    if (a == nullptr) return;
    for (ULong i = 0; a->propias != 0 && i < num_elems; ++i)
        if (granulos_de<C>(longitud(h->elems[i])) == 0) {
            memoria::libera(h->elems[i]);
            --a->propias;
        }
    for (std::uint32_t i = 0; i < a->num_trozos; ++i) memoria::libera(a->trozos[i]);
    memoria::libera(a->trozos);
    memoria::libera(a);
}

template <class C>
bool iguales_exactas(const C *a, const C *b) {
    std::size_t i = 0;
    while (a[i] == b[i]) {
        if (a[i] == C{}) return true;
        ++i;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Element traits: Entrada is what the interface passes in to be stored,
// guarda() turns it into the element stored in the array h (or refuses it,
// as rechazado() then tells), vacio() is the
// element of a fresh array, suelta() gives up an element that h owns, and
// suelta_todos() the first num_elems elements of h at once, when the array
// is being emptied.

template <class T>
struct RasgosValor {
    using Entrada = T;
    template <class A>
    static T guarda(A *, T valor) {
        return valor;
    }
    static bool rechazado(T) { return false; }
    static T vacio() { return T{}; }
    template <class A>
    static void suelta(A *, T) {}
    template <class A>
    static void suelta_todos(A *, ULong) {}
};

template <class C>
struct RasgosCadena {
    using Entrada = const C *;
    template <class A>
    static C *guarda(A *h, const C *cadena) {
        if (!VERIFICA_TEXTO(cadena != nullptr, "(cadena) != NULL")) return vacio();
        return guarda_cadena(h, cadena);
    }
    // A string that guarda() refused: the array's strings would pass their
    // total.
    static bool rechazado(const C *guardada) { return guardada == nullptr; }
    static C *vacio() { return vacia<C>(); }
    template <class A>
    static void suelta(A *h, C *cadena) {
        suelta_cadena(h, cadena);
    }
    template <class A>
    static void suelta_todos(A *h, ULong num_elems) {
        suelta_almacen<C>(h, num_elems);
    }
};

template <class T>
struct RasgosDe : RasgosValor<T> {};
template <>
struct RasgosDe<char *> : RasgosCadena<char> {};
template <>
struct RasgosDe<wchar16_t *> : RasgosCadena<wchar16_t> {};

// What to do with an element that leaves the array h: one at a time, or
// the first num_elems elements of an array being emptied.
struct SueltaPropio {  // what the kind itself does: free strings, keep the rest
    template <class A, class T>
    void operator()(A *h, T elemento) const {
        RasgosDe<T>::suelta(h, elemento);
    }
    template <class A>
    void todos(A *h, ULong num_elems) const {
        RasgosDe<typename A::Elem>::suelta_todos(h, num_elems);
    }
};
struct NoSuelta {
    void operator()(arr_puntero *, void *) const {}
    void todos(arr_puntero *, ULong) const {}
};
struct SueltaCon {  // the caller's callback, on each non-null element
    arr_fnc_libera libera;
    void operator()(arr_puntero *, void *elemento) const {
        if (libera != nullptr && elemento != nullptr) libera(&elemento);
    }
    void todos(arr_puntero *h, ULong num_elems) const {
        for (ULong i = 0; i < num_elems; ++i) (*this)(h, h->elems[i]);
    }
};

// How Copia makes each element of the new array h.
// A copy's strings total what the source's do, so that none is refused.
struct CopiaPropia {
    template <class A, class T>
    T operator()(A *h, T elemento) const {
        return RasgosDe<T>::guarda(h, elemento);
    }
};
struct CopiaCon {  // the caller's callback, or the pointer itself without one
    arr_fnc_copia copia;
    void *operator()(arr_puntero *, void *elemento) const { return copia != nullptr ? copia(elemento) : elemento; }
};

// ---------------------------------------------------------------------------
// Handles and storage.

// The report texts for a handle argument.
struct Nombres {
    const char *nulo;
    const char *tipo;
};
constexpr Nombres kH{"(h) != NULL", "h->tipo == tipo"};
constexpr Nombres kA{"(a) != NULL", "a->tipo == tipo"};
constexpr Nombres kB{"(b) != NULL", "b->tipo == tipo"};
constexpr Nombres kDestruido{"(*h) != NULL", "(*h)->tipo == tipo"};

// The one handle check: not null and of the expected kind.
template <class A>
bool valido(const A *h, Nombres nombres = kH, Donde donde = AQUI) {
    if (!VERIFICA_TEXTO_EN(h != nullptr, nombres.nulo, donde)) return false;
    return VERIFICA_TEXTO_EN(h->tipo == A::kTipo, nombres.tipo, donde);
}

template <class T>
void mueve(T *destino, const T *origen, std::size_t n) {
    if (n != 0) std::memmove(destino, origen, n * sizeof(T));
}

template <class A>
void pon_capacidad(A *h, ULong cap) {
    using T = typename A::Elem;
    // On a 32-bit platform the size may not fit; asking for the largest
    // block then ends the process through the allocator's own message.
    const std::size_t bytes = static_cast<std::size_t>(cap) <= SIZE_MAX / sizeof(T)
                                  ? static_cast<std::size_t>(cap) * sizeof(T)
                                  : SIZE_MAX;
    h->elems = static_cast<T *>(memoria::rereserva(h->elems, bytes));
    h->cap = cap;
}

// Makes room for one more element: by half as much again while the array
// is small, by a sixteenth once it is large, so that a large array never
// holds more than about 6% unused. A sorted array pays a shift on every
// insertion, beside which the more frequent copies of a large one weigh
// nothing (and the allocator usually moves a large block without copying).
template <class A>
void crece(A *h) {
    constexpr std::uint64_t kGrande = 1024;
    const std::uint64_t actual = h->cap;
    std::uint64_t nueva = actual + (actual < kGrande ? actual / 2 : actual / 16);
    if (nueva < actual + 4) nueva = actual + 4;
    if (nueva > ARR_MAX_ELEMS) nueva = ARR_MAX_ELEMS;
    pon_capacidad(h, static_cast<ULong>(nueva));
}

template <class A>
void libera_elems(A *h) {
    memoria::libera(h->elems);
    h->elems = nullptr;
    h->cap = 0;
}

// A new array of n fresh elements, with room for at least `reserva`.
template <class A>
A *crea(ULong n, ULong reserva = 0) {
    using Rasgos = RasgosDe<typename A::Elem>;
    if (!VERIFICA(n <= ARR_MAX_ELEMS)) n = 0;
    if (reserva > kReservaMaxima) reserva = kReservaMaxima;
    // cppcheck-suppress legacyUninitvar ; placement new of a value-initialized record
    A *h = new (memoria::reserva(sizeof(A))) A{};
    h->tipo = A::kTipo;
    h->num = 0;
    h->cap = 0;
    h->elems = nullptr;
    const ULong cap = n > reserva ? n : reserva;
    if (cap != 0) pon_capacidad(h, cap);
    for (ULong i = 0; i < n; ++i) h->elems[i] = Rasgos::vacio();
    h->num = n;
    return h;
}

template <class A, class Suelta = SueltaPropio>
void destruye(A **h, Suelta suelta = {}) {
    if (!VERIFICA_TEXTO(h != nullptr, "(h) != NULL")) return;
    if (!valido(*h, kDestruido)) return;
    A *arr = std::exchange(*h, nullptr);
    suelta.todos(arr, arr->num);
    libera_elems(arr);
    arr->tipo = Tipo{};  // a stale handle is then no array of any kind
    memoria::libera(arr);
}

template <class A, class Copia = CopiaPropia>
A *copia(const A *h, Copia copia_elem = {}) {
    if (!valido(h)) return nullptr;
    const ULong num_elems = h->num;
    A *nuevo = crea<A>(0, 0);
    if (num_elems != 0) pon_capacidad(nuevo, num_elems);
    for (ULong i = 0; i < num_elems; ++i) nuevo->elems[i] = copia_elem(nuevo, h->elems[i]);
    nuevo->num = num_elems;
    return nuevo;
}

template <class A>
ULong cuenta(const A *h) {
    return valido(h) ? h->num : 0;
}

template <class A>
typename A::Elem get(const A *h, ULong pos) {
    if (!valido(h)) return {};
    const ULong num_elems = h->num;
    if (!VERIFICA(pos < num_elems)) return {};
    return h->elems[pos];
}

template <class A>
typename A::Elem get_copia(const A *h, ULong pos) {
    const auto elemento = get(h, pos);
    return elemento != nullptr ? duplica(elemento) : nullptr;
}

template <class A>
void set(A *h, ULong pos, typename A::Elem valor) {
    if (!valido(h)) return;
    const ULong num_elems = h->num;
    if (!VERIFICA(pos < num_elems)) return;
    h->elems[pos] = valor;
}

// Insertion into a checked handle whose count is num_elems.
template <class A>
void inserta_en(A *h, ULong num_elems, ULong pos, typename RasgosDe<typename A::Elem>::Entrada valor) {
    if (!VERIFICA(pos <= num_elems)) return;
    if (!VERIFICA(num_elems < ARR_MAX_ELEMS)) return;
    // Stored only now, so that a refused insertion leaves no copy behind,
    // and before the array grows, so that a refused one leaves it as it was.
    using Rasgos = RasgosDe<typename A::Elem>;
    const auto elemento = Rasgos::guarda(h, valor);
    if (Rasgos::rechazado(elemento)) return;
    if (num_elems == h->cap) crece(h);
    inserta_con_sitio(h, pos, elemento);
}

template <class A>
void inserta(A *h, ULong pos, typename RasgosDe<typename A::Elem>::Entrada valor) {
    if (valido(h)) inserta_en(h, h->num, pos, valor);
}

template <class A>
void agrega(A *h, typename RasgosDe<typename A::Elem>::Entrada valor) {
    if (!valido(h)) return;
    const ULong num_elems = h->num;
    inserta_en(h, num_elems, num_elems, valor);
}

template <class A, class Suelta = SueltaPropio>
void borra(A *h, ULong pos, Suelta suelta = {}) {
    if (!valido(h)) return;
    const ULong num_elems = h->num;
    if (!VERIFICA(pos < num_elems)) return;
    const auto elemento = h->elems[pos];
    mueve(h->elems + pos, h->elems + pos + 1, num_elems - pos - 1);
    h->num = num_elems - 1;
    suelta(h, elemento);
}

template <class A, class Suelta = SueltaPropio>
void reduce(A *h, ULong n, Suelta suelta = {}) {
    if (!valido(h)) return;
    const ULong num_elems = h->num;
    if (!VERIFICA(n <= num_elems)) return;
    // The array is already short when the dropped elements go.
    h->num = n;
    if (n == 0) {
        suelta.todos(h, num_elems);
        libera_elems(h);
    } else {
        for (ULong i = n; i < num_elems; ++i) suelta(h, h->elems[i]);
    }
}

// Stable bottom-up merge sort. Every pass writes each position of the other
// buffer exactly once, from indices that only the loop bounds control, so
// whatever the comparison answers the elements stay in bounds and none is
// lost or repeated. The right element goes first only when it sorts
// strictly before the left one.
template <class T, class Compara>
void ordena_mezclando(T *datos, std::size_t n, Compara compara) {
    auto *auxiliar = static_cast<T *>(memoria::reserva(n * sizeof(T)));
    T *origen = datos;
    T *destino = auxiliar;
    for (std::size_t ancho = 1; ancho < n; ancho = ancho > n / 2 ? n : 2 * ancho) {
        std::size_t fin = 0;
        for (std::size_t inicio = 0; inicio < n; inicio = fin) {
            const std::size_t medio = inicio + (n - inicio < ancho ? n - inicio : ancho);
            fin = medio + (n - medio < ancho ? n - medio : ancho);
            std::size_t i = inicio;
            std::size_t j = medio;
            std::size_t k = inicio;
            while (i < medio && j < fin) destino[k++] = compara(origen[j], origen[i]) < 0 ? origen[j++] : origen[i++];
            while (i < medio) destino[k++] = origen[i++];
            while (j < fin) destino[k++] = origen[j++];
        }
        std::swap(origen, destino);
    }
    if (origen != datos) mueve(datos, origen, n);
    memoria::libera(auxiliar);
}

template <class A, class Compara>
void ordena(A *h, Compara compara) {
    if (!valido(h)) return;
    if (!VERIFICA_TEXTO(compara != nullptr, "(compara) != NULL")) return;
    const ULong num_elems = h->num;
    if (num_elems < 2) return;
    ordena_mezclando(h->elems, num_elems, compara);
}

template <class A, class Iguales>
booleano_t son_iguales(const A *a, const A *b, Iguales iguales) {
    const bool a_valido = valido(a, kA);
    const bool b_valido = valido(b, kB);
    if (!a_valido || !b_valido) return FALSO;
    const ULong num_elems = a->num;
    if (b->num != num_elems) return FALSO;
    for (ULong i = 0; i < num_elems; ++i)
        if (!iguales(a->elems[i], b->elems[i])) return FALSO;
    return CIERTO;
}

// The caller's string equality, or equality of every code unit without one.
template <class C, class Fnc>
struct IgualesCadena {
    Fnc iguales;
    bool operator()(const C *a, const C *b) const {
        return iguales != nullptr ? iguales(a, b) != FALSO : iguales_exactas(a, b);
    }
};

bool iguales_ulong(ULong a, ULong b) { return a == b; }

struct IgualesConTolerancia {
    double tolerancia;
    bool operator()(double a, double b) const {
        std::uint64_t bits_a;
        std::uint64_t bits_b;
        std::memcpy(&bits_a, &a, sizeof a);
        std::memcpy(&bits_b, &b, sizeof b);
        return bits_a == bits_b || std::fabs(a - b) <= tolerancia;
    }
};

// ---------------------------------------------------------------------------
// Linear search in unsigned-long arrays.

bool coincide(ULong elemento, ULong valor, arr_fnc_iguales_ulong iguales) {
    return iguales != nullptr ? iguales(elemento, valor) != FALSO : elemento == valor;
}

// The first position from `desde` on that holds valor; num_elems if none.
ULong primera(const arr_ulong *h, ULong num_elems, ULong desde, ULong valor, arr_fnc_iguales_ulong iguales) {
    ULong pos = desde;
    while (pos < num_elems && !coincide(h->elems[pos], valor, iguales)) ++pos;
    return pos;
}

booleano_t existe_valor(const arr_ulong *h, ULong valor, arr_fnc_iguales_ulong iguales, ULong *pos, bool unico) {
    if (!valido(h)) {
        if (pos != nullptr) *pos = VELDO_ULONG_MAX;
        return FALSO;
    }
    const ULong num_elems = h->num;
    const ULong encontrada = primera(h, num_elems, 0, valor, iguales);
    const bool hay = encontrada < num_elems;
    if (unico && hay) {
        ULong num_apariciones = 1;
        for (ULong p = encontrada + 1; (p = primera(h, num_elems, p, valor, iguales)) < num_elems; ++p)
            ++num_apariciones;
        VERIFICA(num_apariciones <= 1);
    }
    if (pos != nullptr) *pos = hay ? encontrada : VELDO_ULONG_MAX;
    return hay ? CIERTO : FALSO;
}

ULong busca(const arr_ulong *h, ULong valor, arr_fnc_iguales_ulong iguales) {
    if (!valido(h)) return VELDO_ULONG_MAX;
    const ULong num_elems = h->num;
    const ULong encontrada = primera(h, num_elems, 0, valor, iguales);
    const booleano_t existe = encontrada < num_elems ? CIERTO : FALSO;
    if (!VERIFICA(existe == CIERTO)) return VELDO_ULONG_MAX;
    return encontrada;
}

// ---------------------------------------------------------------------------
// Debugging dump.

void describe(std::string &linea, const char *cadena) {
    linea += '"';
    for (const char *c = cadena; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
            char escape[8];
            (void)std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
            linea += escape;
        } else {
            linea += *c;
        }
    }
    linea += '"';
}

void describe(std::string &linea, const wchar16_t *cadena) {
    linea += "u\"";
    for (const wchar16_t *c = cadena; *c != wchar16_t{}; ++c) {
        const auto unidad = static_cast<unsigned>(*c);
        if (unidad < 0x20 || unidad >= 0x7F || unidad == '"' || unidad == '\\') {
            char escape[8];
            (void)std::snprintf(escape, sizeof escape, "\\u%04X", unidad);
            linea += escape;
        } else {
            linea += static_cast<char>(unidad);
        }
    }
    linea += '"';
}

void describe(std::string &linea, ULong valor) { linea += std::to_string(valor); }

void describe(std::string &linea, double valor) {
    char texto[40];
    (void)std::snprintf(texto, sizeof texto, "%.17g", valor);
    linea += texto;
}

void describe(std::string &linea, const void *puntero) {
    char texto[40];
    (void)std::snprintf(texto, sizeof texto, "%p", puntero);
    linea += texto;
}

template <class A>
ULong vuelca(const A *h, const char *nombre) {
    const ULong num_elems = h->num;
    const std::string cabecera =
        std::string("vecbase: array ") + nombre + ", " + std::to_string(num_elems) + " elements\n";
    plataforma::escribe_depurador(cabecera.c_str());
    std::string linea;
    for (ULong i = 0; i < num_elems; ++i) {
        linea = "  [";
        describe(linea, i);
        linea += "] ";
        describe(linea, h->elems[i]);
        linea += '\n';
        plataforma::escribe_depurador(linea.c_str());
    }
    return num_elems;
}

ULong debug_elems(const void *h) {
    if (!VERIFICA_TEXTO(h != nullptr, "(h) != NULL")) return VELDO_ULONG_MAX;
    Tipo tipo;
    std::memcpy(&tipo, h, sizeof tipo);
    switch (tipo) {
        case Tipo::cadena: return vuelca(static_cast<const arr_cadena *>(h), "CADENA");
        case Tipo::cadena_u: return vuelca(static_cast<const arr_cadena_u *>(h), "CADENA_u");
        case Tipo::ulong: return vuelca(static_cast<const arr_ulong *>(h), "ULong");
        case Tipo::dbl: return vuelca(static_cast<const arr_double *>(h), "Double");
        case Tipo::puntero: return vuelca(static_cast<const arr_puntero *>(h), "Puntero");
    }
    VERIFICA_TEXTO(false, "es_array(h)");
    return VELDO_ULONG_MAX;
}

}  // namespace
}  // namespace vecbase

// ---------------------------------------------------------------------------
// The exported interface.

using namespace vecbase;

extern "C" {

arr_cadena_t *arr_CreaCADENA(ULong n) { return crea<arr_cadena>(n); }
arr_cadena_u_t *arr_CreaCADENA_u(ULong n) { return crea<arr_cadena_u>(n); }
arr_ulong_t *arr_CreaULong(ULong n) { return crea<arr_ulong>(n); }
arr_double_t *arr_CreaDouble(ULong n) { return crea<arr_double>(n); }
arr_puntero_t *arr_CreaPunteroConTipo(ULong n) { return crea<arr_puntero>(n); }
arr_puntero_t *arr_CreaPunteroConTipoEx(ULong n, ULong extra) { return crea<arr_puntero>(n, extra); }

void arr_DestruyeCADENA(arr_cadena_t **h) { destruye(h); }
void arr_DestruyeCADENA_u(arr_cadena_u_t **h) { destruye(h); }
void arr_DestruyeULong(arr_ulong_t **h) { destruye(h); }
void arr_DestruyeDouble(arr_double_t **h) { destruye(h); }
void arr_DestruyeEstructurasConTipo(arr_puntero_t **h, arr_fnc_libera libera) { destruye(h, SueltaCon{libera}); }
void arr_DestruyeEstructurasConstConTipo(arr_puntero_t **h) { destruye(h, NoSuelta{}); }

arr_cadena_t *arr_CopiaCADENA(const arr_cadena_t *h) { return copia(h); }
arr_cadena_u_t *arr_CopiaCADENA_u(const arr_cadena_u_t *h) { return copia(h); }
arr_ulong_t *arr_CopiaULong(const arr_ulong_t *h) { return copia(h); }
arr_double_t *arr_CopiaDouble(const arr_double_t *h) { return copia(h); }
arr_puntero_t *arr_CopiaEstructurasConTipo(const arr_puntero_t *h, arr_fnc_copia fnc) { return copia(h, CopiaCon{fnc}); }

ULong arr_NumElemsCADENA(const arr_cadena_t *h) { return cuenta(h); }
ULong arr_NumElemsCADENA_u(const arr_cadena_u_t *h) { return cuenta(h); }
ULong arr_NumElemsULong(const arr_ulong_t *h) { return cuenta(h); }
ULong arr_NumElemsDouble(const arr_double_t *h) { return cuenta(h); }
ULong arr_NumElemsPuntero(const arr_puntero_t *h) { return cuenta(h); }

const char *arr_GetCADENA(const arr_cadena_t *h, ULong pos) { return get(h, pos); }
const wchar16_t *arr_GetCADENA_u(const arr_cadena_u_t *h, ULong pos) { return get(h, pos); }
ULong arr_GetULong(const arr_ulong_t *h, ULong pos) { return get(h, pos); }
double arr_GetDouble(const arr_double_t *h, ULong pos) { return get(h, pos); }
void *arr_GetPunteroConTipo(const arr_puntero_t *h, ULong pos) { return get(h, pos); }
char *arr_GetCopiaCADENA(const arr_cadena_t *h, ULong pos) { return get_copia(h, pos); }
wchar16_t *arr_GetCopiaCADENA_u(const arr_cadena_u_t *h, ULong pos) { return get_copia(h, pos); }

void arr_SetULong(arr_ulong_t *h, ULong pos, ULong valor) { set(h, pos, valor); }
void arr_SetPunteroConTipo(arr_puntero_t *h, ULong pos, void *puntero) { set(h, pos, puntero); }

void arr_AppendCADENA(arr_cadena_t *h, const char *cadena) { agrega(h, cadena); }
void arr_AppendCADENA_u(arr_cadena_u_t *h, const wchar16_t *cadena) { agrega(h, cadena); }
void arr_AppendULong(arr_ulong_t *h, ULong valor) { agrega(h, valor); }
void arr_AppendPunteroConTipo(arr_puntero_t *h, void *puntero) { agrega(h, puntero); }

void arr_InsertarCADENA(arr_cadena_t *h, ULong pos, const char *cadena) { inserta(h, pos, cadena); }
void arr_InsertarCADENA_u(arr_cadena_u_t *h, ULong pos, const wchar16_t *cadena) { inserta(h, pos, cadena); }
void arr_InsertarULong(arr_ulong_t *h, ULong pos, ULong valor) { inserta(h, pos, valor); }
void arr_InsertarDouble(arr_double_t *h, ULong pos, double valor) { inserta(h, pos, valor); }
void arr_InsertarPunteroConTipo(arr_puntero_t *h, ULong pos, void *puntero) { inserta(h, pos, puntero); }

void arr_BorrarCADENA(arr_cadena_t *h, ULong pos) { borra(h, pos); }
void arr_BorrarCADENA_u(arr_cadena_u_t *h, ULong pos) { borra(h, pos); }
void arr_BorrarULong(arr_ulong_t *h, ULong pos) { borra(h, pos); }
void arr_BorrarDouble(arr_double_t *h, ULong pos) { borra(h, pos); }
void arr_BorrarPuntero(arr_puntero_t *h, ULong pos) { borra(h, pos, NoSuelta{}); }
void arr_BorrarEstructuraConTipo(arr_puntero_t *h, ULong pos, arr_fnc_libera libera) { borra(h, pos, SueltaCon{libera}); }

void arr_ReduceTamanyoCADENA(arr_cadena_t *h, ULong n) { reduce(h, n); }
void arr_ReduceTamanyoCADENA_u(arr_cadena_u_t *h, ULong n) { reduce(h, n); }
void arr_ReduceTamanyoULong(arr_ulong_t *h, ULong n) { reduce(h, n); }
void arr_ReduceTamanyoDouble(arr_double_t *h, ULong n) { reduce(h, n); }
void arr_ReduceTamanyoEstructurasConTipoConst(arr_puntero_t *h, ULong n) { reduce(h, n, NoSuelta{}); }
void arr_ReduceTamanyoEstructurasConTipo(arr_puntero_t *h, ULong n, arr_fnc_libera libera) { reduce(h, n, SueltaCon{libera}); }

void arr_QSortCADENA(arr_cadena_t *h, arr_fnc_compara_cadena compara) { ordena(h, compara); }
void arr_QSortCADENA_u(arr_cadena_u_t *h, arr_fnc_compara_cadena_u compara) { ordena(h, compara); }

booleano_t arr_SonIgualesCADENA(const arr_cadena_t *a, const arr_cadena_t *b, arr_fnc_iguales_cadena iguales) {
    return son_iguales(a, b, IgualesCadena<char, arr_fnc_iguales_cadena>{iguales});
}
booleano_t arr_SonIgualesCADENA_u(const arr_cadena_u_t *a, const arr_cadena_u_t *b, arr_fnc_iguales_cadena_u iguales) {
    return son_iguales(a, b, IgualesCadena<wchar16_t, arr_fnc_iguales_cadena_u>{iguales});
}
booleano_t arr_SonIgualesULong(const arr_ulong_t *a, const arr_ulong_t *b) { return son_iguales(a, b, iguales_ulong); }
booleano_t arr_SonIgualesDoubleConTolerancia(const arr_double_t *a, const arr_double_t *b, double tolerancia) {
    return son_iguales(a, b, IgualesConTolerancia{tolerancia});
}

booleano_t arr_ExisteULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales, ULong *pos) {
    return existe_valor(h, valor, iguales, pos, false);
}
booleano_t arr_ExisteUnicoULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales, ULong *pos) {
    return existe_valor(h, valor, iguales, pos, true);
}
ULong arr_BuscarULong(const arr_ulong_t *h, ULong valor, arr_fnc_iguales_ulong iguales) { return busca(h, valor, iguales); }

ULong debugarr_elems(const void *h) { return debug_elems(h); }

}  // extern "C"
