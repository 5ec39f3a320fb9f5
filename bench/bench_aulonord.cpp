// The ordered unsigned-long set against std::set and a sorted std::vector.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "aulonord.h"
#include "ratios.h"

namespace {

// n distinct values in random order.
std::vector<uint32_t> distintos(size_t n, uint32_t semilla) {
    std::vector<uint32_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint32_t>(i) * 2654435761u;
    std::shuffle(v.begin(), v.end(), std::mt19937(semilla));
    return v;
}

struct Aulonord {
    aulonord_t *s = aulonord_crea(0);
    ~Aulonord() { aulonord_destruye(&s); }
    void inserta(uint32_t v) { aulonord_inserta_valor(s, v); }
    bool existe(uint32_t v) const { return aulonord_existe_valor(s, v) != FALSO; }
    void elimina(uint32_t v) { aulonord_elimina_valor(s, v); }
};

struct Set {
    std::set<uint32_t> s;
    void inserta(uint32_t v) { s.insert(v); }
    bool existe(uint32_t v) const { return s.count(v) != 0; }
    void elimina(uint32_t v) { s.erase(v); }
};

struct Vector {
    std::vector<uint32_t> s;
    void inserta(uint32_t v) { s.insert(std::lower_bound(s.begin(), s.end(), v), v); }
    bool existe(uint32_t v) const { return std::binary_search(s.begin(), s.end(), v); }
    void elimina(uint32_t v) { s.erase(std::lower_bound(s.begin(), s.end(), v)); }
};

template <class C>
void inserta(benchmark::State &estado) {
    const auto valores = distintos(static_cast<size_t>(estado.range(0)), 1);
    for (auto _ : estado) {
        C c;
        for (uint32_t v : valores) c.inserta(v);
        benchmark::DoNotOptimize(c);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

template <class C>
void existe(benchmark::State &estado) {
    const auto valores = distintos(static_cast<size_t>(estado.range(0)), 2);
    C c;
    for (uint32_t v : valores) c.inserta(v);
    // Half the probes hit, half miss.
    std::vector<uint32_t> sondas(valores);
    for (size_t i = 0; i < sondas.size(); i += 2) sondas[i] += 1;
    for (auto _ : estado) {
        size_t hallados = 0;
        for (uint32_t v : sondas) hallados += c.existe(v);
        benchmark::DoNotOptimize(hallados);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

template <class C>
void elimina(benchmark::State &estado) {
    const auto valores = distintos(static_cast<size_t>(estado.range(0)), 3);
    for (auto _ : estado) {
        estado.PauseTiming();
        C c;
        for (uint32_t v : valores) c.inserta(v);
        estado.ResumeTiming();
        for (uint32_t v : valores) c.elimina(v);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

#define VELDO_BENCH_TRES(op)                                                           \
    BENCHMARK(op<Aulonord>)->Name(#op "/aulonord")->RangeMultiplier(16)->Range(256, 65536); \
    BENCHMARK(op<Set>)->Name(#op "/std::set")->RangeMultiplier(16)->Range(256, 65536);      \
    BENCHMARK(op<Vector>)->Name(#op "/sorted_vector")->RangeMultiplier(16)->Range(256, 65536)

VELDO_BENCH_TRES(inserta);
VELDO_BENCH_TRES(existe);
VELDO_BENCH_TRES(elimina);

}  // namespace

int main(int argc, char **argv) { return ratios::ejecuta(argc, argv, "aulonord"); }
