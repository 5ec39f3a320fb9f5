// SPDX-License-Identifier: MIT
// The ordered unsigned-long set against the standard sorted containers,
// and its lookup beside the library's search compiled into the caller
// (en_linea.h).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aulonord.h"
#include "en_linea.h"
#include "pares.h"
#include "ratios.h"

namespace {

// Adapts the C handle to the inserta and existe calls the measurements make; the handle lives
// exactly as long as the adapter.
struct Aulonord {
    static constexpr bool kContiguo = true;
    aulonord_t *s = aulonord_crea(0);
    Aulonord() = default;
    // A copy would hold the same handle, and both destructors would destroy it.
    Aulonord(const Aulonord &) = delete;
    Aulonord &operator=(const Aulonord &) = delete;
    ~Aulonord() { aulonord_destruye(&s); }
    void inserta(uint32_t v) { aulonord_inserta_valor(s, v); }
    bool existe(uint32_t v) const { return aulonord_existe_valor(s, v) != FALSO; }
};

// The set's insertion written out in the caller over a std::vector: the
// same search (both ends first, then halving with a predicted branch,
// watching for an equal element) and the same shift, with none of the
// call, the handle checks or the growth policy. Against the sorted vector it
// shows what that search costs; against aulonord, what is left.
struct MismaInsercion {
    static constexpr bool kContiguo = true;
    std::vector<uint32_t> v;
    void inserta(uint32_t x) {
        const auto n = static_cast<uint32_t>(v.size());
        uint32_t pos;
        if (n == 0 || v[0] > x) {
            pos = 0;
        } else if (v[n - 1] < x) {
            pos = n;
        } else {
            uint32_t pos1 = 0, pos2 = n - 1;
            bool igual = v[0] == x || v[n - 1] == x;
            while (pos2 - pos1 > 1) {
                const uint32_t medio = pos1 + (pos2 - pos1) / 2;
                const uint32_t e = v[medio];
                igual |= e == x;
                if (__builtin_expect_with_probability(e < x, 1, 0.5))
                    pos1 = medio;
                else
                    pos2 = medio;
            }
            benchmark::DoNotOptimize(igual);
            pos = pos1 + 1;
        }
        v.insert(v.begin() + pos, x);
    }
    bool existe(uint32_t x) const { return std::binary_search(v.begin(), v.end(), x); }
};

// Registers the operation for the set and every peer, through registra, or
// registra_consulta for a lookup.
template <template <class> class Medida>
void para_todos(const char *operacion, std::initializer_list<int64_t> tamanyos,
                decltype(&ratios::registra) registra = ratios::registra) {
    // Medida is instantiated once per container, so each row times the same mide code over the
    // same sizes.
    registra(operacion, "aulonord", &Medida<Aulonord>::mide, tamanyos);
    registra(operacion, "std::lower_bound", &Medida<pares::LowerBound>::mide, tamanyos);
    registra(operacion, "std::set", &Medida<pares::Set>::mide, tamanyos);
    registra(operacion, "flat_set", &Medida<pares::FlatSet>::mide, tamanyos);
    registra(operacion, "absl::btree_set", &Medida<pares::BtreeSet>::mide, tamanyos);
    registra(operacion, "branch-free", &Medida<pares::SinRamas>::mide, tamanyos);
}

void registra() {
    ratios::propia("aulonord");
    para_todos<pares::Existe>("existe", {1000, 100000, 1000000}, ratios::registra_consulta);
    ratios::registra_consulta("existe", "fast_path_inlined", &pares::Existe<en_linea::Conjunto>::mide,
                              {1000, 100000, 1000000});
    para_todos<pares::Inserta>("inserta", {1000, 100000});
    ratios::registra("inserta", "same_insert_inline", &pares::Inserta<MismaInsercion>::mide, {1000, 100000});
    para_todos<pares::Memoria>("memoria", {100000, 1000000});
    if (!ratios::grande()) return;
    // The large tier: the peers that hold a hundred million numbers in
    // one array, each built in ascending order, the set through its insert.
    const std::initializer_list<int64_t> grandes{1000000, 10000000, 100000000};
    const auto grande = [&]<class C>(const char *implementacion) {
        ratios::registra("large.aulonord.existe", implementacion, &pares::Existe<C>::mide, grandes);
        ratios::registra("large.aulonord.construye", implementacion, &pares::construye_conjunto<C>, grandes);
    };
    grande.operator()<Aulonord>("aulonord");
    grande.operator()<pares::LowerBound>("std::lower_bound");
    grande.operator()<pares::SinRamas>("branch-free");
}

// Initialising this constant passes registra to ratios during static initialisation; nothing here
// calls it directly.
const bool registrado = ratios::agrega(registra);

}  // namespace
