// SPDX-License-Identifier: MIT
// Differential fuzzing of the search core: the fast lookups (over numbers
// held contiguously, and by pure comparisons) against the checking path,
// reached through the callback form, on sequences that may be disordered
// or hold repeats. Each search must give the same position, the same found
// flag and the same reports, in the same order, with the same lines. On a
// strictly ascending sequence the results must also be std::lower_bound's.
//
// The input: a flags byte, then the sequence, then the keys.
// - flags bit 0: repeats allowed; bit 4 turns that flag into the value 2,
//   neither CIERTO nor FALSO; bit 1: test mode (ENPRUEBA); bit 2: no found
//   flag (a null address); bit 3: a long sequence.
// - short: a count byte, then as many signed steps from 128 (0 repeats the
//   element before, a negative step breaks the order), then one key per byte.
// - long: a 16-bit count (times 16, plus 2) of the even numbers 0, 2, 4...,
//   long enough for the prefetching halvings; a 32-bit key; then patches of
//   a 24-bit position and a 32-bit value each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arrcomun.h"
#include "modo_prueba.h"
#include "voassert.h"

namespace {

struct Reporte {
    std::string expresion;
    std::string fuente;
    ULong linea;
    bool con_mensaje;
    std::string mensaje;

    bool operator==(const Reporte &) const = default;
};

std::vector<Reporte> *g_reportes = nullptr;

void recoge(const char *expresion, const char *fuente, ULong linea, const char *mensaje, void *) {
    g_reportes->push_back({expresion, fuente, linea, mensaje != nullptr, mensaje != nullptr ? mensaje : ""});
}

struct Resultado {
    ULong pos;
    booleano_t encontrado;
    std::vector<Reporte> reportes;

    bool operator==(const Resultado &) const = default;
};

[[noreturn]] void discrepa(const char *que, const char *via, const Resultado &a, const Resultado &b) {
    std::fprintf(stderr, "%s by %s: pos %u found %u, %zu reports; checking path: pos %u found %u, %zu reports\n",
                 que, via, a.pos, a.encontrado, a.reportes.size(), b.pos, b.encontrado, b.reportes.size());
    for (const auto &r : a.reportes) std::fprintf(stderr, "  fast: %s @%u\n", r.expresion.c_str(), r.linea);
    for (const auto &r : b.reportes) std::fprintf(stderr, "  checking: %s @%u\n", r.expresion.c_str(), r.linea);
    std::abort();
}

// The numbers, searched in place: the numeric fast path.
struct Numeros {
    const std::vector<ULong> *v;
    ULong clave;

    ULong num() const { return static_cast<ULong>(v->size()); }
    ULong get(ULong pos) const { return (*v)[pos]; }
    comparac_t compara(ULong elemento) const { return arrcomun::compara_ulong(elemento, clave); }
    const ULong *numeros() const { return v->data(); }
    ULong clave_numero() const { return clave; }
};

// The same numbers behind a comparison that only reads: the fast path by
// comparisons.
struct Pura {
    static constexpr bool kComparacionPura = true;
    const std::vector<ULong> *v;
    ULong clave;

