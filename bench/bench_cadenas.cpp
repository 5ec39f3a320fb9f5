// The sorted string sets against a sorted std::vector of pointers searched
// with std::lower_bound (strcmp, or strcasecmp for the case-ignoring set)
// and std::set of strings: building by insertion, exact lookups (half of
// them hits), prefix lookups and the heap taken, over random words of 5 to
// 15 letters. Operations ending in "_ic" ignore case; those beginning with
// "acadordeu." run the same over the wide set and its 16-bit peers.
//
// Above 100,000 words every set is built from input sorted in its own
// order: a sorted array built in random order would shift about 10^12
// bytes, and sorted input leaves it holding the same.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "ratios.h"

namespace {

constexpr size_t kEnOrdenDesde = 100001;

bool menor_ic(const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }

// n distinct words of 5 to 15 letters, mixed case, distinct also when case
// is ignored, in random order.
std::vector<std::string> palabras(size_t n, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::set<std::string, decltype(&menor_ic)> vistas(&menor_ic);
    std::vector<std::string> v;
    v.reserve(n);
    while (v.size() < n) {
        std::string p(5 + azar() % 11, ' ');
        for (char &c : p) c = static_cast<char>((azar() % 2 != 0 ? 'a' : 'A') + azar() % 26);
        if (vistas.insert(p).second) v.push_back(p);
    }
    return v;
}

// What the lookups ask: every other word changed in its last letter (most
// then miss), and prefixes of 3 letters, half of them of stored words.
std::vector<std::string> sondas(const std::vector<std::string> &v) {
    std::vector<std::string> s(v);
    for (size_t i = 0; i < s.size(); i += 2) s[i].back() = '#';
    return s;
}
std::vector<std::string> prefijos(const std::vector<std::string> &v) {
    std::vector<std::string> s;
    s.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) s.push_back(i % 2 == 0 ? v[i].substr(0, 3) : v[i].substr(1, 3) + "q");
    return s;
}

// The words as a set C takes them: narrow, or widened unit by unit.
template <class Car>
std::basic_string<Car> como(const std::string &p) {
    return std::basic_string<Car>(p.begin(), p.end());
}

// Sorts the words in the order of C when it is built from sorted input at
// this size.
template <class C>
void ordena_si_hace_falta(std::vector<std::string> &v) {
    if (v.size() < kEnOrdenDesde) return;
    if (C::kIgnoraCaso)
        std::sort(v.begin(), v.end(), menor_ic);
    else
        std::sort(v.begin(), v.end());
}

// --- The sets. Each offers inserta, existe, prefijo over its own strings.

template <booleano_t kDistingue>
struct Acadorde {
    using Car = char;
    static constexpr bool kIgnoraCaso = kDistingue == FALSO;
    acadorde_t *s = acadorde_crea(kDistingue);
    Acadorde() = default;
    Acadorde(const Acadorde &) = delete;
    Acadorde &operator=(const Acadorde &) = delete;
    ~Acadorde() { acadorde_destruye(&s); }
    void inserta(const std::string &p) { acadorde_inserta(s, p.c_str()); }
    bool existe(const std::string &p) const { return acadorde_existe(s, p.c_str(), nullptr) != FALSO; }
    bool prefijo(const std::string &p) const {
        return acadorde_existe_alguno_que_comienza_por(s, p.c_str(), nullptr) != FALSO;
    }
};

