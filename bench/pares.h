// What the benchmarks measure with: the standard containers a user would
// pick instead of the library's, keys, and the heap in use.
#pragma once

#include <absl/container/btree_set.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <boost/container/flat_set.hpp>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <unordered_set>
#include <vector>

#include "ratios.h"

namespace pares {

// n distinct random 32-bit numbers, in random order.
inline std::vector<uint32_t> distintos(size_t n, uint32_t semilla) {
    std::mt19937 azar(semilla);
    std::unordered_set<uint32_t> vistos;
    std::vector<uint32_t> v;
    v.reserve(n);
    while (v.size() < n) {
        const uint32_t x = static_cast<uint32_t>(azar());
        if (vistos.insert(x).second) v.push_back(x);
    }
    return v;
}

// Probes for lookups among `valores`: half of them present, half absent,
// in random order; a power of two of them, so that a run can cycle.
inline std::vector<uint32_t> sondas(const std::vector<uint32_t> &valores, uint32_t semilla) {
    std::unordered_set<uint32_t> presentes(valores.begin(), valores.end());
    std::mt19937 azar(semilla);
    std::vector<uint32_t> s(size_t{1} << 16);
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 2 == 0) {
            s[i] = valores[azar() % valores.size()];
        } else {
            uint32_t x;
            do x = static_cast<uint32_t>(azar());
            while (presentes.count(x) != 0);
            s[i] = x;
        }
    }
    std::shuffle(s.begin(), s.end(), azar);
    return s;
}

// Heap bytes in use (glibc's count: the blocks with their headers, and the
// mapped ones).
inline size_t heap_en_uso() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// --- Sets of 32-bit numbers. Each offers inserta, existe; kContiguo when
// its elements lie in one sorted array (the order of insertion then does
// not change what it holds at the end).

struct LowerBound {
    static constexpr bool kContiguo = true;
    std::vector<uint32_t> v;
    void inserta(uint32_t x) { v.insert(std::lower_bound(v.begin(), v.end(), x), x); }
    bool existe(uint32_t x) const {
        const auto i = std::lower_bound(v.begin(), v.end(), x);
        return i != v.end() && *i == x;
    }
};

// A branch-free lower bound with prefetching of both possible next probes:
// about the fastest a binary search over a sorted array gets.
struct SinRamas {
    static constexpr bool kContiguo = true;
    std::vector<uint32_t> v;
    void inserta(uint32_t x) { v.insert(std::lower_bound(v.begin(), v.end(), x), x); }
    bool existe(uint32_t x) const {
        const uint32_t *base = v.data();
        size_t n = v.size();
        if (n == 0) return false;
        while (n > 1) {
            const size_t mitad = n / 2;
            __builtin_prefetch(base + mitad / 2);
            __builtin_prefetch(base + mitad + mitad / 2);
            base = base[mitad] < x ? base + mitad : base;
            n -= mitad;
        }
        const uint32_t *cota = base + (*base < x);
        return cota != v.data() + v.size() && *cota == x;
    }
};

struct Set {
    static constexpr bool kContiguo = false;
    std::set<uint32_t> s;
    void inserta(uint32_t x) { s.insert(x); }
    bool existe(uint32_t x) const { return s.find(x) != s.end(); }
};

struct FlatSet {
    static constexpr bool kContiguo = true;
    boost::container::flat_set<uint32_t> s;
    void inserta(uint32_t x) { s.insert(x); }
    bool existe(uint32_t x) const { return s.find(x) != s.end(); }
};

struct BtreeSet {
    static constexpr bool kContiguo = false;
    absl::btree_set<uint32_t> s;
    void inserta(uint32_t x) { s.insert(x); }
    bool existe(uint32_t x) const { return s.find(x) != s.end(); }
};

// --- The benchmarks, over any such set C: each Medida<C>::mide. ---------

// Time per lookup of random keys, half present.
template <class C>
struct Existe {
    static void mide(benchmark::State &estado);
};

template <class C>
void Existe<C>::mide(benchmark::State &estado) {
    const auto valores = distintos(static_cast<size_t>(estado.range(0)), 2);
    C c;
    std::vector<uint32_t> ordenados(valores);
    std::sort(ordenados.begin(), ordenados.end());
    for (uint32_t v : ordenados) c.inserta(v);
    const auto s = sondas(valores, 3);
    const size_t mascara = s.size() - 1;
    size_t i = 0, hallados = 0;
    for (auto _ : estado) hallados += c.existe(s[i++ & mascara]);
    benchmark::DoNotOptimize(hallados);
    estado.SetItemsProcessed(estado.iterations());
}

// Time per insert, building the set by single inserts in random order.
template <class C>
struct Inserta {
    static void mide(benchmark::State &estado);
};

template <class C>
void Inserta<C>::mide(benchmark::State &estado) {
    const auto valores = distintos(static_cast<size_t>(estado.range(0)), 1);
    for (auto _ : estado) {
        C c;
        for (uint32_t v : valores) c.inserta(v);
        benchmark::DoNotOptimize(c);
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
    estado.counters["per_insert_ns"] = benchmark::Counter(
        static_cast<double>(estado.iterations() * estado.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Heap bytes per element after building by inserts: in random order, but
// in ascending order for a sorted array of a million elements, which then
// holds the same at the end without 10^12 bytes of shifting.
template <class C>
struct Memoria {
    static void mide(benchmark::State &estado);
};

template <class C>
void Memoria<C>::mide(benchmark::State &estado) {
    const size_t n = static_cast<size_t>(estado.range(0));
    auto valores = distintos(n, 4);
    if (C::kContiguo && n > 100000) std::sort(valores.begin(), valores.end());
    double bytes = 0;
    for (auto _ : estado) {
        const size_t antes = heap_en_uso();
        {
            C c;
            for (uint32_t v : valores) c.inserta(v);
            bytes = static_cast<double>(heap_en_uso() - antes) / static_cast<double>(n);
            benchmark::DoNotOptimize(c);
        }
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
}

}  // namespace pares