    ULong num() const { return static_cast<ULong>(v->size()); }
    const ULong *get(ULong pos) const { return &(*v)[pos]; }
    comparac_t compara(const ULong *elemento) const { return arrcomun::compara_ulong(*elemento, clave); }
};

// The callbacks of the checking path.
ULong num_elems(const void *s) { return static_cast<ULong>(static_cast<const std::vector<ULong> *>(s)->size()); }
const void *dame(const void *s, ULong pos) { return &(*static_cast<const std::vector<ULong> *>(s))[pos]; }
comparac_t compara(const void *elemento, const void *clave) {
    return arrcomun::compara_ulong(*static_cast<const ULong *>(elemento), *static_cast<const ULong *>(clave));
}

template <class F>
Resultado mide(F buscar, bool con_encontrado) {
    Resultado r{0, 2, {}};
    g_reportes = &r.reportes;
    r.pos = buscar(con_encontrado ? &r.encontrado : nullptr);
    g_reportes = nullptr;
    return r;
}

void compara_busquedas(const std::vector<ULong> &v, ULong clave, booleano_t admite, bool con_encontrado) {
    const Resultado ref = mide(
        [&](booleano_t *e) { return arrcomun_busca(&v, compara, num_elems, dame, &clave, admite, e); },
        con_encontrado);
    const Resultado num = mide([&](booleano_t *e) { return arrcomun::busca(Numeros{&v, clave}, admite, e); },
                               con_encontrado);
    if (!(num == ref)) discrepa("search", "numbers", num, ref);
    const Resultado pura =
        mide([&](booleano_t *e) { return arrcomun::busca(Pura{&v, clave}, admite, e); }, con_encontrado);
    if (!(pura == ref)) discrepa("search", "comparisons", pura, ref);

    const Resultado iref = mide(
        [&](booleano_t *) { return arrcomun_dame_posicion_insercion(&v, compara, num_elems, dame, &clave); }, true);
    const Resultado inum = mide([&](booleano_t *) { return arrcomun::posicion_insercion(Numeros{&v, clave}); }, true);
    if (!(inum == iref)) discrepa("insertion point", "numbers", inum, iref);
    const Resultado ipura = mide([&](booleano_t *) { return arrcomun::posicion_insercion(Pura{&v, clave}); }, true);
    if (!(ipura == iref)) discrepa("insertion point", "comparisons", ipura, iref);

    // On a strictly ascending sequence nothing is reported and the answers
    // are those of a plain lower bound.
    if (std::adjacent_find(v.begin(), v.end(), std::greater_equal<ULong>()) != v.end()) return;
    const auto it = std::lower_bound(v.begin(), v.end(), clave);
    const auto antes = static_cast<ULong>(it - v.begin());
    const bool hay = it != v.end() && *it == clave;
    const bool busca_bien = (ref.reportes.empty() || !con_encontrado) && ref.pos == (hay ? antes : VELDO_ULONG_MAX) &&
                            (!con_encontrado || ref.encontrado == (hay ? CIERTO : FALSO));
    const bool inserta_bien = hay || (iref.reportes.empty() && iref.pos == antes);
    if (!busca_bien || !inserta_bien) discrepa("ascending sequence", "lower bound", ref, iref);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo) {
    if (tamanyo < 2) return 0;
    const uint8_t banderas = datos[0];
    const booleano_t admite = (banderas & 0x10) != 0 ? booleano_t{2} : ((banderas & 1) != 0 ? CIERTO : FALSO);
    const bool con_encontrado = (banderas & 4) == 0;
    entorno_modo_prueba((banderas & 2) != 0);
    voassert_instala_manejador(recoge, nullptr);

    std::vector<ULong> v;
    size_t pos = 1;
    auto lee = [&](size_t bytes) {
        ULong x = 0;
        for (size_t i = 0; i < bytes && pos < tamanyo; ++i) x |= ULong{datos[pos++]} << (8 * i);
        return x;
    };
    if ((banderas & 8) == 0) {
        const size_t pedidos = datos[pos++];
        const size_t n = std::min(pedidos, tamanyo - pos);
        ULong x = 128;
        for (size_t i = 0; i < n; ++i) {
            x += static_cast<ULong>(static_cast<int8_t>(datos[pos++]));
            v.push_back(x);
        }
        for (size_t k = 0; pos < tamanyo && k < 64; ++k)
            compara_busquedas(v, datos[pos++], admite, con_encontrado);
    } else {
        const ULong n = lee(2) * 16 + 2;
        v.resize(n);
        for (ULong i = 0; i < n; ++i) v[i] = 2 * i;
        const ULong clave = lee(4);
        while (tamanyo - pos >= 7) {
            const ULong donde = lee(3) % n;
            v[donde] = lee(4);
        }
        compara_busquedas(v, clave, admite, con_encontrado);
    }
    voassert_instala_manejador(nullptr, nullptr);
    return 0;
}