template <booleano_t kDistingue>
struct Acadordeu {
    using Car = wchar16_t;
    static constexpr bool kIgnoraCaso = kDistingue == FALSO;
    acadordeu_t *s = acadordeu_crea(kDistingue);
    Acadordeu() = default;
    Acadordeu(const Acadordeu &) = delete;
    Acadordeu &operator=(const Acadordeu &) = delete;
    ~Acadordeu() { acadordeu_destruye(&s); }
    void inserta(const std::u16string &p) { acadordeu_inserta(s, p.c_str()); }
    bool existe(const std::u16string &p) const { return acadordeu_existe(s, p.c_str(), nullptr) != FALSO; }
    bool prefijo(const std::u16string &p) const {
        return acadordeu_existe_alguno_que_comienza_por(s, p.c_str(), nullptr) != FALSO;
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
    std::vector<const Car *> s;
    static bool menor(const Car *a, const Car *b) { return kCompara(a, b) < 0; }
    void inserta(const Cadena &p) { s.insert(std::lower_bound(s.begin(), s.end(), p.c_str(), menor), p.c_str()); }
    bool existe(const Cadena &p) const {
        const auto it = std::lower_bound(s.begin(), s.end(), p.c_str(), menor);
        return it != s.end() && kCompara(*it, p.c_str()) == 0;
    }
    bool prefijo(const Cadena &p) const {
        const auto it = std::lower_bound(s.begin(), s.end(), p.c_str(), menor);
        return it != s.end() && kComparaN(*it, p.c_str(), p.size()) == 0;
    }
};

template <class Cr>
struct Set {
    using Car = Cr;
    using Cadena = std::basic_string<Car>;
    static constexpr bool kIgnoraCaso = false;
    std::set<Cadena> s;
    void inserta(const Cadena &p) { s.insert(p); }
    bool existe(const Cadena &p) const { return s.count(p) != 0; }
    bool prefijo(const Cadena &p) const {
        const auto it = s.lower_bound(p);
        return it != s.end() && it->compare(0, p.size(), p) == 0;
    }
};

using VectorStrcmp = Vector<char, std::strcmp, std::strncmp, false>;
using VectorStrcasecmp = Vector<char, strcasecmp, strncasecmp, true>;
using VectorU16 = Vector<char16_t, compara_u16, compara_n_u16, false>;

// --- The benchmarks.

// The words of a run as C takes them, in the order C is built from.
template <class C>
std::vector<std::basic_string<typename C::Car>> entrada(std::vector<std::string> v) {
    ordena_si_hace_falta<C>(v);
    std::vector<std::basic_string<typename C::Car>> w;
    w.reserve(v.size());
    for (const auto &p : v) w.push_back(como<typename C::Car>(p));
    return w;
}

template <class C>
void construye(benchmark::State &estado) {
    const auto v = entrada<C>(palabras(static_cast<size_t>(estado.range(0)), 1));
    for (auto _ : estado) {
        C c;
        for (const auto &p : v) c.inserta(p);
        benchmark::DoNotOptimize(c);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

template <class C, bool kPrefijo>
void busca(benchmark::State &estado) {
    const auto base = palabras(static_cast<size_t>(estado.range(0)), 2);
    const auto v = entrada<C>(base);
    C c;
    for (const auto &p : v) c.inserta(p);
    std::vector<std::basic_string<typename C::Car>> preguntas;
    for (const auto &p : kPrefijo ? prefijos(base) : sondas(base)) preguntas.push_back(como<typename C::Car>(p));
    for (auto _ : estado) {
        size_t hallados = 0;
        for (const auto &p : preguntas) hallados += kPrefijo ? c.prefijo(p) : c.existe(p);
        benchmark::DoNotOptimize(hallados);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// Heap bytes per word after building by inserts. Only the sets that own
// their strings are measured: the vector's pointers lend the caller's.
template <class C>
void memoria(benchmark::State &estado) {
    const size_t n = static_cast<size_t>(estado.range(0));
    const auto v = entrada<C>(palabras(n, 4));
    double bytes = 0;
    for (auto _ : estado) {
        const struct mallinfo2 antes = mallinfo2();
        {
            C c;
            for (const auto &p : v) c.inserta(p);
            const struct mallinfo2 despues = mallinfo2();
            bytes = static_cast<double>((despues.uordblks + despues.hblkhd) - (antes.uordblks + antes.hblkhd)) /
                    static_cast<double>(n);
            benchmark::DoNotOptimize(c);
        }
    }
    estado.counters[ratios::kBytesPorElemento] = bytes;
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

template <template <class> class Op>
void en_los_dos_modos(const std::string &op, std::initializer_list<int64_t> n) {
    ratios::registra(op, "acadorde", Op<Acadorde<CIERTO>>::mide, n);
    ratios::registra(op, "sorted_vector", Op<VectorStrcmp>::mide, n);
    ratios::registra(op, "std::set", Op<Set<char>>::mide, n);
    ratios::registra(op + "_ic", "acadorde", Op<Acadorde<FALSO>>::mide, n);
    ratios::registra(op + "_ic", "sorted_vector", Op<VectorStrcasecmp>::mide, n);
}

template <template <class> class Op>
void ancha(const std::string &op, std::initializer_list<int64_t> n) {
    ratios::registra(op, "acadordeu", Op<Acadordeu<CIERTO>>::mide, n);
    ratios::registra(op, "sorted_vector", Op<VectorU16>::mide, n);
    ratios::registra(op, "std::set", Op<Set<char16_t>>::mide, n);
}

void registra() {
    ratios::propia("acadorde");
    ratios::propia("acadordeu");
    const std::initializer_list<int64_t> n = {1000, 100000, 1000000};
    en_los_dos_modos<Construye>("acadorde.construye", n);
    en_los_dos_modos<Exacta>("acadorde.exacta", n);
    en_los_dos_modos<Prefijo>("acadorde.prefijo", n);
    ancha<Exacta>("acadordeu.exacta", n);
    const std::initializer_list<int64_t> grandes = {100000, 1000000};
    ratios::registra("acadorde.memoria", "acadorde", Memoria<Acadorde<CIERTO>>::mide, grandes);
    ratios::registra("acadorde.memoria", "std::set", Memoria<Set<char>>::mide, grandes);
    ratios::registra("acadordeu.memoria", "acadordeu", Memoria<Acadordeu<CIERTO>>::mide, grandes);
    ratios::registra("acadordeu.memoria", "std::set", Memoria<Set<char16_t>>::mide, grandes);
}

const bool registrado = ratios::agrega(registra);

}  // namespace
