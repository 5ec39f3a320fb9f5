// What the benchmarks measure with: the standard containers a user would
// pick instead of the library's, keys, and the heap in use.
#pragma once

#include <absl/container/btree_map.h>
#include <absl/container/btree_set.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <boost/container/flat_set.hpp>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <type_traits>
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

// --- Maps from 32-bit ids to values, built by inserts in ascending id
// order. Each offers pon(id, valor), existe(id), and valor(id) for a present
// id; kContiguo as for the sets.

// A sorted vector of the ids searched by std::lower_bound, with the values
// in a vector of their own at the same positions.
template <class V>
struct LowerBoundMapa {
    static constexpr bool kContiguo = true;
    std::vector<uint32_t> ids;
    std::vector<V> valores;
    void pon(uint32_t id, V v) {
        ids.push_back(id);
        valores.push_back(v);
    }
    bool existe(uint32_t id) const {
        const auto i = std::lower_bound(ids.begin(), ids.end(), id);
        return i != ids.end() && *i == id;
    }
    V valor(uint32_t id) const {
        return valores[static_cast<size_t>(std::lower_bound(ids.begin(), ids.end(), id) - ids.begin())];
    }
};

template <class M>
struct MapaArbol {
    static constexpr bool kContiguo = false;
    M m;
    void pon(uint32_t id, typename M::mapped_type v) { m.emplace_hint(m.end(), id, v); }
    bool existe(uint32_t id) const { return m.find(id) != m.end(); }
    typename M::mapped_type valor(uint32_t id) const { return m.find(id)->second; }
};

template <class V>
using StdMap = MapaArbol<std::map<uint32_t, V>>;
template <class V>
using BtreeMap = MapaArbol<absl::btree_map<uint32_t, V>>;

// The ids of a map of n pairs, ascending: n distinct random ones, or 1 to n
// for a container that numbers its elements itself.
inline std::vector<uint32_t> ids_de_mapa(size_t n, bool correlativos) {
    std::vector<uint32_t> ids;
    if (correlativos) {
        ids.resize(n);
        for (size_t i = 0; i < n; ++i) ids[i] = static_cast<uint32_t>(i + 1);
    } else {
        ids = distintos(n, 6);
        std::sort(ids.begin(), ids.end());
    }
    return ids;
}

// The value stored under an id: a number, or a pointer that is never null.
template <class V>
V valor_de(uint32_t id) {
    const uint32_t x = id ^ 0x5A5A5A5Au;
    if constexpr (std::is_pointer_v<V>)
        return reinterpret_cast<V>(static_cast<uintptr_t>(x) + 1);
    else
        return static_cast<V>(x);
}

template <class C>
void llena_mapa(C &c, const std::vector<uint32_t> &ids) {
    using V = std::remove_cvref_t<decltype(c.valor(0))>;
    for (uint32_t id : ids) c.pon(id, valor_de<V>(id));
}

// Probes of present ids only, drawn at random; a power of two of them.
inline std::vector<uint32_t> sondas_presentes(const std::vector<uint32_t> &ids, uint32_t semilla) {
    std::mt19937 azar(semilla);
    std::vector<uint32_t> s(size_t{1} << 16);
    for (uint32_t &x : s) x = ids[azar() % ids.size()];
    return s;
}

// Runs consulta on one probe per iteration, cycling through the probes
// that sondas_de draws for the ids of a map of n pairs.
template <class C, bool kCorrelativos, class SondasDe, class Consulta>
void consulta_mapa(benchmark::State &estado, SondasDe sondas_de, Consulta consulta) {
    const auto ids = ids_de_mapa(static_cast<size_t>(estado.range(0)), kCorrelativos);
    C c;
    llena_mapa(c, ids);
    const auto s = sondas_de(ids);
    const size_t mascara = s.size() - 1;
    size_t i = 0;
    for (auto _ : estado) consulta(c, s[i++ & mascara]);
    estado.SetItemsProcessed(estado.iterations());
}

// Time per existence test of a random id, half present (as Existe).
template <class C, bool kCorrelativos = false>
void existe_id(benchmark::State &estado) {
    size_t hallados = 0;
    consulta_mapa<C, kCorrelativos>(
        estado, [](const std::vector<uint32_t> &ids) { return sondas(ids, 7); },
        [&hallados](const C &c, uint32_t id) { hallados += c.existe(id); });
    benchmark::DoNotOptimize(hallados);
}

// Time per read of the value of a random present id.
template <class C, bool kCorrelativos = false>
void valor_id(benchmark::State &estado) {
    consulta_mapa<C, kCorrelativos>(
        estado, [](const std::vector<uint32_t> &ids) { return sondas_presentes(ids, 8); },
        [](const C &c, uint32_t id) { benchmark::DoNotOptimize(c.valor(id)); });
}

// Heap bytes per pair after building by inserts in ascending id order.
template <class C, bool kCorrelativos = false>
void memoria_mapa(benchmark::State &estado) {
    const auto ids = ids_de_mapa(static_cast<size_t>(estado.range(0)), kCorrelativos);
    double bytes = 0;
    for (auto _ : estado) {
        const size_t antes = heap_en_uso();
        {
            C c;
            llena_mapa(c, ids);
            bytes = static_cast<double>(heap_en_uso() - antes) / static_cast<double>(ids.size());
            benchmark::DoNotOptimize(c);
        }
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
}

}  // namespace pares
