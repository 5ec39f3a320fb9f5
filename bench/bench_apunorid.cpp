// SPDX-License-Identifier: MIT
// The id-keyed pointer array against std::map<uint32_t, void*> and a sorted
// std::vector of (id, element) pairs; its lookup by id also against
// std::lower_bound over a vector of the ids and absl::btree_map, over random
// present ids from a long table (pares.h), and against its search compiled
// into the caller (en_linea.h); and the heap bytes per element of each.
// Neither peer has a user order of its
// own, so each carries a std::vector of ids for it, as the container does:
// a position is read there, a move rotates it, and finding an id's
// position is the same linear search.
//
// Reading a stream: n records whose elements mostly do not come (15 of
// every 16 null, never 16 in a row, so reading goes on to the end) against
// the same n records with every element, each followed by its id list; the
// first drops 15/16 of the list again, so its time must grow like the
// second's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "apunorid.h"
#include "en_linea.h"
#include "pares.h"
#include "ratios.h"
#include "voassert.h"

namespace {

void *elemento(uint32_t i) { return reinterpret_cast<void *>(static_cast<uintptr_t>(i) + 1); }
void no_libera(void **) {}

struct Apunorid {
    apunorid_t *a = apunorid_no_usar_crea(nullptr, no_libera);
    ~Apunorid() { apunorid_no_usar_destruye(&a); }
    void agrega(void *e) { apunorid_no_usar_append_original(a, e, nullptr); }
    void *por_id(uint32_t id) const { return apunorid_no_usar_get_id(a, id); }
    void *por_posicion(uint32_t p) const { return apunorid_no_usar_get_pos(a, p); }
    uint32_t posicion(uint32_t id) const { return apunorid_no_usar_posicion(a, id); }
    void mueve(uint32_t drag, uint32_t drop) { apunorid_no_usar_mueve_posicion(a, drag, drop); }
};

// The same container as a map for pares' lookups: ids 1 to n, generated in
// ascending order by the appends themselves.
struct ApunoridMapa {
    static constexpr bool kContiguo = false;
    Apunorid c;
    void pon(uint32_t, void *e) { c.agrega(e); }
    void *valor(uint32_t id) const { return c.por_id(id); }
};

// The user order and a move on it, shared by both peers: the element at
// drag goes to gap drop.
struct Orden {
    std::vector<uint32_t> ids;
    void mueve(uint32_t drag, uint32_t drop) {
        auto d = ids.begin() + drag;
        if (drop < drag)
            std::rotate(ids.begin() + drop, d, d + 1);
        else
            std::rotate(d, d + 1, ids.begin() + drop);
    }
    uint32_t posicion(uint32_t id) const {
        return static_cast<uint32_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
};

struct Mapa : Orden {
    std::map<uint32_t, void *> m;
    void agrega(void *e) {
        const uint32_t id = m.empty() ? 1 : m.rbegin()->first + 1;
        m.emplace_hint(m.end(), id, e);
        ids.push_back(id);
    }
    void *por_id(uint32_t id) const {
        auto it = m.find(id);
        return it != m.end() ? it->second : nullptr;
    }
    void *por_posicion(uint32_t p) const { return por_id(ids[p]); }
};

struct Vector : Orden {
    std::vector<std::pair<uint32_t, void *>> v;
    void agrega(void *e) {
        const uint32_t id = v.empty() ? 1 : v.back().first + 1;
        v.insert(std::upper_bound(v.begin(), v.end(), std::pair<uint32_t, void *>(id, nullptr)), {id, e});
        ids.push_back(id);
    }
    void *por_id(uint32_t id) const {
        auto it = std::lower_bound(v.begin(), v.end(), id, [](const auto &par, uint32_t k) { return par.first < k; });
        return it != v.end() && it->first == id ? it->second : nullptr;
    }
    void *por_posicion(uint32_t p) const { return por_id(ids[p]); }
};

// A container of n elements (ids 1 to n), its user order shuffled by n moves.
template <class C>
void llena(C &c, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) c.agrega(elemento(i));
    std::mt19937 azar(5);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t drag = azar() % n;
        const uint32_t drop = azar() % (n + 1);
        if (drop != drag && drop != drag + 1) c.mueve(drag, drop);
    }
}

