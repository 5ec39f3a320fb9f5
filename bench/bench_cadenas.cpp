// SPDX-License-Identifier: MIT
// The sorted string sets against a sorted std::vector of pointers searched
// with std::lower_bound (strcmp, or strcasecmp for the case-ignoring set)
// and std::set of strings: building by insertion, exact lookups, prefix
// lookups and the heap taken, over random words of 5 to 15 letters (6 to 12
// for the heap; 1 to 300, then 1 to 30, for the heap after churn).
// Operations ending in "_ic" ignore case; those beginning with "acadordeu."
// run the same over the wide set and its 16-bit peers.
//
// The lookups draw their probes from a long table: half of them stored
// words, half random words that no stored word equals, case ignored (for
// prefixes, 3 letters of a stored word, or 4 random letters that begin no
// stored word). Every set holds its words laid out in memory in the same
// random order: std::set and the library's sets by taking them in that
// order (the library's through acadorde_convierte_de_arr_cadena, which
// copies them in the array's order and then sorts), the vector by pointing
// at the caller's words, which lie in that order.
//
// Built by inserts, above 100,000 words the sorted arrays take their input
// sorted in their own order: one built in random order would shift about
// 10^12 bytes, and sorted input leaves it holding the same.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "pares.h"
#include "ratios.h"
#include "vecbase.h"

namespace {

constexpr size_t kEnOrdenDesde = 100001;

bool menor_ic(const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }

std::string en_minusculas(std::string p) {
    for (char &c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return p;
}

std::string palabra_al_azar(std::mt19937 &azar, size_t minimo, size_t maximo) {
    std::string p(minimo + azar() % (maximo - minimo + 1), ' ');
    for (char &c : p) c = static_cast<char>((azar() % 2 != 0 ? 'a' : 'A') + azar() % 26);
    return p;
}

// n distinct words of minimo to maximo letters, mixed case, distinct also
// when case is ignored, in random order; none equal to one of `evita`.
std::vector<std::string> palabras(size_t n, unsigned semilla, size_t minimo = 5, size_t maximo = 15,
                                  const std::vector<std::string> &evita = {}) {
    std::mt19937 azar(semilla);
    std::unordered_set<std::string> vistas;
    for (const std::string &p : evita) vistas.insert(en_minusculas(p));
    std::vector<std::string> v;
    v.reserve(n);
    while (v.size() < n) {
        std::string p = palabra_al_azar(azar, minimo, maximo);
        if (vistas.insert(en_minusculas(p)).second) v.push_back(p);
    }
    return v;
}

// A table of probe strings in one buffer, each terminated.
template <class Car>
class Sondas {
public:
    explicit Sondas(const std::vector<std::string> &preguntas) {
        std::vector<size_t> inicios;
        for (const std::string &p : preguntas) {
            inicios.push_back(texto_.size());
            texto_.insert(texto_.end(), p.begin(), p.end());
            texto_.push_back(Car{});
        }
        for (size_t i = 0; i < preguntas.size(); ++i)
            vistas_.emplace_back(texto_.data() + inicios[i], preguntas[i].size());
    }
    size_t size() const { return vistas_.size(); }
    std::basic_string_view<Car> operator[](size_t i) const { return vistas_[i]; }

private:
    std::vector<Car> texto_;
    std::vector<std::basic_string_view<Car>> vistas_;
};

// Exact lookups: half stored words, half random words absent from the set.
std::vector<std::string> exactas(const std::vector<std::string> &v) {
    std::unordered_set<std::string> guardadas;
    for (const std::string &p : v) guardadas.insert(en_minusculas(p));
    std::mt19937 azar(11);
    std::vector<std::string> s(pares::num_sondas(v.size(), sizeof(std::string)));
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 2 == 0) {
            s[i] = v[azar() % v.size()];
        } else {
            do s[i] = palabra_al_azar(azar, 5, 15);
            while (guardadas.count(en_minusculas(s[i])) != 0);
        }
    }
    std::shuffle(s.begin(), s.end(), azar);
    return s;
}

