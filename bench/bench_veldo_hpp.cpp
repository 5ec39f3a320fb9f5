// SPDX-License-Identifier: MIT
// The C++ layer's cost over the bare C calls it wraps, beside the standard
// containers. Two kinds of benchmark:
// - "hpp_*" rows, one per implementation (the layer, the bare C calls, the
//   standard peer), which the suite's ratio table sets side by side;
// - "hpp_paired/*" rows, which time blocks of the same probes through the C
//   call and through the layer alternately in one loop and report the
//   ratio of each pair: its median and its 10th and 90th percentiles
//   (counters ratio_med, ratio_p10, ratio_p90), on the thread's CPU time.
// Probes come at random from a table of 2^16, half present, half absent;
// the cost targets (hpp_target) draw theirs from a table of 2^24.
#include <benchmark/benchmark.h>

#include <absl/container/btree_set.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "pares.h"
#include "ratios.h"
#include "veldo.hpp"

namespace {

// Keeps the generator's values in order of first appearance and skips repeats, so the same n and
// semilla give the same vector in each run, and a smaller n gives a prefix of a larger one. Only
// 2^32 different values exist, so an n above that would never finish.
std::vector<uint32_t> numeros_distintos(std::size_t n, uint32_t semilla) {
    std::mt19937 azar(semilla);
    std::unordered_set<uint32_t> vistos;
    std::vector<uint32_t> v;
    while (v.size() < n) {
        const auto x = static_cast<uint32_t>(azar());
        if (vistos.insert(x).second) v.push_back(x);
    }
    return v;
}

// Half of the probes from `presentes`, half absent from it, shuffled.
std::vector<uint32_t> sondas_u32(const std::vector<uint32_t> &presentes, std::size_t num) {
    const std::unordered_set<uint32_t> hay(presentes.begin(), presentes.end());
    std::mt19937 azar(11);
    std::vector<uint32_t> s;
    while (s.size() < num) {
        if (s.size() % 2 == 0) {
            s.push_back(presentes[azar() % presentes.size()]);
        } else {
            const auto x = static_cast<uint32_t>(azar());
            if (hay.count(x) == 0) s.push_back(x);
        }
    }
    std::shuffle(s.begin(), s.end(), azar);
    return s;
}

// Distinct numbers give distinct words, so a number absent from a set of numbers also gives a word
// absent from the matching set of words. The longest result has 11 characters, as in w4294967295.
std::string palabra(uint32_t x) {
    std::string p = "w";
    return p += std::to_string(x);
}

// One fixture per family and size, built once and shared by its rows.
struct Numeros {
    std::vector<uint32_t> valores, sondas, presentes;
    veldo::u32_set conjunto;
    std::set<uint32_t> estandar;
    veldo::id_map<uint32_t> mapa;
    veldo::id_map<double> mapa_d;
    std::map<uint32_t, uint32_t> mapa_estandar;
    veldo::sorted_items<uint32_t> items;

    explicit Numeros(std::size_t n) : valores(numeros_distintos(n, 5)) {
        std::vector<uint32_t> ordenados(valores);
        std::sort(ordenados.begin(), ordenados.end());
        for (uint32_t v : ordenados) {
            conjunto.insert(v);
            estandar.insert(v);
            mapa.insert({v, v ^ 0x5555u});
            mapa_d.insert({v, v * 0.5});
            mapa_estandar.emplace(v, v ^ 0x5555u);
            items.insert(v);
        }
        sondas = sondas_u32(valores, pares::num_sondas(n));
        std::mt19937 azar(12);
        for (std::size_t i = 0; i < sondas.size(); ++i) presentes.push_back(valores[azar() % valores.size()]);
    }
    static Numeros &de(std::size_t n) {
        static std::map<std::size_t, std::unique_ptr<Numeros>> hechos;
        auto &f = hechos[n];
        if (!f) f = std::make_unique<Numeros>(n);
        return *f;
    }
};

struct Cadenas {
    std::vector<std::string> sondas;
    veldo::string_set conjunto;
    std::set<std::string> estandar;

