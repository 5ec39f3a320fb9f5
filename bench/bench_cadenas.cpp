// The sorted narrow-string set against a sorted std::vector<const char *>
// searched with strcmp (and, for the case-ignoring set, with strcasecmp)
// and std::set<std::string>: building by insertion in random order, exact
// lookups (half of them hits) and prefix lookups, over random words of 5 to
// 15 letters. Operations ending in "_ic" ignore case.
#include <benchmark/benchmark.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "acadorde.h"
#include "ratios.h"

namespace {

// n distinct words of 5 to 15 letters, mixed case, in random order.
std::vector<std::string> palabras(size_t n, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::set<std::string, decltype([](const std::string &a, const std::string &b) {
                  return strcasecmp(a.c_str(), b.c_str()) < 0;
              })>
        vistas;
    std::vector<std::string> v;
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
    for (size_t i = 0; i < v.size(); ++i) s.push_back(i % 2 == 0 ? v[i].substr(0, 3) : v[i].substr(1, 3) + "q");
    return s;
}

template <booleano_t kDistingue>
struct Acadorde {
    acadorde_t *s = acadorde_crea(kDistingue);
    ~Acadorde() { acadorde_destruye(&s); }
    void inserta(const std::string &p) { acadorde_inserta(s, p.c_str()); }
    bool existe(const std::string &p) const { return acadorde_existe(s, p.c_str(), nullptr) != FALSO; }
    bool prefijo(const std::string &p) const {
        return acadorde_existe_alguno_que_comienza_por(s, p.c_str(), nullptr) != FALSO;
    }
};

// The words stay the caller's; the vector holds pointers to them.
template <int (*kCompara)(const char *, const char *), int (*kComparaN)(const char *, const char *, size_t)>
struct Vector {
    std::vector<const char *> s;
    static bool menor(const char *a, const char *b) { return kCompara(a, b) < 0; }
    void inserta(const std::string &p) { s.insert(std::lower_bound(s.begin(), s.end(), p.c_str(), menor), p.c_str()); }
    bool existe(const std::string &p) const {
        const auto it = std::lower_bound(s.begin(), s.end(), p.c_str(), menor);
        return it != s.end() && kCompara(*it, p.c_str()) == 0;
    }
    bool prefijo(const std::string &p) const {
        const auto it = std::lower_bound(s.begin(), s.end(), p.c_str(), menor);
        return it != s.end() && kComparaN(*it, p.c_str(), p.size()) == 0;
    }
};

struct Set {
    std::set<std::string> s;
    void inserta(const std::string &p) { s.insert(p); }
    bool existe(const std::string &p) const { return s.count(p) != 0; }
    bool prefijo(const std::string &p) const {
        const auto it = s.lower_bound(p);
        return it != s.end() && it->compare(0, p.size(), p) == 0;
    }
};

template <class C>
void construye(benchmark::State &estado) {
    const auto v = palabras(static_cast<size_t>(estado.range(0)), 1);
    for (auto _ : estado) {
        C c;
        for (const auto &p : v) c.inserta(p);
        benchmark::DoNotOptimize(c);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

template <class C, bool kPrefijo>
void busca(benchmark::State &estado) {
    const auto v = palabras(static_cast<size_t>(estado.range(0)), 2);
    C c;
    for (const auto &p : v) c.inserta(p);
    const auto preguntas = kPrefijo ? prefijos(v) : sondas(v);
    for (auto _ : estado) {
        size_t hallados = 0;
        for (const auto &p : preguntas) hallados += kPrefijo ? c.prefijo(p) : c.existe(p);
        benchmark::DoNotOptimize(hallados);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

template <class C>
void exacta(benchmark::State &estado) {
    busca<C, false>(estado);
}
template <class C>
void prefijo(benchmark::State &estado) {
    busca<C, true>(estado);
}

using VectorStrcmp = Vector<std::strcmp, std::strncmp>;
using VectorStrcasecmp = Vector<strcasecmp, strncasecmp>;

template <template <class> class Op>
void en_los_dos_modos(const std::string &op) {
    const std::initializer_list<int64_t> n = {1000, 100000};
    ratios::registra(op, "acadorde", Op<Acadorde<CIERTO>>::mide, n);
    ratios::registra(op, "sorted_vector", Op<VectorStrcmp>::mide, n);
    ratios::registra(op, "std::set", Op<Set>::mide, n);
    ratios::registra(op + "_ic", "acadorde", Op<Acadorde<FALSO>>::mide, n);
    ratios::registra(op + "_ic", "sorted_vector", Op<VectorStrcasecmp>::mide, n);
}

template <class C>
struct Construye {
    static void mide(benchmark::State &estado) { construye<C>(estado); }
};
template <class C>
struct Exacta {
    static void mide(benchmark::State &estado) { exacta<C>(estado); }
};
template <class C>
struct Prefijo {
    static void mide(benchmark::State &estado) { prefijo<C>(estado); }
};

void registra() {
    ratios::propia("acadorde");
    en_los_dos_modos<Construye>("acadorde.construye");
    en_los_dos_modos<Exacta>("acadorde.exacta");
    en_los_dos_modos<Prefijo>("acadorde.prefijo");
}

const bool registrado = ratios::agrega(registra);

}  // namespace