// pares::num_sondas(n) random numbers below n.
const std::vector<uint32_t> &sondas(uint32_t n, uint32_t semilla) {
    return pares::guardados(std::pair(n, semilla), [&] {
        std::mt19937 azar(semilla);
        std::vector<uint32_t> s(pares::num_sondas(n));
        for (uint32_t &x : s) x = static_cast<uint32_t>(azar() % n);
        return s;
    });
}

template <class C>
void agrega(benchmark::State &estado) {
    const auto n = static_cast<uint32_t>(estado.range(0));
    for (auto _ : estado) {
        C c;
        for (uint32_t i = 0; i < n; ++i) c.agrega(elemento(i));
        benchmark::DoNotOptimize(c);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// Runs consulta once per iteration (ratios::recorre) on random numbers
// below n, over a container of n elements.
template <class C, class Consulta>
void consulta_n(benchmark::State &estado, uint32_t semilla, Consulta consulta) {
    const auto n = static_cast<uint32_t>(estado.range(0));
    C c;
    llena(c, n);
    const auto &numeros = sondas(n, semilla);
    ratios::recorre(estado, numeros.size(), [&](size_t i) { return consulta(c, numeros[i]); });
}

// The lowest bits of an element, which recorre's latency mode feeds back.
size_t bits(const void *e) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(e)); }

template <class C>
void por_id(benchmark::State &estado) {
    consulta_n<C>(estado, 1, [](const C &c, uint32_t x) { return bits(c.por_id(x + 1)); });
}

template <class C>
void por_posicion(benchmark::State &estado) {
    consulta_n<C>(estado, 2, [](const C &c, uint32_t x) { return bits(c.por_posicion(x)); });
}

// Moves from position x to gap x * 7 mod n (none next to the element).
template <class C>
void mueve(benchmark::State &estado) {
    const auto n = static_cast<uint32_t>(estado.range(0));
    consulta_n<C>(estado, 3, [n](C &c, uint32_t x) {
        const uint32_t drop = static_cast<uint32_t>((uint64_t{x} * 7 + 3) % (n + 1));
        if (drop != x && drop != x + 1) c.mueve(x, drop);
        return size_t{0};
    });
}

// From id to position: a linear search of the user order in all three.
template <class C>
void posicion(benchmark::State &estado) {
    consulta_n<C>(estado, 5, [](const C &c, uint32_t x) { return size_t{c.posicion(x + 1)}; });
}

// A stream of n records with ids 1 to n, then the list 1 to n: held as
// numbers, read back by the callbacks. With `nulos`, 15 of every 16
// elements do not come.
struct FlujoLectura {
    uint32_t n = 0;
    bool nulos = false;
    bool empezado = false;  // the version and the count have been read
    uint32_t pos = 0;       // the next record's index
};

FlujoLectura &flujo(void *f) { return *static_cast<FlujoLectura *>(f); }
// The container's version, 1, then each record's, 0.
uint8_t lee_uchar(void *f) { return flujo(f).empezado ? 0 : 1; }
// The count, then each record's id.
ULong lee_ulong(void *f) {
    FlujoLectura &l = flujo(f);
    if (!std::exchange(l.empezado, true)) return l.n;
    return l.pos + 1;
}
void *lee_elemento(void *f) {
    FlujoLectura &l = flujo(f);
    const uint32_t i = l.pos++;
    return l.nulos && i % 16 != 15 ? nullptr : elemento(i);
}
arr_ulong_t *lee_lista(void *f) {
    const uint32_t n = flujo(f).n;
    arr_ulong_t *ids = arr_CreaULong(n);
    for (uint32_t i = 0; i < n; ++i) arr_SetULong(ids, i, i + 1);
    return ids;
}

// The reports of the elements that do not come are timed, not printed.
void calla(const char *, const char *, ULong, const char *, void *) {}