    explicit Cadenas(std::size_t n) {
        const auto valores = numeros_distintos(n, 6);
        std::vector<std::string> palabras;
        for (uint32_t v : valores) palabras.push_back(palabra(v));
        std::sort(palabras.begin(), palabras.end());
        for (const auto &p : palabras) {
            conjunto.insert(p);
            estandar.insert(p);
        }
        for (uint32_t s : sondas_u32(valores, pares::num_sondas(n, sizeof(std::string)))) sondas.push_back(palabra(s));
    }
    static Cadenas &de(std::size_t n) {
        static std::map<std::size_t, std::unique_ptr<Cadenas>> hechas;
        auto &f = hechas[n];
        if (!f) f = std::make_unique<Cadenas>(n);
        return *f;
    }
};

// --- Lookups, one row per implementation. -------------------------------------

const std::vector<uint32_t> &sondas_de(const Numeros &f, bool solo_presentes) {
    return solo_presentes ? f.presentes : f.sondas;
}
// There is no table of present words alone, so the flag is ignored and exists only to let the
// templates call both overloads alike. A string row that passed true would still get half absent
// probes.
const std::vector<std::string> &sondas_de(const Cadenas &f, bool) { return f.sondas; }

template <class Fixture, class Busca>
void busca_cada(benchmark::State &estado, Busca busca, bool solo_presentes = false) {
    auto &f = Fixture::de(static_cast<std::size_t>(estado.range(0)));
    const auto &sondas = sondas_de(f, solo_presentes);
    std::size_t i = 0, hallados = 0;
    for (auto _ : estado) hallados += busca(f, sondas[i++ & (sondas.size() - 1)]);
    benchmark::DoNotOptimize(hallados);
    estado.SetItemsProcessed(estado.iterations());
}

// The lookups compared, each as the layer, as the bare C calls a careful
// caller writes, and as the standard peer.
struct Consultas {
    static std::size_t set_hpp(Numeros &f, uint32_t k) { return f.conjunto.contains(k); }
    static std::size_t set_c(Numeros &f, uint32_t k) { return aulonord_existe_valor(f.conjunto.c_handle(), k) != FALSO; }
    static std::size_t set_std(Numeros &f, uint32_t k) { return f.estandar.count(k); }

    // A view is copied to the layer's stack buffer; a std::string is passed as it is.
    static std::size_t cadena_hpp(Cadenas &f, const std::string &k) { return f.conjunto.contains(std::string_view(k)); }
    static std::size_t cadena_hpp_string(Cadenas &f, const std::string &k) { return f.conjunto.contains(k); }
    static std::size_t cadena_c(Cadenas &f, const std::string &k) {
        return acadorde_existe(f.conjunto.c_handle(), k.c_str(), nullptr) != FALSO;
    }
    static std::size_t cadena_std(Cadenas &f, const std::string &k) { return f.estandar.count(k); }