// Prefix lookups: half the first 3 letters of a stored word, half 4 random
// letters that begin no stored word.
std::vector<std::string> prefijos(const std::vector<std::string> &v) {
    std::unordered_set<std::string> comienzos;
    for (const std::string &p : v) comienzos.insert(en_minusculas(p.substr(0, 4)));
    std::mt19937 azar(12);
    std::vector<std::string> s(pares::num_sondas(v.size(), sizeof(std::string)));
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 2 == 0) {
            s[i] = v[azar() % v.size()].substr(0, 3);
        } else {
            do s[i] = palabra_al_azar(azar, 4, 4);
            while (comienzos.count(en_minusculas(s[i])) != 0);
        }
    }
    std::shuffle(s.begin(), s.end(), azar);
    return s;
}

// The words, and the probes among them, are drawn once for each size and
// kept for the run: every set and peer at a size meets the same ones, and
// no round spends its time drawing them again.
const std::vector<std::string> &palabras_de(size_t n, unsigned semilla, size_t minimo = 5, size_t maximo = 15) {
    static std::map<std::tuple<size_t, unsigned, size_t, size_t>, std::vector<std::string>> hechas;
    auto [it, nueva] = hechas.try_emplace({n, semilla, minimo, maximo});
    if (nueva) it->second = palabras(n, semilla, minimo, maximo);
    return it->second;
}

const std::vector<std::string> &preguntas_de(const std::vector<std::string> &base, bool prefijo) {
    static std::map<std::pair<const std::vector<std::string> *, bool>, std::vector<std::string>> hechas;
    auto [it, nueva] = hechas.try_emplace({&base, prefijo});
    if (nueva) it->second = prefijo ? prefijos(base) : exactas(base);
    return it->second;
}

// The words as a set C takes them: narrow, or widened unit by unit.
template <class Car>
std::basic_string<Car> como(const std::string &p) {
    return std::basic_string<Car>(p.begin(), p.end());
}

// Sorts the words in the order of C when it is a sorted array built by
// inserts at this size.
template <class C>
void ordena_si_hace_falta(std::vector<std::string> &v) {
    if (!C::kContiguo || v.size() < kEnOrdenDesde) return;
    if (C::kIgnoraCaso)
        std::sort(v.begin(), v.end(), menor_ic);
    else
        std::sort(v.begin(), v.end());
}

// --- The sets. Each offers inserta over its own strings, existe and
// prefijo over views whose text is terminated, and a set built from words
// in the order given (hecho_de).

template <booleano_t kDistingue>
struct Acadorde {
    using Car = char;
    static constexpr bool kIgnoraCaso = kDistingue == FALSO;
    static constexpr bool kContiguo = true;
    acadorde_t *s;
    Acadorde() : s(acadorde_crea(kDistingue)) {}
    explicit Acadorde(const std::vector<std::string> &v) {
        arr_cadena_t *arr = arr_CreaCADENA(0);
        for (const auto &p : v) arr_AppendCADENA(arr, p.c_str());
        s = acadorde_convierte_de_arr_cadena(arr, kDistingue);
        arr_DestruyeCADENA(&arr);
    }
    Acadorde(const Acadorde &) = delete;
    Acadorde &operator=(const Acadorde &) = delete;
    ~Acadorde() { acadorde_destruye(&s); }
    void inserta(const std::string &p) { acadorde_inserta(s, p.c_str()); }
    void quita(const std::string &p) { acadorde_borra(s, acadorde_busca(s, p.c_str())); }
    bool existe(std::string_view p) const { return acadorde_existe(s, p.data(), nullptr) != FALSO; }
    bool prefijo(std::string_view p) const {
        return acadorde_existe_alguno_que_comienza_por(s, p.data(), nullptr) != FALSO;
    }
};

template <booleano_t kDistingue>
struct Acadordeu {
    using Car = wchar16_t;
    static constexpr bool kIgnoraCaso = kDistingue == FALSO;
    static constexpr bool kContiguo = true;
    acadordeu_t *s;
    Acadordeu() : s(acadordeu_crea(kDistingue)) {}
    explicit Acadordeu(const std::vector<std::u16string> &v) {
        arr_cadena_u_t *arr = arr_CreaCADENA_u(0);
        for (const auto &p : v) arr_AppendCADENA_u(arr, p.c_str());
        s = acadordeu_convierte_de_arr_cadena(arr, kDistingue);
        arr_DestruyeCADENA_u(&arr);
    }
    Acadordeu(const Acadordeu &) = delete;
    Acadordeu &operator=(const Acadordeu &) = delete;
    ~Acadordeu() { acadordeu_destruye(&s); }
    void inserta(const std::u16string &p) { acadordeu_inserta(s, p.c_str()); }
    void quita(const std::u16string &p) { acadordeu_borra(s, acadordeu_busca(s, p.c_str())); }
    bool existe(std::u16string_view p) const { return acadordeu_existe(s, p.data(), nullptr) != FALSO; }
    bool prefijo(std::u16string_view p) const {
        return acadordeu_existe_alguno_que_comienza_por(s, p.data(), nullptr) != FALSO;
    }
};