template <bool kNulos>
void lee(benchmark::State &estado) {
    const auto n = static_cast<uint32_t>(estado.range(0));
    voassert_instala_manejador(calla, nullptr);
    for (auto _ : estado) {
        FlujoLectura f{n, kNulos};
        apunorid_t *a = apunorid_nousar_lee(&f, lee_elemento, lee_uchar, lee_ulong, lee_lista, nullptr, no_libera);
        benchmark::DoNotOptimize(a);
        apunorid_no_usar_destruye(&a);
    }
    voassert_instala_manejador(nullptr, nullptr);
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

using Registro = void (*)(const std::string &, const std::string &, void (*)(benchmark::State &),
                          std::initializer_list<int64_t>);

void los_tres(Registro registra, const char *op, void (*de_apunorid)(benchmark::State &),
              void (*de_mapa)(benchmark::State &), void (*de_vector)(benchmark::State &)) {
    registra(op, "apunorid", de_apunorid, {1000, 100000});
    registra(op, "std::map", de_mapa, {1000, 100000});
    registra(op, "sorted_vector", de_vector, {1000, 100000});
}

#define VELDO_BENCH_TRES(registra, op) los_tres(registra, "apunorid." #op, op<Apunorid>, op<Mapa>, op<Vector>)

void registra() {
    ratios::propia("apunorid");
    ratios::propia("apunorid_15_of_16_null");
    VELDO_BENCH_TRES(ratios::registra, agrega);
    VELDO_BENCH_TRES(ratios::registra_consulta, por_id);
    VELDO_BENCH_TRES(ratios::registra_consulta, por_posicion);
    VELDO_BENCH_TRES(ratios::registra, mueve);
    VELDO_BENCH_TRES(ratios::registra, posicion);
    const std::initializer_list<int64_t> tamanyos{1000, 100000, 1000000};
    const std::initializer_list<int64_t> tamanyos_lectura{10000, 100000, 1000000};
    const auto get_id = [&](const char *implementacion, void (*funcion)(benchmark::State &)) {
        ratios::registra_consulta("apunorid.get_id", implementacion, funcion, tamanyos);
    };
    get_id("apunorid", pares::valor_id<ApunoridMapa, true>);
    get_id("std::lower_bound", pares::valor_id<pares::LowerBoundMapa<void *>, true>);
    get_id("absl::btree_map", pares::valor_id<pares::BtreeMap<void *>, true>);
    get_id("std::map", pares::valor_id<pares::StdMap<void *>, true>);
    get_id("fast_path_inlined", pares::valor_id<en_linea::Mapa<void *>, true>);
    ratios::registra("apunorid.lee", "apunorid_15_of_16_null", lee<true>, tamanyos_lectura);
    ratios::registra("apunorid.lee", "all_elements", lee<false>, tamanyos_lectura);
    // Heap bytes per element, the records and both orders included.
    const std::initializer_list<int64_t> grandes{100000, 1000000};
    ratios::registra("apunorid.memoria", "apunorid", pares::memoria_mapa<ApunoridMapa, true>, grandes);
    ratios::registra("apunorid.memoria", "std::lower_bound", pares::memoria_mapa<pares::LowerBoundMapa<void *>, true>,
                     grandes);
    ratios::registra("apunorid.memoria", "absl::btree_map", pares::memoria_mapa<pares::BtreeMap<void *>, true>, grandes);
    ratios::registra("apunorid.memoria", "std::map", pares::memoria_mapa<pares::StdMap<void *>, true>, grandes);
    if (!ratios::grande()) return;
    // The large tier: ten million elements, appended, against a sorted
    // vector of ids with the values beside them.
    const std::initializer_list<int64_t> muy_grandes{100000, 1000000, 10000000};
    ratios::registra("large.apunorid.get_id", "apunorid", pares::valor_id<ApunoridMapa, true>, muy_grandes);
    ratios::registra("large.apunorid.get_id", "std::lower_bound", pares::valor_id<pares::LowerBoundMapa<void *>, true>,
                     muy_grandes);
    ratios::registra("large.apunorid.construye", "apunorid", pares::construye_mapa<ApunoridMapa, true>, muy_grandes);
    ratios::registra("large.apunorid.construye", "std::lower_bound",
                     pares::construye_mapa<pares::LowerBoundMapa<void *>, true>, muy_grandes);
}

const bool registrado = ratios::agrega(registra);

}  // namespace