    // at() by present ids only (an absent one throws, in every implementation).
    static std::size_t at_hpp(Numeros &f, uint32_t k) { return f.mapa.at(k); }
    static std::size_t at_c(Numeros &f, uint32_t k) { return auloorid_get_id(f.mapa.c_handle(), k); }
    static std::size_t at_std(Numeros &f, uint32_t k) { return f.mapa_estandar.at(k); }
    // What a C caller writes for an id that may be absent without a report,
    // as the layer does: the search, then the value at its position.
    static std::size_t at_c_sin_reporte(Numeros &f, uint32_t k) {
        ULong pos = 0;
        // `pos` is read only when the search succeeded. An absent id yields 0, which a caller
        // could not tell from a stored 0; the row that uses this function probes present ids only.
        return auloorid_existe_id(f.mapa.c_handle(), k, &pos) != FALSO ? auloorid_get_pos(f.mapa.c_handle(), pos) : 0;
    }
    static std::size_t contains_map_hpp(Numeros &f, uint32_t k) { return f.mapa.contains(k); }
    static std::size_t contains_map_c(Numeros &f, uint32_t k) {
        return auloorid_existe_id(f.mapa.c_handle(), k, nullptr) != FALSO;
    }
    static std::size_t double_hpp(Numeros &f, uint32_t k) { return f.mapa_d.count(k); }
    static std::size_t double_c(Numeros &f, uint32_t k) { return adouorid_existe_id(f.mapa_d.c_handle(), k, nullptr) != FALSO; }
    static std::size_t items_hpp(Numeros &f, uint32_t k) { return f.items.contains(k); }
    // The key goes in by address, and a place for the position is supplied although it is then
    // discarded, unlike in contains_map_c, which passes nullptr.
    static std::size_t items_c(Numeros &f, uint32_t k) {
        ULong pos = 0;
        return apunorde_nousar_existe_elemento(f.items.c_handle(), &k, &pos) != FALSO;
    }
};

// --- Iteration over every element. ---------------------------------------------

struct Recorridos {
    static uint64_t set_hpp(Numeros &f) {
        uint64_t s = 0;
        for (uint32_t v : f.conjunto) s += v;
        return s;
    }
    static uint64_t set_c(Numeros &f) {
        const aulonord_t *h = f.conjunto.c_handle();
        uint64_t s = 0;
        // The count is read once before the loop, so the walk pays for one call per element and
        // not for a fresh count at each step. The map and string walks through C do the same.
        const ULong n = aulonord_num_valores(h);
        for (ULong p = 0; p < n; ++p) s += aulonord_get_valor(h, p);
        return s;
    }
    static uint64_t set_std(Numeros &f) {
        uint64_t s = 0;
        for (uint32_t v : f.estandar) s += v;
        return s;
    }
    static uint64_t map_hpp(Numeros &f) {
        uint64_t s = 0;
        // Each value is its id ^ 0x5555, so every pair contributes exactly 0x5555, or 21845. A
        // million pairs add up to 21845000000, past 32 bits, which is why the sum is 64-bit. The
        // xor makes the loop read both the id and the value.
        for (const auto &[id, v] : f.mapa) s += id ^ v;
        return s;
    }
    static uint64_t map_c(Numeros &f) {
        const auloorid_t *h = f.mapa.c_handle();
        uint64_t s = 0;
        const ULong n = auloorid_numelems(h);
        for (ULong p = 0; p < n; ++p) s += auloorid_id(h, p) ^ auloorid_get_pos(h, p);
        return s;
    }
    static uint64_t map_std(Numeros &f) {
        uint64_t s = 0;
        for (const auto &[id, v] : f.mapa_estandar) s += id ^ v;
        return s;
    }
    static uint64_t cadena_hpp(Cadenas &f) {
        uint64_t s = 0;
        for (std::string_view v : f.conjunto) s += v.size();
        return s;
    }
    static uint64_t cadena_c(Cadenas &f) {
        const acadorde_t *h = f.conjunto.c_handle();
        uint64_t s = 0;
        const ULong n = acadorde_numelems(h);
        // acadorde_get hands back a char pointer without a length, so this walk has to scan each
        // word to measure it, while the std::set walk reads a stored size.
        for (ULong p = 0; p < n; ++p) s += std::strlen(acadorde_get(h, p));
        return s;
    }
    static uint64_t cadena_std(Cadenas &f) {
        uint64_t s = 0;
        for (const auto &v : f.estandar) s += v.size();
        return s;
    }
};

// One iteration walks the whole container, so the items processed are iterations times the element
// count, and the reported rate is per element. DoNotOptimize on each sum keeps the walk from being
// removed.
template <class Fixture, class Recorre>
void recorre_todo(benchmark::State &estado, Recorre recorre) {
    auto &f = Fixture::de(static_cast<std::size_t>(estado.range(0)));
    for (auto _ : estado) benchmark::DoNotOptimize(recorre(f));
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// --- Paired ratios: the layer's time over the C calls', pair by pair. ----------

// The thread's own CPU time: a pair is not skewed by the time another
// process takes the CPU from this one.
double segundos_de_cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Only the difference of two readings is used. Seconds and nanoseconds are joined into one
    // number: 2 s and 500000000 ns give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sorts the caller's vector in place, so the order of the pairs is lost. With no ratios it returns
// before size() - 1 could wrap around, and the counters are left unset.
void pon_cocientes(benchmark::State &estado, std::vector<double> &cocientes) {
    if (cocientes.empty()) return;
    std::sort(cocientes.begin(), cocientes.end());
    // Takes the element at the truncated rank, without interpolating. With 10 ratios the ranks
    // 4.5, 0.9 and 8.1 become indices 4, 0 and 8, so the median is the lower of the two middle
    // values.
    const auto en = [&](double q) { return cocientes[static_cast<std::size_t>(q * static_cast<double>(cocientes.size() - 1))]; };
    estado.counters["ratio_med"] = en(0.5);
    estado.counters["ratio_p10"] = en(0.1);
    estado.counters["ratio_p90"] = en(0.9);
}

// Each iteration times one block of probes through C, then the same block
// through the layer (the order swapping every iteration), and keeps the ratio.
template <class Fixture, class C, class Hpp>
void pares_busqueda(benchmark::State &estado, C c, Hpp hpp, bool solo_presentes = false) {
    auto &f = Fixture::de(static_cast<std::size_t>(estado.range(0)));
    const auto &sondas = sondas_de(f, solo_presentes);
    constexpr std::size_t kBloque = 2048;
    std::vector<double> cocientes;
    std::size_t inicio = 0, hallados = 0;
    bool c_primero = true;
    for (auto _ : estado) {
        const auto bloque = [&](auto busca) {
            const double t0 = segundos_de_cpu();
            for (std::size_t i = 0; i < kBloque; ++i) hallados += busca(f, sondas[(inicio + i) & (sondas.size() - 1)]);
            return segundos_de_cpu() - t0;
        };
        double tc, th;
        if (c_primero) {
            tc = bloque(c);
            th = bloque(hpp);
        } else {
            th = bloque(hpp);
            tc = bloque(c);
        }
        c_primero = !c_primero;
        inicio += kBloque;
        cocientes.push_back(th / tc);
    }
    benchmark::DoNotOptimize(hallados);
    pon_cocientes(estado, cocientes);
}

template <class Fixture, class C, class Hpp>
void pares_recorrido(benchmark::State &estado, C c, Hpp hpp) {
    auto &f = Fixture::de(static_cast<std::size_t>(estado.range(0)));
    std::vector<double> cocientes;
    bool c_primero = true;
    for (auto _ : estado) {
        const auto vez = [&](auto recorre) {
            const double t0 = segundos_de_cpu();
            benchmark::DoNotOptimize(recorre(f));
            return segundos_de_cpu() - t0;
        };
        double tc, th;
        if (c_primero) {
            tc = vez(c);
            th = vez(hpp);
        } else {
            th = vez(hpp);
            tc = vez(c);
        }
        c_primero = !c_primero;
        cocientes.push_back(th / tc);
    }
    pon_cocientes(estado, cocientes);
}

// --- The cost targets: paired rounds of work that each side times itself. ------

// Each iteration runs the C side and the layer's side once (the order
// swapping every iteration); each returns the CPU seconds of its own timed
// part, so that what it prepares or undoes is left out.
template <class C, class Hpp>
void pares_trabajo(benchmark::State &estado, C c, Hpp hpp) {
    std::vector<double> cocientes;
    bool c_primero = true;
    for (auto _ : estado) {
        double tc, th;
        if (c_primero) {
            tc = c();
            th = hpp();
        } else {
            th = hpp();
            tc = c();
        }
        c_primero = !c_primero;
        cocientes.push_back(th / tc);
    }
    pon_cocientes(estado, cocientes);
}

template <class F>
double cronometra(F f) {
    const double t0 = segundos_de_cpu();
    f();
    return segundos_de_cpu() - t0;
}

// Probes for the targets come from a table of 2^24 (64 MiB of numbers,
// twice the last-level cache here), so that neither side finds its probes
// in the cache.
constexpr std::size_t kSondasGrandes = std::size_t{1} << 24;

// A set of n numbers, as a bare C handle and as the layer's set, and a
// large table of numbers absent from both.
struct Insercion {
    std::vector<uint32_t> ausentes;
    veldo::u32_set conjunto;
    aulonord_t *c = aulonord_crea(0);

    explicit Insercion(std::size_t n) {
        const std::vector<uint32_t> v = numeros_distintos(n, 21);
        const std::unordered_set<uint32_t> hay(v.begin(), v.end());
        conjunto = veldo::u32_set(v.begin(), v.end());
        for (uint32_t x : conjunto) aulonord_inserta_valor(c, x);
        std::mt19937 azar(22);
        ausentes.reserve(kSondasGrandes);
        while (ausentes.size() < kSondasGrandes) {
            const auto x = static_cast<uint32_t>(azar());
            if (hay.count(x) == 0) ausentes.push_back(x);
        }
    }
    ~Insercion() { aulonord_destruye(&c); }
    Insercion(const Insercion &) = delete;
    Insercion &operator=(const Insercion &) = delete;
    static Insercion &de(std::size_t n) {
        static std::map<std::size_t, std::unique_ptr<Insercion>> hechas;
        auto &f = hechas[n];
        if (!f) f = std::make_unique<Insercion>(n);
        return *f;
    }
};

// A block of inserts of absent numbers, timed, then their removal, not
// timed, so that the set keeps its size: through C and through the layer.
void inserta_u32(benchmark::State &estado) {
    auto &f = Insercion::de(static_cast<std::size_t>(estado.range(0)));
    constexpr std::size_t kBloque = 64;
    std::size_t inicio = 0;
    const auto bloque = [&](auto inserta, auto quita) {
        const auto x = [&](std::size_t i) { return f.ausentes[(inicio + i) & (kSondasGrandes - 1)]; };
        const double t = cronometra([&] {
            for (std::size_t i = 0; i < kBloque; ++i) inserta(x(i));
        });
        for (std::size_t i = 0; i < kBloque; ++i) quita(x(i));
        return t;
    };
    pares_trabajo(
        estado,
        [&] {
            return bloque([&](uint32_t x) { aulonord_inserta_valor(f.c, x); },
                          [&](uint32_t x) { aulonord_elimina_valor(f.c, x); });
        },
        [&] {
            const double t = bloque([&](uint32_t x) { benchmark::DoNotOptimize(f.conjunto.insert(x)); },
                                    [&](uint32_t x) { f.conjunto.erase(x); });
            inicio += kBloque;
            return t;
        });
}

// What bounds the layer's insert: the same C calls written out by hand
// (the halving over aulonord_get_valor that finds the new number's
// position and answers whether it is present, then the insert), against
// the bare insert.
void inserta_u32_cota(benchmark::State &estado) {
    auto &f = Insercion::de(static_cast<std::size_t>(estado.range(0)));
    constexpr std::size_t kBloque = 64;
    std::size_t inicio = 0, suma = 0;
    const auto a_mano = [&](uint32_t x) {
        ULong lo = 0, n = aulonord_num_valores(f.c);
        while (n > 0) {
            const ULong mitad = n / 2;
            if (aulonord_get_valor(f.c, lo + mitad) < x) {
                lo += mitad + 1;
                n -= mitad + 1;
            } else {
                n = mitad;
            }
        }
        if (lo == aulonord_num_valores(f.c) || aulonord_get_valor(f.c, lo) != x) aulonord_inserta_valor(f.c, x);
        suma += lo;
    };
    const auto bloque = [&](auto inserta) {
        const auto x = [&](std::size_t i) { return f.ausentes[(inicio + i) & (kSondasGrandes - 1)]; };
        const double t = cronometra([&] {
            for (std::size_t i = 0; i < kBloque; ++i) inserta(x(i));
        });
        for (std::size_t i = 0; i < kBloque; ++i) aulonord_elimina_valor(f.c, x(i));
        return t;
    };
    pares_trabajo(
        estado, [&] { return bloque([&](uint32_t x) { aulonord_inserta_valor(f.c, x); }); },
        [&] {
            const double t = bloque(a_mano);
            inicio += kBloque;
            return t;
        });
    benchmark::DoNotOptimize(suma);
}

// The same cycle, an insert and its removal, through each implementation,
// for the side-by-side rows.
template <class S>
void ciclo_insercion(benchmark::State &estado) {
    const auto &f = Insercion::de(static_cast<std::size_t>(estado.range(0)));
    S s(f.conjunto.begin(), f.conjunto.end());
    std::size_t i = 0;
    for (auto _ : estado) {
        const uint32_t x = f.ausentes[i++ & (kSondasGrandes - 1)];
        s.insert(x);
        s.erase(x);
    }
    estado.SetItemsProcessed(estado.iterations());
}

// A large map and probes of its ids (half of them absent), from 2^24.
struct MapaGrande {
    std::vector<uint32_t> sondas, presentes;
    veldo::id_map<uint32_t> mapa;

    explicit MapaGrande(std::size_t n) {
        const std::vector<uint32_t> ids = numeros_distintos(n, 31);
        std::vector<uint32_t> valores(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) valores[i] = ids[i] ^ 0x5555u;
        mapa = veldo::id_map<uint32_t>(ids, valores);
        const std::unordered_set<uint32_t> hay(ids.begin(), ids.end());
        std::mt19937 azar(32);
        while (sondas.size() < kSondasGrandes) {
            const auto x = static_cast<uint32_t>(azar());
            if (sondas.size() % 2 == 0)
                sondas.push_back(ids[azar() % ids.size()]);
            else if (hay.count(x) == 0)
                sondas.push_back(x);
        }
        for (std::size_t i = 0; i < kSondasGrandes; ++i) presentes.push_back(ids[azar() % ids.size()]);
    }
    static MapaGrande &de(std::size_t n) {
        static std::map<std::size_t, std::unique_ptr<MapaGrande>> hechos;
        auto &f = hechos[n];
        if (!f) f = std::make_unique<MapaGrande>(n);
        return *f;
    }
};

// Blocks of the same lookups through the cheapest C call and the layer.
template <class C, class Hpp>
void pares_mapa(benchmark::State &estado, C c, Hpp hpp, bool solo_presentes) {
    auto &f = MapaGrande::de(static_cast<std::size_t>(estado.range(0)));
    const auto &sondas = solo_presentes ? f.presentes : f.sondas;
    constexpr std::size_t kBloque = 4096;
    std::size_t inicio = 0, suma = 0;
    const auto bloque = [&](auto busca) {
        return cronometra([&] {
            for (std::size_t i = 0; i < kBloque; ++i) suma += busca(f.mapa, sondas[(inicio + i) & (kSondasGrandes - 1)]);
        });
    };
    pares_trabajo(
        estado, [&] { return bloque(c); },
        [&] {
            const double t = bloque(hpp);
            inicio += kBloque;
            return t;
        });
    benchmark::DoNotOptimize(suma);
}

struct ConsultasMapa {
    using M = veldo::id_map<uint32_t>;
    static std::size_t existe_c(const M &m, uint32_t k) { return auloorid_existe_id(m.c_handle(), k, nullptr) != FALSO; }
    static std::size_t find_hpp(const M &m, uint32_t k) { return m.find(k) != m.end(); }
    static std::size_t contains_hpp(const M &m, uint32_t k) { return m.contains(k); }
    static std::size_t at_c(const M &m, uint32_t k) { return auloorid_get_id(m.c_handle(), k); }
    static std::size_t at_hpp(const M &m, uint32_t k) { return m.at(k); }
};

// n numbers at random, with repeats, for the bulk rows.
const std::vector<uint32_t> &desordenados(std::size_t n) {
    static std::map<std::size_t, std::vector<uint32_t>> hechos;
    auto &v = hechos[n];
    if (v.empty()) {
        std::mt19937 azar(41);
        for (std::size_t i = 0; i < n; ++i) v.push_back(static_cast<uint32_t>(azar() % (4 * n)));
    }
    return v;
}

void construye_u32(benchmark::State &estado) {
    const auto &v = desordenados(static_cast<std::size_t>(estado.range(0)));
    pares_trabajo(
        estado,
        [&] {
            return cronometra([&] {
                std::vector<uint32_t> w(v);
                std::sort(w.begin(), w.end());
                w.erase(std::unique(w.begin(), w.end()), w.end());
                benchmark::DoNotOptimize(w.data());
            });
        },
        [&] { return cronometra([&] { benchmark::DoNotOptimize(veldo::u32_set(v.begin(), v.end()).size()); }); });
}

template <class S>
void construye(benchmark::State &estado) {
    const auto &v = desordenados(static_cast<std::size_t>(estado.range(0)));
    for (auto _ : estado) benchmark::DoNotOptimize(S(v.begin(), v.end()).size());
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void borra_si_u32(benchmark::State &estado) {
    const veldo::u32_set base(desordenados(static_cast<std::size_t>(estado.range(0))));
    const std::vector<uint32_t> ordenado(base.begin(), base.end());
    const auto impar = [](uint32_t x) { return (x & 1) != 0; };
    pares_trabajo(
        estado,
        [&] {
            std::vector<uint32_t> w(ordenado);
            return cronometra([&] { benchmark::DoNotOptimize(std::erase_if(w, impar)); });
        },
        [&] {
            veldo::u32_set s(base);
            return cronometra([&] { benchmark::DoNotOptimize(erase_if(s, impar)); });
        });
}

template <class C>
double copia_cronometrada(const C &original) {
    C copia;
    return cronometra([&] { copia = original; });
}

// id_list's copy against u32_set's, scaled to the same count: the ratio
// per element.
void copia_id_list(benchmark::State &estado) {
    const auto n = static_cast<std::size_t>(estado.range(0));
    veldo::id_list<uint32_t> lista;
    for (std::size_t i = 0; i < n; ++i) lista.push_back(static_cast<uint32_t>(i));
    const veldo::u32_set conjunto(desordenados(n));
    const double escala = static_cast<double>(n) / static_cast<double>(conjunto.size());
    // Each copy is freed after its timing: the copy alone is timed.
    pares_trabajo(
        estado, [&] { return copia_cronometrada(conjunto) * escala; }, [&] { return copia_cronometrada(lista); });
}

// What bounds id_list's copy: the family's copy call over elements that
// plain C callbacks make with malloc, against u32_set's copy as above.
void *copia_c(const void *e) {
    auto *c = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t)));
    if (c != nullptr) *c = *static_cast<const uint32_t *>(e);
    return c;
}
void libera_c(void **e) {
    std::free(*e);
    *e = nullptr;
}
void copia_apunorid_cota(benchmark::State &estado) {
    const auto n = static_cast<std::size_t>(estado.range(0));
    apunorid_t *lista = apunorid_no_usar_crea(&copia_c, &libera_c);
    ULong id = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<uint32_t>(i);
        apunorid_no_usar_append_original(lista, copia_c(&x), &id);
    }
    const veldo::u32_set conjunto(desordenados(n));
    const double escala = static_cast<double>(n) / static_cast<double>(conjunto.size());
    pares_trabajo(
        estado, [&] { return copia_cronometrada(conjunto) * escala; },
        [&] {
            apunorid_t *c = nullptr;
            const double t = cronometra([&] { c = apunorid_no_usar_copia(lista); });
            apunorid_no_usar_destruye(&c);
            return t;
        });
    apunorid_no_usar_destruye(&lista);
}