// 16-bit strings compared unit by unit, as strcmp and strncmp compare bytes.
int compara_u16(const char16_t *a, const char16_t *b) {
    for (; *a != 0 && *a == *b; ++a, ++b) {
    }
    return static_cast<int>(*a) - static_cast<int>(*b);
}
int compara_n_u16(const char16_t *a, const char16_t *b, size_t n) {
    for (; n != 0; --n, ++a, ++b)
        if (*a != *b || *a == 0) return static_cast<int>(*a) - static_cast<int>(*b);
    return 0;
}

// The words stay the caller's; the vector holds pointers to them.
template <class Cr, int (*kCompara)(const Cr *, const Cr *), int (*kComparaN)(const Cr *, const Cr *, size_t),
          bool kIc>
struct Vector {
    using Car = Cr;
    using Cadena = std::basic_string<Car>;
    static constexpr bool kIgnoraCaso = kIc;
    static constexpr bool kContiguo = true;
    std::vector<const Car *> s;
    static bool menor(const Car *a, const Car *b) { return kCompara(a, b) < 0; }
    Vector() = default;
    explicit Vector(const std::vector<Cadena> &v) {
        for (const auto &p : v) s.push_back(p.c_str());
        std::sort(s.begin(), s.end(), menor);
    }
    void inserta(const Cadena &p) { s.insert(std::lower_bound(s.begin(), s.end(), p.c_str(), menor), p.c_str()); }
    bool existe(std::basic_string_view<Car> p) const {
        const auto it = std::lower_bound(s.begin(), s.end(), p.data(), menor);
        return it != s.end() && kCompara(*it, p.data()) == 0;
    }
    bool prefijo(std::basic_string_view<Car> p) const {
        const auto it = std::lower_bound(s.begin(), s.end(), p.data(), menor);
        return it != s.end() && kComparaN(*it, p.data(), p.size()) == 0;
    }
};

template <class Cr>
struct Set {
    using Car = Cr;
    using Cadena = std::basic_string<Car>;
    static constexpr bool kIgnoraCaso = false;
    static constexpr bool kContiguo = false;
    std::set<Cadena, std::less<>> s;
    Set() = default;
    explicit Set(const std::vector<Cadena> &v) : s(v.begin(), v.end()) {}
    void inserta(const Cadena &p) { s.insert(p); }
    void quita(const Cadena &p) { s.erase(p); }
    bool existe(std::basic_string_view<Car> p) const { return s.find(p) != s.end(); }
    bool prefijo(std::basic_string_view<Car> p) const {
        const auto it = s.lower_bound(p);
        return it != s.end() && it->compare(0, p.size(), p) == 0;
    }
};

using VectorStrcmp = Vector<char, std::strcmp, std::strncmp, false>;
using VectorStrcasecmp = Vector<char, strcasecmp, strncasecmp, true>;
using VectorU16 = Vector<char16_t, compara_u16, compara_n_u16, false>;

// --- The benchmarks.

template <class C>
std::vector<std::basic_string<typename C::Car>> como_las_toma(const std::vector<std::string> &v) {
    std::vector<std::basic_string<typename C::Car>> w;
    w.reserve(v.size());
    for (const auto &p : v) w.push_back(como<typename C::Car>(p));
    return w;
}

// The words of a run as C takes them, in the order C is built by inserts.
template <class C>
std::vector<std::basic_string<typename C::Car>> entrada(std::vector<std::string> v) {
    ordena_si_hace_falta<C>(v);
    return como_las_toma<C>(v);
}

