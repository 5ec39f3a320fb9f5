// The ordered unsigned-long set against the standard sorted containers.
#include <cstdint>

#include "aulonord.h"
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
    // Lookups replace the default registrar; both functions must share one signature, since the
    // parameter takes its type from ratios::registra.
    para_todos<pares::Existe>("existe", {1000, 100000, 1000000}, ratios::registra_consulta);
    para_todos<pares::Inserta>("inserta", {1000, 100000});
    para_todos<pares::Memoria>("memoria", {100000, 1000000});
}

// Initialising this constant passes registra to ratios during static initialisation; nothing here
// calls it directly.
const bool registrado = ratios::agrega(registra);

}  // namespace
