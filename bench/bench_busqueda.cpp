// SPDX-License-Identifier: MIT
// Searches in arrays that leave the caches, on probes that leave them too:
// the table of probes is 64 MB, more than a last-level cache holds, so that
// the probes themselves do not keep the array's lines warm. Beside the
// library's lookups run std::lower_bound, the library's fast path compiled
// into the caller (en_linea.h), and the limit for a sorted array in memory:
// a branch-free search over the Eytzinger (breadth-first) layout of the same
// numbers, which fetches the sixteen nodes four levels down in one line.
//
// "existe_profundidad" sweeps the depth of the halving's fetch ahead: the
// fast path inlined, fetching 0 to 4 steps ahead whatever the size, at
// sizes from ten thousand to ten million, against std::lower_bound. The
// depths that core/arrcomun.h picks by size (kProfundidadDesde) come from it.
// It runs only with --sweep (tools/bench.sh --sweep).
//
// "get_id_grande" is the id lookups of the numeric arrays at the same sizes,
// against std::lower_bound with the value read after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "adouorid.h"
#include "arrcomun.h"
#include "auloorid.h"
#include "aulonord.h"
#include "en_linea.h"
#include "pares.h"
#include "ratios.h"

namespace {

// 2^24 probes of 4 bytes (a few under --tiny, which times nothing).
size_t num_sondas() { return ratios::minima() ? 1024 : size_t{1} << 24; }

// n distinct random numbers, ascending, and the probes: half of them drawn
// from the numbers, half random numbers that are not among them, in random
// order. Made once per size for the whole run: building them takes longer
// than a benchmark.
struct Numeros {
    std::vector<uint32_t> valores;
    std::vector<uint32_t> sondas;
};

const Numeros &numeros(size_t n) {
    static std::map<size_t, Numeros> hechos;
    auto [it, nuevo] = hechos.try_emplace(n);
    Numeros &d = it->second;
    if (nuevo) {
        d.valores = pares::distintos(n, 12);
        std::sort(d.valores.begin(), d.valores.end());
        std::mt19937 azar(13);
        d.sondas.resize(num_sondas());
        for (size_t i = 0; i < d.sondas.size(); ++i) {
            uint32_t x;
            if (i % 2 == 0)
                x = d.valores[azar() % n];
            else
                do x = static_cast<uint32_t>(azar());
                while (std::binary_search(d.valores.begin(), d.valores.end(), x));
            d.sondas[i] = x;
        }
        std::shuffle(d.sondas.begin(), d.sondas.end(), azar);
    }
    return d;
}

// Runs contiene(c, probe) over the probes of a set of n numbers built by
// construye(valores).
template <class Construye, class Contiene>
void consulta(benchmark::State &estado, Construye construye, Contiene contiene) {
    const Numeros &d = numeros(static_cast<size_t>(estado.range(0)));
    const auto c = construye(d.valores);
    ratios::recorre(estado, d.sondas.size(), [&](size_t i) { return static_cast<size_t>(contiene(c, d.sondas[i])); });
}

// The numbers in breadth-first order from position 1, each node k with its
// children at 2k and 2k + 1; position 0 is left unused and the array starts
// on a cache line, so that the 16 nodes four levels below node k, 16k to
// 16k + 15, share one line.
class Eytzinger {
public:
    explicit Eytzinger(const std::vector<uint32_t> &ascendentes)
        : n_(ascendentes.size()),
          nodos_(static_cast<uint32_t *>(std::aligned_alloc(64, (n_ + 1 + 15) / 16 * 64))) {
        size_t i = 0;
        llena(ascendentes, i, 1);
    }
    bool existe(uint32_t x) const {
        const uint32_t *b = nodos_.get();
        size_t k = 1;
        while (k <= n_) {
            __builtin_prefetch(b + 16 * k);
            k = 2 * k + (b[k] < x);
        }
        // Up past the right turns taken since the last left one: that node is
        // the lowest not below x (none when k is 0).
        k >>= std::countr_one(k) + 1;
        return k != 0 && b[k] == x;
    }

private:
    struct Libera {
        void operator()(uint32_t *p) const { std::free(p); }
    };
    void llena(const std::vector<uint32_t> &v, size_t &i, size_t k) {
        if (k > n_) return;
        llena(v, i, 2 * k);
        nodos_.get()[k] = v[i++];
        llena(v, i, 2 * k + 1);
    }
    size_t n_;
    std::unique_ptr<uint32_t[], Libera> nodos_;
};

using Ids = en_linea::Mapa<ULong>::Ids;

void existe_aulonord(benchmark::State &estado) {
    consulta(
        estado,
        [](const std::vector<uint32_t> &v) {
            std::unique_ptr<aulonord_t, void (*)(aulonord_t *)> s(aulonord_crea(0),
                                                                   [](aulonord_t *a) { aulonord_destruye(&a); });
            for (uint32_t x : v) aulonord_inserta_valor(s.get(), x);
            return s;
        },
        [](const auto &s, uint32_t x) { return aulonord_existe_valor(s.get(), x) != FALSO; });
}

const auto kComoVector = [](const std::vector<uint32_t> &v) { return v; };

void existe_lower_bound(benchmark::State &estado) {
    consulta(estado, kComoVector, [](const std::vector<uint32_t> &v, uint32_t x) {
        const auto i = std::lower_bound(v.begin(), v.end(), x);
        return i != v.end() && *i == x;
    });
}

void existe_eytzinger(benchmark::State &estado) {
    consulta(
        estado, [](const std::vector<uint32_t> &v) { return Eytzinger(v); },
        [](const Eytzinger &e, uint32_t x) { return e.existe(x); });
}

void existe_en_linea(benchmark::State &estado) {
    consulta(estado, kComoVector, [](const std::vector<uint32_t> &v, uint32_t x) {
        return arrcomun::busca_sin_verificar(Ids{v.data(), static_cast<ULong>(v.size()), x}, FALSO).encontrado !=
               FALSO;
    });
}

// The fast path inlined, its halving fetching kProfundidad steps ahead.
template <int kProfundidad>
void existe_profundidad(benchmark::State &estado) {
    consulta(estado, kComoVector, [](const std::vector<uint32_t> &v, uint32_t x) {
        return arrcomun::busca_rapida<true, kProfundidad>(v.data(), static_cast<ULong>(v.size()), x, FALSO,
                                                           static_cast<const void *>(nullptr))
                   .encontrado != FALSO;
    });
}

// --- Id lookups: the value of a random present id of a map of n random ids.

template <class C>
void get_id(benchmark::State &estado) {
    const Numeros &d = numeros(static_cast<size_t>(estado.range(0)));
    C c;
    pares::llena_mapa(c, d.valores);
    std::mt19937 azar(14);
    std::vector<uint32_t> s(num_sondas());
    for (uint32_t &x : s) x = d.valores[azar() % d.valores.size()];
    ratios::recorre(estado, s.size(), [&](size_t i) { return pares::bit_de(c.valor(s[i])); });
}

template <class H, class V, H *(*kCrea)(), void (*kDestruye)(H **), void (*kInserta)(H *, ULong, V),
          V (*kGetId)(const H *, ULong)>
struct Numerico {
    static constexpr bool kContiguo = true;
    H *h = kCrea();
    Numerico() = default;
    Numerico(const Numerico &) = delete;
    Numerico &operator=(const Numerico &) = delete;
    ~Numerico() { kDestruye(&h); }
    void pon(uint32_t id, V v) { kInserta(h, id, v); }
    V valor(uint32_t id) const { return kGetId(h, id); }
};

using Auloorid = Numerico<auloorid_t, ULong, auloorid_crea, auloorid_destruye, auloorid_inserta, auloorid_get_id>;
using Adouorid = Numerico<adouorid_t, double, adouorid_crea, adouorid_destruye, adouorid_inserta, adouorid_get_id>;

using Medida = void (*)(benchmark::State &);

// The sweep of depths (--sweep), which the default run leaves out: 13 sizes
// at 6 implementations would add minutes to every run for figures that
// only a change of the depth table needs.
void registra_barrido() {
    const std::initializer_list<int64_t> barrido{10000,   20000,   50000,   100000,  200000,  500000,  1000000,
                                                 1250000, 1500000, 2000000, 3000000, 5000000, 10000000};
    const Medida profundidades[] = {existe_profundidad<0>, existe_profundidad<1>, existe_profundidad<2>,
                                    existe_profundidad<3>, existe_profundidad<4>};
    for (size_t d = 0; d < std::size(profundidades); ++d) {
        const std::string nombre = "depth_" + std::to_string(d);
        ratios::propia(nombre);
        ratios::registra_consulta("existe_profundidad", nombre, profundidades[d], barrido);
    }
    ratios::registra_consulta("existe_profundidad", "std::lower_bound", existe_lower_bound, barrido);
}

void registra() {
    if (ratios::barrido()) registra_barrido();
    const std::initializer_list<int64_t> grandes{1000000, 10000000};
    ratios::registra_consulta("existe_grande", "aulonord", existe_aulonord, grandes);
    ratios::registra_consulta("existe_grande", "std::lower_bound", existe_lower_bound, grandes);
    ratios::registra_consulta("existe_grande", "eytzinger", existe_eytzinger, grandes);
    ratios::registra_consulta("existe_grande", "fast_path_inlined", existe_en_linea, grandes);

    struct Familia {
        const char *nombre;
        Medida propia, en_linea, lower_bound;
    };
    for (const Familia &f :
         {Familia{"auloorid", get_id<Auloorid>, get_id<en_linea::Mapa<ULong>>, get_id<pares::LowerBoundMapa<ULong>>},
          Familia{"adouorid", get_id<Adouorid>, get_id<en_linea::Mapa<double>>,
                  get_id<pares::LowerBoundMapa<double>>}}) {
        const std::string operacion = std::string("get_id_grande.") + f.nombre;
        ratios::registra_consulta(operacion, f.nombre, f.propia, grandes);
        ratios::registra_consulta(operacion, "fast_path_inlined", f.en_linea, grandes);
        ratios::registra_consulta(operacion, "std::lower_bound", f.lower_bound, grandes);
    }
}

const bool registrado = ratios::agrega(registra);

}  // namespace