template <class C>
void construye(benchmark::State &estado) {
    const auto v = entrada<C>(palabras_de(static_cast<size_t>(estado.range(0)), 1));
    for (auto _ : estado) {
        C c;
        for (const auto &p : v) c.inserta(p);
        benchmark::DoNotOptimize(c);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

template <class C, bool kPrefijo>
void busca(benchmark::State &estado) {
    const auto &base = palabras_de(static_cast<size_t>(estado.range(0)), 2);
    // Built once per run for each set and size, as pares::para_consultas,
    // with the words it was built from, which a vector of pointers lends.
    struct Hecho {
        explicit Hecho(std::vector<std::basic_string<typename C::Car>> palabras) : v(std::move(palabras)), c(v) {}
        const std::vector<std::basic_string<typename C::Car>> v;
        const C c;
    };
    static std::map<size_t, std::unique_ptr<const Hecho>> hechos;
    auto &hecho = hechos[base.size()];
    if (!hecho) hecho = std::make_unique<const Hecho>(como_las_toma<C>(base));
    const C &c = hecho->c;
    const Sondas<typename C::Car> preguntas(preguntas_de(base, kPrefijo));
    ratios::recorre(estado, preguntas.size(), [&](size_t i) {
        return static_cast<size_t>(kPrefijo ? c.prefijo(preguntas[i]) : c.existe(preguntas[i]));
    });
}

// Heap bytes per word after building by inserts. Only the sets that own
// their strings are measured: the vector's pointers lend the caller's.
template <class C>
void memoria(benchmark::State &estado) {
    const size_t n = static_cast<size_t>(estado.range(0));
    const auto v = entrada<C>(palabras_de(n, 4, 6, 12));
    double bytes = 0;
    for (auto _ : estado) {
        const size_t antes = pares::heap_en_uso();
        {
            C c;
            for (const auto &p : v) c.inserta(p);
            bytes = static_cast<double>(pares::heap_en_uso() - antes) / static_cast<double>(n);
            benchmark::DoNotOptimize(c);
        }
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
}

// The large tier's build: a set made in one call from a plain array of
// the words, the fastest public way to fill one; its time and heap bytes.
template <class C>
void construye_de_array(benchmark::State &estado) {
    const auto v = como_las_toma<C>(palabras_de(static_cast<size_t>(estado.range(0)), 4, 6, 12));
    pares::construye<std::optional<C>>(estado, [&](std::optional<C> &c) { c.emplace(v); });
}

// Heap after churn that changes the strings' shape: n words of 1 to 300
// letters, then n steps that each remove the oldest word and insert one of
// 1 to 30 letters, so that the set ends holding short words only where long
// ones were. bytes_per_elem is the heap at the end over n; heap_over_live
// is the heap at the end over the bytes of the words then held, terminators
// included, and peak_over_live the highest of that quotient during the run
// (read every 1024 steps: reading the heap costs more as it fragments).
template <class C>
void vaiven(benchmark::State &estado) {
    using Cadena = std::basic_string<typename C::Car>;
    const size_t n = static_cast<size_t>(estado.range(0));
    const auto &largas = palabras_de(n, 5, 1, 300);
    static std::map<size_t, std::vector<std::string>> cortas_de;
    auto [cortas, nueva] = cortas_de.try_emplace(n);
    if (nueva) cortas->second = palabras(n, 6, 1, 30, largas);
    std::vector<Cadena> v = como_las_toma<C>(largas);
    for (const auto &p : como_las_toma<C>(cortas->second)) v.push_back(p);
    auto bytes_de = [](const Cadena &p) { return static_cast<double>((p.size() + 1) * sizeof(typename C::Car)); };
    double bytes = 0;
    double final = 0;
    double pico = 0;
    for (auto _ : estado) {
        const size_t antes = pares::heap_en_uso();
        auto cociente = [&](double vivos) { return static_cast<double>(pares::heap_en_uso() - antes) / vivos; };
        {
            C c;
            double vivos = 0;
            pico = 0;
            for (size_t i = 0; i < n; ++i) {
                c.inserta(v[i]);
                vivos += bytes_de(v[i]);
                if (i % 1024 == 1023) pico = std::max(pico, cociente(vivos));
            }
            for (size_t i = 0; i < n; ++i) {
                c.quita(v[i]);
                c.inserta(v[n + i]);
                vivos += bytes_de(v[n + i]) - bytes_de(v[i]);
                if (i % 1024 == 1023) pico = std::max(pico, cociente(vivos));
            }
            final = cociente(vivos);
            pico = std::max(pico, final);
            bytes = final * vivos / static_cast<double>(n);
            benchmark::DoNotOptimize(c);
        }
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
    estado.counters["heap_over_live"] = final;
    estado.counters["peak_over_live"] = pico;
}

template <class C>
struct Construye {
    static void mide(benchmark::State &estado) { construye<C>(estado); }
};
template <class C>
struct Exacta {
    static void mide(benchmark::State &estado) { busca<C, false>(estado); }
};
template <class C>
struct Prefijo {
    static void mide(benchmark::State &estado) { busca<C, true>(estado); }
};
template <class C>
struct Memoria {
    static void mide(benchmark::State &estado) { memoria<C>(estado); }
};
template <class C>
struct Vaiven {
    static void mide(benchmark::State &estado) { vaiven<C>(estado); }
};

// Each registers the operation for the set and its peers, through
// registra, or registra_consulta for a lookup.
using Registra = decltype(&ratios::registra);

template <template <class> class Op>
void en_los_dos_modos(const std::string &op, std::initializer_list<int64_t> n, Registra registra) {
    registra(op, "acadorde", Op<Acadorde<CIERTO>>::mide, n);
    registra(op, "sorted_vector", Op<VectorStrcmp>::mide, n);
    registra(op, "std::set", Op<Set<char>>::mide, n);
    registra(op + "_ic", "acadorde", Op<Acadorde<FALSO>>::mide, n);
    registra(op + "_ic", "sorted_vector", Op<VectorStrcasecmp>::mide, n);
}

template <template <class> class Op>
void ancha(const std::string &op, std::initializer_list<int64_t> n, Registra registra) {
    registra(op, "acadordeu", Op<Acadordeu<CIERTO>>::mide, n);
    registra(op, "sorted_vector", Op<VectorU16>::mide, n);
    registra(op, "std::set", Op<Set<char16_t>>::mide, n);
}

void registra() {
    ratios::propia("acadorde");
    ratios::propia("acadordeu");
    const std::initializer_list<int64_t> n = {1000, 100000, 1000000};
    en_los_dos_modos<Construye>("acadorde.construye", n, ratios::registra);
    en_los_dos_modos<Exacta>("acadorde.exacta", n, ratios::registra_consulta);
    en_los_dos_modos<Prefijo>("acadorde.prefijo", n, ratios::registra_consulta);
    ancha<Exacta>("acadordeu.exacta", n, ratios::registra_consulta);
    const std::initializer_list<int64_t> grandes = {100000, 1000000};
    ratios::registra("acadorde.memoria", "acadorde", Memoria<Acadorde<CIERTO>>::mide, grandes);
    ratios::registra("acadorde.memoria", "std::set", Memoria<Set<char>>::mide, grandes);
    ratios::registra("acadordeu.memoria", "acadordeu", Memoria<Acadordeu<CIERTO>>::mide, grandes);
    ratios::registra("acadordeu.memoria", "std::set", Memoria<Set<char16_t>>::mide, grandes);
    const std::initializer_list<int64_t> vaivenes = {2000, 100000};
    ratios::registra("acadorde.vaiven", "acadorde", Vaiven<Acadorde<CIERTO>>::mide, vaivenes);
    ratios::registra("acadorde.vaiven", "std::set", Vaiven<Set<char>>::mide, vaivenes);
    ratios::registra("acadordeu.vaiven", "acadordeu", Vaiven<Acadordeu<CIERTO>>::mide, vaivenes);
    ratios::registra("acadordeu.vaiven", "std::set", Vaiven<Set<char16_t>>::mide, vaivenes);
    if (!ratios::grande()) return;
    // The large tier: ten million words.
    const std::initializer_list<int64_t> muy_grandes = {100000, 1000000, 10000000};
    ratios::registra("large.acadorde.exacta", "acadorde", Exacta<Acadorde<CIERTO>>::mide, muy_grandes);
    ratios::registra("large.acadorde.exacta", "sorted_vector", Exacta<VectorStrcmp>::mide, muy_grandes);
    ratios::registra("large.acadorde.construye", "acadorde", construye_de_array<Acadorde<CIERTO>>, muy_grandes);
}

const bool registrado = ratios::agrega(registra);

}  // namespace
