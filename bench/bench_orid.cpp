// Lookups by id in the id-keyed numeric arrays beside the standard peers:
// std::lower_bound over a vector of ids (with the values in a vector of
// their own), std::map and a sorted vector of pairs. After the tables, the
// heap bytes per pair of each at 1,000,000 pairs: for the standard peers
// counted by the replaced operator new below, for the library read from
// the capacity of its two vecbase arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "adouorid.h"
#include "auloorid.h"
#include "ratios.h"
#include "vecbase_vista.h"

// --- Heap bytes requested through operator new, net of what was freed. -----
namespace {
size_t g_bytes_vivos = 0;
}
void *operator new(size_t n) {
    auto *p = static_cast<size_t *>(std::malloc(n + sizeof(std::max_align_t)));
    if (p == nullptr) throw std::bad_alloc();
    *p = n;
    g_bytes_vivos += n;
    return reinterpret_cast<char *>(p) + sizeof(std::max_align_t);
}
void operator delete(void *q) noexcept {
    if (q == nullptr) return;
    auto *p = reinterpret_cast<size_t *>(static_cast<char *>(q) - sizeof(std::max_align_t));
    g_bytes_vivos -= *p;
    std::free(p);
}
void operator delete(void *q, size_t) noexcept { operator delete(q); }

namespace {

// n ascending distinct ids, spread over the whole range.
std::vector<uint32_t> ids_ascendentes(size_t n) {
    std::vector<uint32_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint32_t>(i * (0xFFFFFFFFull / n));
    return v;
}

// Ids present, in random order: every probe hits.
std::vector<uint32_t> sondas(const std::vector<uint32_t> &ids) {
    std::vector<uint32_t> s(ids);
    std::shuffle(s.begin(), s.end(), std::mt19937(5));
    s.resize(std::min<size_t>(s.size(), 100000));
    return s;
}

struct Auloorid {
    auloorid_t *h = auloorid_crea();
    ~Auloorid() { auloorid_destruye(&h); }
    void pon(uint32_t id, uint32_t v) { auloorid_inserta(h, id, v); }
    uint32_t busca(uint32_t id) const { return auloorid_get_id(h, id); }
};

struct Adouorid {
    adouorid_t *h = adouorid_crea();
    ~Adouorid() { adouorid_destruye(&h); }
    void pon(uint32_t id, uint32_t v) { adouorid_inserta(h, id, v); }
    uint32_t busca(uint32_t id) const { return static_cast<uint32_t>(adouorid_get_id(h, id)); }
};

struct LowerBound {
    std::vector<uint32_t> ids, valores;
    void pon(uint32_t id, uint32_t v) {
        ids.push_back(id);
        valores.push_back(v);
    }
    uint32_t busca(uint32_t id) const {
        return valores[static_cast<size_t>(std::lower_bound(ids.begin(), ids.end(), id) - ids.begin())];
    }
};

struct Map {
    std::map<uint32_t, uint32_t> m;
    void pon(uint32_t id, uint32_t v) { m.emplace_hint(m.end(), id, v); }
    uint32_t busca(uint32_t id) const { return m.find(id)->second; }
};

struct VectorPares {
    std::vector<std::pair<uint32_t, uint32_t>> v;
    void pon(uint32_t id, uint32_t x) { v.emplace_back(id, x); }
    uint32_t busca(uint32_t id) const {
        return std::lower_bound(v.begin(), v.end(), id, [](const auto &p, uint32_t k) { return p.first < k; })->second;
    }
};

template <class C>
void busca(benchmark::State &estado) {
    const auto ids = ids_ascendentes(static_cast<size_t>(estado.range(0)));
    C c;
    for (uint32_t id : ids) c.pon(id, id ^ 0x5A5A5A5Au);
    const auto s = sondas(ids);
    for (auto _ : estado) {
        uint32_t suma = 0;
        for (uint32_t id : s) suma += c.busca(id);
        benchmark::DoNotOptimize(suma);
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(s.size()));
}

#define VELDO_BENCH_BUSCA(tipo, nombre) \
    BENCHMARK(busca<tipo>)->Name("busca/" nombre)->Arg(1000)->Arg(100000)->Arg(1000000)

VELDO_BENCH_BUSCA(Auloorid, "auloorid");
VELDO_BENCH_BUSCA(Adouorid, "adouorid");
VELDO_BENCH_BUSCA(LowerBound, "lower_bound");
VELDO_BENCH_BUSCA(Map, "std::map");
VELDO_BENCH_BUSCA(VectorPares, "vector_pares");

// What a vecbase array holds on the heap: its header and its capacity.
template <class A>
size_t bytes_de(const A *arr) {
    return sizeof(A) + arr->cap * sizeof(*arr->elems);
}

// The record's layout: the id array, then the value array.
template <class ArrValores>
struct Registro {
    const arr_ulong_t *ids;
    const ArrValores *valores;
};

template <class C>
double bytes_por_par_std(size_t n) {
    const auto ids = ids_ascendentes(n);
    const size_t antes = g_bytes_vivos;
    double bytes;
    {
        C c;
        for (uint32_t id : ids) c.pon(id, id);
        bytes = static_cast<double>(g_bytes_vivos - antes);
    }
    return bytes / static_cast<double>(n);
}

template <class C, class ArrValores>
double bytes_por_par_veldo(size_t n) {
    C c;
    for (uint32_t id : ids_ascendentes(n)) c.pon(id, id);
    const auto *r = reinterpret_cast<const Registro<ArrValores> *>(c.h);
    return static_cast<double>(sizeof *r + bytes_de(r->ids) + bytes_de(r->valores)) / static_cast<double>(n);
}

void memoria() {
    constexpr size_t n = 1000000;
    std::printf("\nheap bytes per pair at %zu pairs (ids and values of 4 bytes; adouorid's values 8):\n", n);
    std::printf("  %-14s %8.2f\n", "auloorid", bytes_por_par_veldo<Auloorid, arr_ulong_t>(n));
    std::printf("  %-14s %8.2f\n", "adouorid", bytes_por_par_veldo<Adouorid, arr_double_t>(n));
    std::printf("  %-14s %8.2f\n", "lower_bound", bytes_por_par_std<LowerBound>(n));
    std::printf("  %-14s %8.2f\n", "std::map", bytes_por_par_std<Map>(n));
    std::printf("  %-14s %8.2f\n", "vector_pares", bytes_por_par_std<VectorPares>(n));
}

}  // namespace

int main(int argc, char **argv) {
    const int resultado = ratios::ejecuta(argc, argv, "auloorid");
    memoria();
    return resultado;
}
