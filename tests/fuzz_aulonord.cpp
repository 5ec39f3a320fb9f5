// SPDX-License-Identifier: MIT
// Coverage-guided fuzzing of the ordered unsigned-long set against
// std::multiset, which models it exactly, repeated numbers included: a
// number inserted twice is reported and still added next to the equal one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>

#include "aulonord.h"
#include "voassert.h"

namespace {

// Applies each five-byte group of input to both the set and the model, and aborts at the first
// difference so that the fuzzer sees a crash. Reports are swallowed because the input provokes
// them on purpose, for example with repeated numbers.
void silencio(const char *, const char *, ULong, const char *, void *) {}

void falla_si(bool condicion) {
    if (condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo) {
    voassert_instala_manejador(silencio, nullptr);
    aulonord_t *set = aulonord_crea(0);
    std::multiset<ULong> modelo;
    ULong referencia = 0;
    // One operation byte and four value bytes; a shorter tail is ignored, so 12 bytes give groups
    // at 0 and 5 only.
    for (size_t i = 0; i + 4 < tamanyo; i += 5) {
        ULong v;
        std::memcpy(&v, datos + i + 1, sizeof v);
        // Mostly small numbers, so that operations meet each other.
        if ((datos[i] & 0x80) == 0) v &= 0x3F;
        switch (datos[i] & 0x07) {
        case 0:
        case 1:
            aulonord_inserta_valor(set, v);
            modelo.insert(v);
            break;
        case 2: {
            aulonord_elimina_valor(set, v);
            // Erasing through the iterator takes out one copy; erase(v) would drop every equal
            // number.
            auto it = modelo.find(v);
            if (it != modelo.end()) modelo.erase(it);
            break;
        }
        case 3:
            falla_si((aulonord_existe_valor(set, v) == CIERTO) != (modelo.count(v) != 0));
            break;
        case 4: {
            // Reaches two positions past the end: with 3 elements pos runs from 0 to 4, and 3 and
            // 4 must read as 0.
            const ULong pos = v % (static_cast<ULong>(modelo.size()) + 2);
            const ULong esperado = pos < modelo.size() ? *std::next(modelo.begin(), pos) : 0;
            falla_si(aulonord_get_valor(set, pos) != esperado);
            break;
        }
        case 5:
            aulonord_cambia_valor_referencia(set, v);
            referencia = v;
            break;
        case 6:
            // Emptying only on multiples of 8 lets the set grow between clears. referencia is left
            // alone, so the reference value must survive the emptying.
            if (v % 8 == 0) {
                aulonord_eliminar_valores(set);
                modelo.clear();
            }
            break;
        default:
            falla_si(aulonord_valor_referencia(set) != referencia);
        }
        falla_si(aulonord_num_valores(set) != modelo.size());
    }
    ULong pos = 0;
    for (ULong v : modelo) falla_si(aulonord_get_valor(set, pos++) != v);
    aulonord_destruye(&set);
    voassert_instala_manejador(nullptr, nullptr);
    return 0;
}
