// Lookups by id in the id-keyed numeric arrays beside the standard peers:
// std::lower_bound over a vector of ids (with the values in a vector of
// their own), std::map and a sorted vector of pairs; and the heap bytes per
// pair of each after building by inserts in ascending id order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "adouorid.h"
#include "auloorid.h"
#include "pares.h"
#include "ratios.h"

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

template <class C>
void memoria(benchmark::State &estado) {
    const auto ids = ids_ascendentes(static_cast<size_t>(estado.range(0)));
    double bytes = 0;
    for (auto _ : estado) {
        const size_t antes = pares::heap_en_uso();
        C c;
        for (uint32_t id : ids) c.pon(id, id);
        bytes = static_cast<double>(pares::heap_en_uso() - antes) / static_cast<double>(ids.size());
        benchmark::DoNotOptimize(c);
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
}

template <class C>
void registra_uno(const char *nombre) {
    ratios::registra("orid.busca_id", nombre, busca<C>, {1000, 100000, 1000000});
    ratios::registra("orid.memoria", nombre, memoria<C>, {1000000});
}

void registra() {
    ratios::propia("auloorid");
    ratios::propia("adouorid");
    registra_uno<Auloorid>("auloorid");
    registra_uno<Adouorid>("adouorid");
    registra_uno<LowerBound>("lower_bound");
    registra_uno<Map>("std::map");
    registra_uno<VectorPares>("vector_pares");
}

const bool registrado = ratios::agrega(registra);

}  // namespace