#define VELDO_HPP_FILA(op, impl, fn, ...) \
    ratios::registra(op, impl, [](benchmark::State &e) { fn; }, {__VA_ARGS__})

void registra() {
    using Q = Consultas;
    using R = Recorridos;
    for (const char *propia : {"veldo.hpp u32_set", "veldo.hpp string_set", "veldo.hpp id_map at",
                               "veldo.hpp id_map contains", "veldo.hpp id_map<double>", "veldo.hpp sorted_items"})
        ratios::propia(propia);
    VELDO_HPP_FILA("hpp_contains_u32", "veldo.hpp u32_set", busca_cada<Numeros>(e, Q::set_hpp), 1000, 1000000);
    VELDO_HPP_FILA("hpp_contains_u32", "aulonord C", busca_cada<Numeros>(e, Q::set_c), 1000, 1000000);
    VELDO_HPP_FILA("hpp_contains_u32", "std::set", busca_cada<Numeros>(e, Q::set_std), 1000, 1000000);
    VELDO_HPP_FILA("hpp_contains_str", "veldo.hpp string_set", busca_cada<Cadenas>(e, Q::cadena_hpp), 1000, 1000000);
    VELDO_HPP_FILA("hpp_contains_str", "acadorde C", busca_cada<Cadenas>(e, Q::cadena_c), 1000, 1000000);
    VELDO_HPP_FILA("hpp_contains_str", "std::set", busca_cada<Cadenas>(e, Q::cadena_std), 1000, 1000000);
    VELDO_HPP_FILA("hpp_map_at", "veldo.hpp id_map at", busca_cada<Numeros>(e, Q::at_hpp, true), 1000, 1000000);
    VELDO_HPP_FILA("hpp_map_at", "auloorid C", busca_cada<Numeros>(e, Q::at_c, true), 1000, 1000000);
    VELDO_HPP_FILA("hpp_map_at", "std::map", busca_cada<Numeros>(e, Q::at_std, true), 1000, 1000000);
    VELDO_HPP_FILA("hpp_map_contains", "veldo.hpp id_map contains", busca_cada<Numeros>(e, Q::contains_map_hpp), 1000000);
    VELDO_HPP_FILA("hpp_map_contains", "auloorid C", busca_cada<Numeros>(e, Q::contains_map_c), 1000000);
    VELDO_HPP_FILA("hpp_map_double", "veldo.hpp id_map<double>", busca_cada<Numeros>(e, Q::double_hpp), 1000000);
    VELDO_HPP_FILA("hpp_map_double", "adouorid C", busca_cada<Numeros>(e, Q::double_c), 1000000);
    VELDO_HPP_FILA("hpp_items", "veldo.hpp sorted_items", busca_cada<Numeros>(e, Q::items_hpp), 1000000);
    VELDO_HPP_FILA("hpp_items", "apunorde C", busca_cada<Numeros>(e, Q::items_c), 1000000);
    VELDO_HPP_FILA("hpp_iterate_u32", "veldo.hpp u32_set", recorre_todo<Numeros>(e, R::set_hpp), 1000000);
    VELDO_HPP_FILA("hpp_iterate_u32", "aulonord C", recorre_todo<Numeros>(e, R::set_c), 1000000);
    VELDO_HPP_FILA("hpp_iterate_u32", "std::set", recorre_todo<Numeros>(e, R::set_std), 1000000);
    VELDO_HPP_FILA("hpp_iterate_map", "veldo.hpp id_map at", recorre_todo<Numeros>(e, R::map_hpp), 1000000);
    VELDO_HPP_FILA("hpp_iterate_map", "auloorid C", recorre_todo<Numeros>(e, R::map_c), 1000000);
    VELDO_HPP_FILA("hpp_iterate_map", "std::map", recorre_todo<Numeros>(e, R::map_std), 1000000);
    VELDO_HPP_FILA("hpp_iterate_str", "veldo.hpp string_set", recorre_todo<Cadenas>(e, R::cadena_hpp), 1000000);
    VELDO_HPP_FILA("hpp_iterate_str", "acadorde C", recorre_todo<Cadenas>(e, R::cadena_c), 1000000);
    VELDO_HPP_FILA("hpp_iterate_str", "std::set", recorre_todo<Cadenas>(e, R::cadena_std), 1000000);

    VELDO_HPP_FILA("hpp_paired", "u32_set contains", (pares_busqueda<Numeros>(e, Q::set_c, Q::set_hpp)), 1000, 1000000);
    VELDO_HPP_FILA("hpp_paired", "string_set contains", (pares_busqueda<Cadenas>(e, Q::cadena_c, Q::cadena_hpp)), 1000,
                   1000000);
    VELDO_HPP_FILA("hpp_paired", "string_set contains, std::string key",
                   (pares_busqueda<Cadenas>(e, Q::cadena_c, Q::cadena_hpp_string)), 1000, 1000000);
    VELDO_HPP_FILA("hpp_paired", "id_map at", (pares_busqueda<Numeros>(e, Q::at_c, Q::at_hpp, true)), 1000, 1000000);
    VELDO_HPP_FILA("hpp_paired", "id_map at, C without report",
                   (pares_busqueda<Numeros>(e, Q::at_c_sin_reporte, Q::at_hpp, true)), 1000, 1000000);
    VELDO_HPP_FILA("hpp_paired", "id_map contains", (pares_busqueda<Numeros>(e, Q::contains_map_c, Q::contains_map_hpp)),
                   1000000);
    VELDO_HPP_FILA("hpp_paired", "id_map<double> count", (pares_busqueda<Numeros>(e, Q::double_c, Q::double_hpp)),
                   1000000);
    VELDO_HPP_FILA("hpp_paired", "sorted_items contains", (pares_busqueda<Numeros>(e, Q::items_c, Q::items_hpp)), 1000000);
    VELDO_HPP_FILA("hpp_paired", "u32_set iterate", (pares_recorrido<Numeros>(e, R::set_c, R::set_hpp)), 1000000);
    VELDO_HPP_FILA("hpp_paired", "id_map iterate", (pares_recorrido<Numeros>(e, R::map_c, R::map_hpp)), 1000000);
    VELDO_HPP_FILA("hpp_paired", "string_set iterate", (pares_recorrido<Cadenas>(e, R::cadena_c, R::cadena_hpp)),
                   1000000);

    // The cost targets, paired against the bare C calls (for the bulk
    // paths, against the standard way to do the same work), with the peers
    // beside them.
    using QM = ConsultasMapa;
    VELDO_HPP_FILA("hpp_target", "u32_set insert", inserta_u32(e), 1000, 100000);
    VELDO_HPP_FILA("hpp_target", "id_map find != end", (pares_mapa(e, QM::existe_c, QM::find_hpp, false)), 1000000,
                   8000000);
    VELDO_HPP_FILA("hpp_target", "id_map contains", (pares_mapa(e, QM::existe_c, QM::contains_hpp, false)), 1000000,
                   8000000);
    VELDO_HPP_FILA("hpp_target", "id_map at", (pares_mapa(e, QM::at_c, QM::at_hpp, true)), 1000000, 8000000);
    VELDO_HPP_FILA("hpp_target", "u32_set from unsorted, over sort + unique", construye_u32(e), 1000000);
    VELDO_HPP_FILA("hpp_target", "u32_set erase_if, over std::erase_if on a vector", borra_si_u32(e), 1000000);
    VELDO_HPP_FILA("hpp_target", "id_list copy, over u32_set copy per element", copia_id_list(e), 100000, 1000000);
    VELDO_HPP_FILA("hpp_bound", "C halving + insert, over insert", inserta_u32_cota(e), 1000, 100000);
    VELDO_HPP_FILA("hpp_bound", "apunorid copy with malloc callbacks, over u32_set copy per element",
                   copia_apunorid_cota(e), 100000, 1000000);
    VELDO_HPP_FILA("hpp_insert_u32", "veldo.hpp u32_set", ciclo_insercion<veldo::u32_set>(e), 1000, 100000);
    VELDO_HPP_FILA("hpp_insert_u32", "std::set", ciclo_insercion<std::set<uint32_t>>(e), 1000, 100000);
    VELDO_HPP_FILA("hpp_insert_u32", "absl::btree_set", ciclo_insercion<absl::btree_set<uint32_t>>(e), 1000, 100000);
    VELDO_HPP_FILA("hpp_build_u32", "veldo.hpp u32_set", construye<veldo::u32_set>(e), 1000000);
    VELDO_HPP_FILA("hpp_build_u32", "std::set", construye<std::set<uint32_t>>(e), 1000000);
    VELDO_HPP_FILA("hpp_build_u32", "absl::btree_set", construye<absl::btree_set<uint32_t>>(e), 1000000);
}

// Its initialiser runs during static initialisation and hands `registra` over; nothing else here
// refers to that function, so without this constant none of these rows would be registered.
const bool registrado = ratios::agrega(registra);

}  // namespace
