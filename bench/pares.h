/* SPDX-License-Identifier: MIT */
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
#include <memory>
#include <random>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "ratios.h"

namespace pares {

// The inputs of the benchmarks are drawn once and kept for the run: every
// implementation at a size meets the same keys and probes, and no round
// spends its time drawing a table of millions again. `hacer` draws the
// numbers under `clave`; each place that calls this keeps its own.
template <class Clave, class Hacer>
const std::vector<uint32_t> &guardados(const Clave &clave, Hacer hacer) {
    static std::map<Clave, std::vector<uint32_t>> hechos;
    auto [it, nuevo] = hechos.try_emplace(clave);
    if (nuevo) it->second = hacer();
    return it->second;
}

// A digest of some numbers, to key what is drawn from them.
inline uint64_t huella(const std::vector<uint32_t> &v) {
    uint64_t h = 0xcbf29ce484222325u ^ v.size();
    for (uint32_t x : v) h = (h ^ x) * 0x100000001b3u;
    return h;
}

// A permutation of the 32-bit numbers, one for each seed, that looks
// random: each step (an odd multiplier, a shift-xor) is a bijection.
inline uint32_t mezcla(uint32_t x, uint32_t semilla) {
    x ^= semilla * 0x9E3779B9u;
    x *= 0x85EBCA6Bu | 1u;
    x ^= x >> 13;
    x *= 0xC2B2AE35u | 1u;
    x ^= x >> 16;
    x *= (semilla * 0x27D4EB2Eu) | 1u;
    x ^= x >> 15;
    return x;
}

// n distinct random 32-bit numbers, in random order: the images of 0 to
// n - 1, distinct as the permutation is, and drawn without a set of those
// seen, so that a hundred million cost no more than the array.
inline const std::vector<uint32_t> &distintos(size_t n, uint32_t semilla) {
    return guardados(std::pair(n, semilla), [&] {
        std::vector<uint32_t> v(n);
        for (size_t i = 0; i < n; ++i) v[i] = mezcla(static_cast<uint32_t>(i), semilla);
        return v;
    });
}

// The number of probes in a lookup benchmark's table over n elements, each
// probe `bytes` long, a power of two: far more than a set of a thousand
// elements holds, so that no run replays a short list, and far more than
// the branch history a processor learns from; from a million elements on,
// enough that the table is larger than the last-level cache, so that the
// probes do not keep the part of the set they reach cached for the next
// pass (a few under --tiny, which times nothing).
inline size_t num_sondas(size_t n, size_t bytes = sizeof(uint32_t)) {
    if (ratios::minima()) return 1024;
    size_t num = size_t{1} << 20;
    if (n >= 1000000)
        while (num * bytes <= ratios::cache_ultimo_nivel()) num *= 2;
    return num;
}

// Probes for lookups among `valores`: half of them drawn at random from
// the values, half random numbers that are not among them, in random order.
inline const std::vector<uint32_t> &sondas(const std::vector<uint32_t> &valores, uint32_t semilla) {
    return guardados(std::pair(huella(valores), semilla), [&] {
        std::vector<uint32_t> presentes(valores);
        std::sort(presentes.begin(), presentes.end());
        std::mt19937 azar(semilla);
        std::vector<uint32_t> s(num_sondas(valores.size()));
        for (size_t i = 0; i < s.size(); ++i) {
            if (i % 2 == 0) {
                s[i] = valores[azar() % valores.size()];
            } else {
                uint32_t x;
                do x = static_cast<uint32_t>(azar());
                while (std::binary_search(presentes.begin(), presentes.end(), x));
                s[i] = x;
            }
        }
        std::shuffle(s.begin(), s.end(), azar);
        return s;
    });
}

// The order a container of kind C is built in from `aleatorios`: that
// order itself, as every peer gets it, but sorted for a container whose
// elements lie in one sorted array, which then ends up holding the same,
// laid out the same, without shifting the array on every insert.
inline const std::vector<uint32_t> &ordenados(const std::vector<uint32_t> &v) {
    return guardados(huella(v), [&] {
        std::vector<uint32_t> o(v);
        std::sort(o.begin(), o.end());
        return o;
    });
}

template <class C>
const std::vector<uint32_t> &orden_de_construccion(const std::vector<uint32_t> &aleatorios) {
    return C::kContiguo ? ordenados(aleatorios) : aleatorios;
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

// Time per lookup of random keys, half present (registered with
// ratios::registra_consulta).
template <class C>
struct Existe {
    static void mide(benchmark::State &estado);
};

// A container that lookups only read, built by `llena` once per run for
// each kind and size and met by every round: the time of a run goes into
// timing, not into building the same tree nine times over.
template <class C, class Llena>
const C &para_consultas(size_t n, Llena llena) {
    static std::map<size_t, std::unique_ptr<C>> hechos;
    auto &c = hechos[n];
    if (!c) {
        c = std::make_unique<C>();
        llena(*c);
    }
    return *c;
}

template <class C>
void Existe<C>::mide(benchmark::State &estado) {
    const auto &valores = distintos(static_cast<size_t>(estado.range(0)), 2);
    const C &c = para_consultas<C>(valores.size(), [&](C &nuevo) {
        for (uint32_t v : orden_de_construccion<C>(valores)) nuevo.inserta(v);
    });
    const auto &s = sondas(valores, 3);
    ratios::recorre(estado, s.size(), [&](size_t i) { return c.existe(s[i]); });
}

// Time per insert, building the set by single inserts in random order.
template <class C>
struct Inserta {
    static void mide(benchmark::State &estado);
};

template <class C>
void Inserta<C>::mide(benchmark::State &estado) {
    const auto &valores = distintos(static_cast<size_t>(estado.range(0)), 1);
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
    const auto &valores = n > 100000 ? orden_de_construccion<C>(distintos(n, 4)) : distintos(n, 4);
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

// The large tier's build: the time to fill a C by `llena`, leaving out
// freeing it, and the heap bytes per element it then holds.
template <class C, class Llena>
void construye(benchmark::State &estado, Llena llena) {
    double bytes = 0;
    for (auto _ : estado) {
        const size_t antes = heap_en_uso();
        auto c = std::make_unique<C>();
        llena(*c);
        bytes = static_cast<double>(heap_en_uso() - antes) / static_cast<double>(estado.range(0));
        estado.PauseTiming();
        c.reset();
        estado.ResumeTiming();
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// A set built by inserts in its order of construction.
template <class C>
void construye_conjunto(benchmark::State &estado) {
    const auto &valores = orden_de_construccion<C>(distintos(static_cast<size_t>(estado.range(0)), 4));
    construye<C>(estado, [&](C &c) {
        for (uint32_t v : valores) c.inserta(v);
    });
}

// --- Maps from 32-bit ids to values. Each offers pon(id, valor),
// existe(id), and valor(id) for a present id; kContiguo as for the sets.
// The library's maps and the sorted vectors are built by inserts in
// ascending id order, as they are filled in use; a tree (kArbol) takes the
// same pairs in random order, as a tree's user would insert them, so that
// its nodes do not lie in memory in key order.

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
    static constexpr bool kArbol = true;
    M m;
    void pon(uint32_t id, typename M::mapped_type v) { m.emplace(id, v); }
    bool existe(uint32_t id) const { return m.find(id) != m.end(); }
    typename M::mapped_type valor(uint32_t id) const { return m.find(id)->second; }
};

template <class V>
using StdMap = MapaArbol<std::map<uint32_t, V>>;
template <class V>
using BtreeMap = MapaArbol<absl::btree_map<uint32_t, V>>;

// The ids of a map of n pairs, ascending: n distinct random ones, or 1 to n
// for a container that numbers its elements itself.
inline const std::vector<uint32_t> &ids_de_mapa(size_t n, bool correlativos) {
    return guardados(std::pair(n, correlativos), [&] {
        std::vector<uint32_t> ids;
        if (correlativos) {
            ids.resize(n);
            for (size_t i = 0; i < n; ++i) ids[i] = static_cast<uint32_t>(i + 1);
        } else {
            ids = distintos(n, 6);
            std::sort(ids.begin(), ids.end());
        }
        return ids;
    });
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

// The lowest bit of a value read, whatever its type: what the latency mode
// makes the next probe wait for.
template <class V>
size_t bit_de(V v) {
    if constexpr (std::is_pointer_v<V>)
        return static_cast<size_t>(reinterpret_cast<uintptr_t>(v) & 1);
    else
        return static_cast<size_t>(static_cast<uint64_t>(v) & 1);
}

template <class C>
void llena_mapa(C &c, const std::vector<uint32_t> &ids) {
    using V = std::remove_cvref_t<decltype(c.valor(0))>;
    if constexpr (requires { C::kArbol; }) {
        std::vector<uint32_t> desordenados(ids);
        std::shuffle(desordenados.begin(), desordenados.end(), std::mt19937(9));
        for (uint32_t id : desordenados) c.pon(id, valor_de<V>(id));
    } else {
        for (uint32_t id : ids) c.pon(id, valor_de<V>(id));
    }
}

// Probes of present ids only, drawn at random; num_sondas(n) of them.
inline const std::vector<uint32_t> &sondas_presentes(const std::vector<uint32_t> &ids, uint32_t semilla) {
    return guardados(std::pair(huella(ids), semilla), [&] {
        std::mt19937 azar(semilla);
        std::vector<uint32_t> s(num_sondas(ids.size()));
        for (uint32_t &x : s) x = ids[azar() % ids.size()];
        return s;
    });
}

// The map of `ids` that lookups read, one per kind and size.
template <class C, bool kCorrelativos>
const C &mapa_de(const std::vector<uint32_t> &ids) {
    return para_consultas<C>(ids.size(), [&](C &c) { llena_mapa(c, ids); });
}

// Runs consulta on one probe per iteration (ratios::recorre) over the
// probes that sondas_de draws for the ids of a map of n pairs.
template <class C, bool kCorrelativos, class SondasDe, class Consulta>
void consulta_mapa(benchmark::State &estado, SondasDe sondas_de, Consulta consulta) {
    const auto &ids = ids_de_mapa(static_cast<size_t>(estado.range(0)), kCorrelativos);
    const C &c = mapa_de<C, kCorrelativos>(ids);
    const auto &s = sondas_de(ids);
    ratios::recorre(estado, s.size(), [&](size_t i) { return consulta(c, s[i]); });
}

// Time per existence test of a random id, half present (as Existe).
template <class C, bool kCorrelativos = false>
void existe_id(benchmark::State &estado) {
    consulta_mapa<C, kCorrelativos>(
        estado, [](const std::vector<uint32_t> &ids) { return sondas(ids, 7); },
        [](const C &c, uint32_t id) { return static_cast<size_t>(c.existe(id)); });
}

// Time per read of the value of a random present id.
template <class C, bool kCorrelativos = false>
void valor_id(benchmark::State &estado) {
    consulta_mapa<C, kCorrelativos>(
        estado, [](const std::vector<uint32_t> &ids) { return sondas_presentes(ids, 8); },
        [](const C &c, uint32_t id) { return bit_de(c.valor(id)); });
}

// Heap bytes per pair after building by inserts in ascending id order.
template <class C, bool kCorrelativos = false>
void memoria_mapa(benchmark::State &estado) {
    const auto &ids = ids_de_mapa(static_cast<size_t>(estado.range(0)), kCorrelativos);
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

// A map built by inserts in ascending id order (for the large tier).
template <class C, bool kCorrelativos = false>
void construye_mapa(benchmark::State &estado) {
    const auto &ids = ids_de_mapa(static_cast<size_t>(estado.range(0)), kCorrelativos);
    construye<C>(estado, [&](C &c) { llena_mapa(c, ids); });
}

}  // namespace pares
