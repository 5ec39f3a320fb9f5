/* SPDX-License-Identifier: MIT */
// The two ordered searches that every container uses. Besides finding, they
// check the sequence: each comparison result is tested against what an
// ascending sequence must give, and every breach is reported (then the
// search goes on), so a disordered or repeated sequence still yields a
// position.
//
// The algorithm is written once, as templates over a sequence type S that
// offers num(), get(pos) and compara(element) (the key lives in S). The
// callback forms below instantiate it with function pointers; the library's
// numeric containers instantiate it with SecuenciaULong, which reads the
// array in place, so that nothing crosses into another library per probe.
//
// A sequence of 32-bit numbers held contiguously and compared unsigned may
// say so (see NumerosContiguos): it is then searched first by a fast path
// that probes exactly the same positions (a lookup without branches) and
// only watches for what can fail there; when a check would fail, the search runs again
// through the checking path, which makes the reports. Results and reports
// are the same either way. A sequence whose comparison only reads (see
// ComparacionPura) is searched the same way, by comparisons.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "runmode.h"
#include "vecbase_vista.h"
#include "verifica.h"
#include "vtipos.h"

using arrcomun_fnc_num_elems = ULong (*)(const void *secuencia);
using arrcomun_fnc_get = const void *(*)(const void *secuencia, ULong pos);
using arrcomun_fnc_compara = comparac_t (*)(const void *elemento, const void *clave);

// The lowest position whose element compares comparac_IGUALES with the key,
// with *encontrado CIERTO; VELDO_ULONG_MAX with FALSO when there is none.
ULong arrcomun_busca(const void *secuencia, arrcomun_fnc_compara func_busca, arrcomun_fnc_num_elems func_num_elems,
                     arrcomun_fnc_get func_get, const void *clave, booleano_t admite_repetidos,
                     booleano_t *encontrado);

// The number of elements that sort before the key: where inserting it keeps
// the sequence ascending. An element equal to the key is reported.
ULong arrcomun_dame_posicion_insercion(const void *secuencia, arrcomun_fnc_compara func_compara,
                                       arrcomun_fnc_num_elems func_num_elems, arrcomun_fnc_get func_get,
                                       const void *clave);

namespace arrcomun {

inline constexpr const char *kFuente = "arrcomun (VELDO.DLL)";

// Reports a failed check that points at repeated elements: with the
// explanatory message in test mode, which is asked only now.
void informa_repetidos(const char *expresion, ULong linea);

inline bool verifica_repetidos(bool condicion, const char *texto, int linea) {
    if (!condicion) informa_repetidos(texto, static_cast<ULong>(linea));
    return condicion;
}

#define VERIFICA_REPETIDOS(expresion) ::arrcomun::verifica_repetidos((expresion), #expresion, __LINE__)

// Midpoint of pos1 < pos2: (pos1 + pos2) / 2 rounded down, computed so that
// it cannot wrap past 2^31 elements.
inline ULong punto_medio(ULong pos1, ULong pos2) { return pos1 + (pos2 - pos1) / 2; }

// The range [pos1, pos2] of a sequence of n >= 2 elements, with the
// comparisons at its ends: both ends are fetched before either is compared.
struct Rango {
    ULong pos1;
    ULong pos2;
    comparac_t comp1;
    comparac_t comp2;
};

template <class S>
Rango extremos(const S &s, ULong n) {
    const auto primero = s.get(0);
    const auto ultimo = s.get(n - 1);
    const comparac_t comp1 = s.compara(primero);
    return {0, n - 1, comp1, s.compara(ultimo)};
}

// One halving step's probe at pos_medio, strictly inside [pos1, pos2],
// fetched and compared. Its checks report at the line of the search that
// probes.
template <class S>
comparac_t sondea_medio(const S &s, ULong pos1, ULong pos_medio, ULong pos2, Donde donde = AQUI) {
    VERIFICA_EN(pos_medio > pos1, donde);
    VERIFICA_EN(pos_medio < pos2, donde);
    return s.compara(s.get(pos_medio));
}

// The checks of one halving step, made again, in their order, only when
// one of them failed: the probe's, then those of the range it leaves (the
// next step's). Each search has its own, out of line.
[[gnu::cold]] void informa_paso_busqueda(comparac_t comp_medio, comparac_t comp2_antes, comparac_t comp1,
                                         comparac_t comp2, booleano_t admite_repetidos);
[[gnu::cold]] void informa_paso_insercion(comparac_t comp_medio, comparac_t comp1, comparac_t comp2);

// The halvings of the two searches, from a range whose ends are checked
// already, down to the two neighbours that end it.
//
// A step branches once, on the probe's answer: the caller's comparison
// mostly branches on the same order itself, so that the two are predicted
// together, where a branch-free choice would only lengthen the chain from
// one probe to the next. Each side then tests, in one branch that always
// holds on an ascending sequence, whether any of the step's checks fails;
// the failing side makes the reports. In order (kEnOrden), the ends are
// known to answer below the key and not below it (for the insertion point:
// above it), and only what the probe can break is tested; at the first
// breach, once its reports are made, the halving stops (false) and goes on
// with every check (!kEnOrden), those of the ends included.
template <bool kEnOrden, class S>
bool divide_busqueda(const S &s, Rango &r, booleano_t admite_repetidos) {
    const bool sin_repetidos = admite_repetidos == FALSO;
    while (r.pos2 - r.pos1 > 1) {
        const ULong pos_medio = punto_medio(r.pos1, r.pos2);
        const comparac_t comp_medio = sondea_medio(s, r.pos1, pos_medio, r.pos2);
        const comparac_t comp2_antes = r.comp2;
        bool falla;
        if (comp_medio != comparac_IGUALES && comp_medio != comparac_PRIMERO_MAYOR) {
            // Below the key, or an answer outside the three values, which
            // the lower end then carries into its check.
            r.pos1 = pos_medio;
            r.comp1 = comp_medio;
            falla = comp_medio != comparac_PRIMERO_MENOR;
            if constexpr (!kEnOrden)
                falla |= r.comp2 != comparac_IGUALES && r.comp2 != comparac_PRIMERO_MAYOR;
        } else {
            // A greater probe, or an equal one where repeats are not allowed,
            // must replace a greater upper end.
            falla = (comp_medio == comparac_PRIMERO_MAYOR || sin_repetidos) && comp2_antes != comparac_PRIMERO_MAYOR;
            if constexpr (!kEnOrden) falla |= r.comp1 != comparac_PRIMERO_MENOR;
            r.pos2 = pos_medio;
            r.comp2 = comp_medio;
        }
        if (__builtin_expect(falla, false)) {
            informa_paso_busqueda(comp_medio, comp2_antes, r.comp1, r.comp2, admite_repetidos);
            if constexpr (kEnOrden) return false;
        }
    }
    return true;
}

template <bool kEnOrden, class S>
bool divide_insercion(const S &s, Rango &r) {
    while (r.pos2 - r.pos1 > 1) {
        const ULong pos_medio = punto_medio(r.pos1, r.pos2);
        const comparac_t comp_medio = sondea_medio(s, r.pos1, pos_medio, r.pos2);
        bool falla;
        if (comp_medio != comparac_PRIMERO_MAYOR) {
            // Below the key, or equal to it (reported), or outside the
            // three values.
            r.pos1 = pos_medio;
            r.comp1 = comp_medio;
            falla = comp_medio != comparac_PRIMERO_MENOR;
            if constexpr (!kEnOrden) falla |= r.comp2 != comparac_PRIMERO_MAYOR;
        } else {
            r.pos2 = pos_medio;
            r.comp2 = comp_medio;
            falla = !kEnOrden && r.comp1 != comparac_PRIMERO_MENOR;
        }
        if (__builtin_expect(falla, false)) {
            informa_paso_insercion(comp_medio, r.comp1, r.comp2);
            if constexpr (kEnOrden) return false;
        }
    }
    return true;
}

inline ULong termina_busqueda(ULong pos, comparac_t comp, booleano_t *encontrado) {
    const bool hallado = comp != comparac_PRIMERO_MENOR && comp != comparac_PRIMERO_MAYOR;
    if (VERIFICA_NO_NULO(encontrado)) *encontrado = hallado ? CIERTO : FALSO;
    return hallado ? pos : VELDO_ULONG_MAX;
}

// The checking path: every step's checks, with the exact fetch and compare
// sequence. Kept out of line: beside a fast path it is the rare fallback.
// The ends decide first: the search may end on either of them; then the
// halving.
//
// The sequence is copied so that its parts stay in registers across the
// caller's calls.
template <class S>
[[gnu::noinline]] ULong busca_verificando(const S &secuencia, booleano_t admite_repetidos, booleano_t *encontrado) {
    const S s = secuencia;
    const ULong n = s.num();
    if (n == 0) return termina_busqueda(0, comparac_PRIMERO_MENOR, encontrado);
    if (n == 1) return termina_busqueda(0, s.compara(s.get(0)), encontrado);

    Rango r = extremos(s, n);
    {
        const comparac_t comp1 = r.comp1, comp2 = r.comp2;
        if (comp1 == comparac_IGUALES || comp1 == comparac_PRIMERO_MAYOR) {
            if (admite_repetidos == CIERTO)
                VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
            else
                VERIFICA_REPETIDOS(comp2 == comparac_PRIMERO_MAYOR);
            return termina_busqueda(r.pos1, comp1, encontrado);
        }
        const bool en_orden1 = VERIFICA(comp1 == comparac_PRIMERO_MENOR);
        if (comp2 == comparac_PRIMERO_MENOR) return termina_busqueda(r.pos2, comp2, encontrado);
        const bool en_orden2 = VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
        if (!(en_orden1 && en_orden2 && divide_busqueda<true>(s, r, admite_repetidos)))
            divide_busqueda<false>(s, r, admite_repetidos);
    }
    return termina_busqueda(r.pos2, r.comp2, encontrado);
}

inline ULong termina_insercion(ULong pos, comparac_t comp) {
    if (comp == comparac_PRIMERO_MAYOR) return pos;
    VERIFICA(comp == comparac_PRIMERO_MENOR);
    return pos + 1;
}

template <class S>
[[gnu::noinline]] ULong posicion_insercion_verificando(const S &secuencia) {
    const S s = secuencia;
    const ULong n = s.num();
    if (n == 0) return 0;
    if (n == 1) return termina_insercion(0, s.compara(s.get(0)));

    Rango r = extremos(s, n);
    {
        const comparac_t comp1 = r.comp1, comp2 = r.comp2;
        // An end that closes the range must agree with the other one.
        if (comp1 == comparac_PRIMERO_MAYOR) {
            VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
            VERIFICA(comp1 == comp2);
            return termina_insercion(r.pos1, comp1);
        }
        const bool en_orden1 = VERIFICA(comp1 == comparac_PRIMERO_MENOR);
        if (comp2 == comparac_PRIMERO_MENOR) {
            VERIFICA(comp1 == comp2);
            return termina_insercion(r.pos2, comp1);
        }
        const bool en_orden2 = VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
        if (!(en_orden1 && en_orden2 && divide_insercion<true>(s, r))) divide_insercion<false>(s, r);
    }
    return termina_insercion(r.pos1, r.comp1);
}

// --- The fast path. ---------------------------------------------------------

// A sequence whose elements are the numbers at numeros()[0 .. num() - 1],
// compared unsigned with the number clave_numero().
template <class S>
concept NumerosContiguos = requires(const S &s) {
    { s.numeros() } -> std::same_as<const ULong *>;
    { s.clave_numero() } -> std::same_as<ULong>;
};

// Such a sequence whose lookups go on to read valores()[pos] at the
// position found: the halving fetches it ahead (kPasosPrecargaValor).
template <class S>
concept ConValores = NumerosContiguos<S> && requires(const S &s) {
    { s.valores() } -> std::same_as<const typename S::Valor *>;
};

template <class S>
[[gnu::always_inline]] inline auto valores_de(const S &s) {
    if constexpr (ConValores<S>)
        return s.valores();
    else
        return static_cast<const void *>(nullptr);
}

// Prefetching in the halving. From kPrecargaDesde elements on, the array
// no longer sits in the nearer caches, and each step fetches ahead the
// possible probes of a later step: at depth d, the 2^d probes of the d-th
// step after it, so that a probe's line is on its way d steps before it is
// read. The farther the array lies (second level, last level, memory), the
// longer a miss and the deeper a fetch pays; but each level deeper doubles
// the lines fetched per step, which lookups that overlap pay for. Depth d
// is used from kProfundidadDesde[d - 1] elements on, as a sweep of depths
// by size measured it (bench/, tools/bench.sh --sweep): from 262144 on,
// depth 2 is ahead of depth 1 on lookups that wait for each other, and
// from about a million and a half on, on overlapping ones too (below, up to
// a tenth behind); depth 3 is behind depth 2 at every size up to ten
// million, on both, and depth 4 further.
inline constexpr ULong kPrecargaDesde = 16384;
inline constexpr ULong kProfundidadDesde[] = {kPrecargaDesde, 262144};
inline constexpr int kProfundidadMaxima = static_cast<int>(std::extent_v<decltype(kProfundidadDesde)>);

// A lookup that reads a value beside the number found (at the same
// position of another array) has it fetched during the halving's last
// kPasosPrecargaValor steps, once the range is down to 2^kPasosPrecargaValor
// elements: the value is then on its way while the last probes, which share
// the numbers' cache lines, are read, in place of one more dependent miss
// after the search. Only from kPrecargaDesde elements on, below which the
// values sit in the nearer caches.
inline constexpr ULong kPasosPrecargaValor = 6;

// Starts fetching the probes of the halving kNivel steps after the one
// that probes pos_medio, the midpoint of [pos1, pos2]: the midpoints of the
// 2^kNivel ranges that kNivel halvings can leave, worked out as the halving
// works them out, so that each lies in [pos1, pos2] and the first level's
// are the halving's own next midpoints.
template <int kNivel>
[[gnu::always_inline]] inline void precarga_nivel(const ULong *numeros, std::uint64_t pos1, std::uint64_t pos_medio,
                                                  std::uint64_t pos2) {
    if constexpr (kNivel == 0) {
        __builtin_prefetch(numeros + pos_medio);
    } else {
        precarga_nivel<kNivel - 1>(numeros, pos1, (pos1 + pos_medio) / 2, pos_medio);
        precarga_nivel<kNivel - 1>(numeros, pos_medio, (pos_medio + pos2) / 2, pos2);
    }
}

// The halving of the search's checking path over the n >= 2 elements,
// whose first goes below the key (it is smaller) and whose last does not:
// the same midpoints, without a branch. `observa(x, igual)` sees every
// probed element, with 1 when it equals the key, else 0. Returns the final
// pos1; pos2 is then pos1 + 1.
//
// The number of steps is fixed by the size alone, that of the longest way
// down, so that the loop's end is always predicted: on a shorter way the
// last step finds the range closed (pos2 = pos1 + 1) and probes pos1 again,
// which changes nothing since its element goes below. The ends are held in
// 64 bits, where their sum cannot wrap. Both possible next midpoints are
// worked out while the probe is read, so that one conditional move stands
// between a probe and the next. Each step fetches kProfundidad steps ahead
// (none at 0). `valores`, unless V is void, is the array whose element at
// the result is read next (see kPasosPrecargaValor).
template <int kProfundidad, class Observa, class V>
[[gnu::always_inline]] inline ULong biseca(const ULong *numeros, ULong n, ULong clave, Observa observa,
                                           const V *valores) {
    std::uint64_t pos1 = 0, pos2 = n - 1;
    std::uint64_t pos_medio = (pos1 + pos2) / 2;
    for (ULong pasos = std::bit_width(n - 2); pasos != 0; --pasos) {
        std::uint64_t siguiente = (pos1 + pos_medio) / 2;
        const std::uint64_t medio_arriba = (pos_medio + pos2) / 2;
        if constexpr (kProfundidad > 0) precarga_nivel<kProfundidad>(numeros, pos1, pos_medio, pos2);
        if constexpr (!std::is_void_v<V>) {
            if (pasos <= kPasosPrecargaValor) __builtin_prefetch(valores + pos_medio);
        }
        const ULong x = numeros[pos_medio];
        ULong igual = 0;
#if defined(__x86_64__)
        // Compilers turn these selections back into a branch, which fails
        // half of the time: conditional moves, written out, with the
        // equality taken from the same comparison.
        __asm__("cmpl %[clave], %[x]\n\t"
                "sete %b[igual]\n\t"
                "cmovb %[medio], %[pos1]\n\t"
                "cmovae %[medio], %[pos2]\n\t"
                "cmovb %[arriba], %[siguiente]"
                : [pos1] "+&r"(pos1), [pos2] "+&r"(pos2), [siguiente] "+&r"(siguiente), [igual] "+&q"(igual)
                : [x] "r"(x), [clave] "r"(clave), [medio] "r"(pos_medio), [arriba] "r"(medio_arriba)
                : "cc");
#else
        igual = x == clave;
        const bool sube = x < clave;
        pos1 = sube ? pos_medio : pos1;
        pos2 = sube ? pos2 : pos_medio;
        siguiente = sube ? medio_arriba : siguiente;
#endif
        observa(x, igual);
        pos_medio = siguiente;
    }
    return static_cast<ULong>(pos1);
}

// The halving at the depth that the size asks for, kDesde at least. Below
// kPrecargaDesde the values sit in the nearer caches as well, and are not
// fetched ahead.
template <int kDesde, class Observa, class V>
[[gnu::always_inline]] inline ULong biseca_desde(const ULong *numeros, ULong n, ULong clave, Observa observa,
                                                 const V *valores) {
    if constexpr (kDesde < kProfundidadMaxima) {
        if (n < kProfundidadDesde[kDesde]) {
            if constexpr (kDesde == 0)
                return biseca<0>(numeros, n, clave, observa, static_cast<const void *>(nullptr));
            else
                return biseca<kDesde>(numeros, n, clave, observa, valores);
        }
        return biseca_desde<kDesde + 1>(numeros, n, clave, observa, valores);
    } else {
        return biseca<kDesde>(numeros, n, clave, observa, valores);
    }
}

// The depth that stands for the one the size asks for.
inline constexpr int kSegunTamanyo = -1;

// The halving at depth kProfundidad, or at the size's (kSegunTamanyo).
template <int kProfundidad, class Observa, class V>
[[gnu::always_inline]] inline ULong biseca_a(const ULong *numeros, ULong n, ULong clave, Observa observa,
                                             const V *valores) {
    if constexpr (kProfundidad == kSegunTamanyo)
        return biseca_desde<0>(numeros, n, clave, observa, valores);
    else
        return biseca<kProfundidad>(numeros, n, clave, observa, valores);
}

// The search's outcome when no check can fail on the way; `limpia` false
// when one would, and the checking path must run.
struct Rapida {
    // The library's boolean type, not bool: of a result held in an
    // exported call's frame, GCC stores a bool member to the stack, where
    // nothing reads it.
    booleano_t limpia;
    ULong pos;
    booleano_t encontrado;
};

// With a three-valued comparison the halving can only report a probe that
// does not sort below the key after an equal one became the upper end: one
// that sorts after it (disorder), or, with repeats not allowed, another
// equal one. With repeats not allowed it is enough to count the equal upper
// ends: the search is clean when there is none, or one that ends it. The
// halving fetches ahead at depth kProfundidad (see biseca_a).
template <bool kSinRepetidos, int kProfundidad = kSegunTamanyo, class V>
[[gnu::always_inline]] inline Rapida busca_rapida(const ULong *numeros, ULong n, ULong clave, booleano_t admite_repetidos,
                                                  const V *valores) {
    constexpr Rapida kNoHay{true, VELDO_ULONG_MAX, FALSO};
    if (n == 0) return kNoHay;
    const ULong primero = numeros[0];
    if (n == 1) return primero == clave ? Rapida{true, 0, CIERTO} : kNoHay;
    const ULong ultimo = numeros[n - 1];
    if (primero >= clave) {
        // The first element ends the search; the last must then agree.
        const bool limpia = admite_repetidos == CIERTO ? ultimo >= clave : ultimo > clave;
        return {limpia, primero == clave ? 0 : VELDO_ULONG_MAX, primero == clave ? CIERTO : FALSO};
    }
    if (ultimo < clave) return kNoHay;
    ULong pos;
    bool limpia;
    if constexpr (kSinRepetidos) {
        // A probe below the key is never equal to it: all equal probes count.
        ULong iguales = ultimo == clave;
        pos = biseca_a<kProfundidad>(numeros, n, clave, [&](ULong, ULong igual) { iguales += igual; }, valores) + 1;
        limpia = iguales == static_cast<ULong>(numeros[pos] == clave);
    } else {
        bool igual_visto = ultimo == clave;
        bool falla = false;
        pos = biseca_a<kProfundidad>(
                  numeros, n, clave,
                  [&](ULong x, ULong igual) {
                      falla |= igual_visto & (x > clave);
                      igual_visto |= igual != 0;
                  },
                  valores) +
              1;
        limpia = !falla;
    }
    const bool hallado = numeros[pos] == clave;
    return {limpia, hallado ? pos : VELDO_ULONG_MAX, hallado ? CIERTO : FALSO};
}

// The insertion point when no check can fail on the way (no element equal
// to the key is met), else VELDO_ULONG_MAX: the checking path must run.
// Here the halving branches: an insertion's search follows the shift made
// by the one before, and a chain of conditional moves would wait for every
// probe in turn, where predicted branches let the probes run ahead.
[[gnu::always_inline]] inline ULong insercion_rapida(const ULong *numeros, ULong n, ULong clave) {
    if (n == 0) return 0;
    const ULong primero = numeros[0];
    if (n == 1) return primero > clave ? 0 : (primero < clave ? 1 : VELDO_ULONG_MAX);
    const ULong ultimo = numeros[n - 1];
    if (primero > clave) return ultimo > clave ? 0 : VELDO_ULONG_MAX;
    if (primero == clave) return VELDO_ULONG_MAX;
    if (ultimo < clave) return n;
    if (ultimo == clave) return VELDO_ULONG_MAX;
    bool igual = false;
    ULong pos1 = 0, pos2 = n - 1;
    while (pos2 - pos1 > 1) {
        const ULong pos_medio = punto_medio(pos1, pos2);
        const ULong x = numeros[pos_medio];
        igual |= x == clave;
        // Kept a branch: compilers would otherwise make it a conditional move.
        if (__builtin_expect_with_probability(x < clave, 1, 0.5))
            pos1 = pos_medio;
        else
            pos2 = pos_medio;
    }
    return igual ? VELDO_ULONG_MAX : pos1 + 1;
}

// --- The fast path for pure comparisons. ------------------------------------

// A sequence whose compara has no effect beyond its result, which is always
// one of the three values (say so with `static constexpr bool
// kComparacionPura = true`): a search may then compare the same elements
// twice, so it first runs without checks, only watching whether one would
// fail, and runs again through the checking path when one would.
template <class S>
concept ComparacionPura = requires { requires S::kComparacionPura; };

template <class S>
[[gnu::always_inline]] inline comparac_t compara_en(const S &s, ULong pos) {
    return s.compara(s.get(pos));
}

// The halving of the checking path over pos1 < pos2, whose element at pos1
// sorts below the key and at pos2 (compared as comp2) does not: the same
// midpoints, without the checks. `observa(c, comp2)` sees each probe's
// comparison with the upper end's before the move. Returns the final pos2,
// which is then pos1 + 1, with comp2 its comparison.
//
// The next range is chosen by a branch, unlike the numbers' halving: a
// probe here is a pointer, a string and a loop, and a predicted branch lets
// the processor start on the next probe meanwhile, where conditional moves
// would wait for each (measured slower on sets of words in cache and
// beyond).
//
// A sequence whose elements lie apart from the array (say so with
// precarga(pos), which starts fetching the element at pos) has the elements
// of both possible next probes fetched while the probe is compared, from
// kPrecargaDesde elements on, where they no longer sit in the nearer
// caches: the probes stay the same.
template <class S>
concept ConPrecarga = requires(const S &s) { s.precarga(ULong{}); };

template <class S, class Observa>
[[gnu::always_inline]] inline ULong biseca_pura(const S &s, ULong pos1, ULong pos2, comparac_t &comp2,
                                                Observa observa) {
    [[maybe_unused]] const bool precarga = pos2 - pos1 >= kPrecargaDesde;
    while (pos2 - pos1 > 1) {
        const ULong pos_medio = punto_medio(pos1, pos2);
        if constexpr (ConPrecarga<S>) {
            if (precarga) {
                s.precarga(punto_medio(pos1, pos_medio));
                s.precarga(punto_medio(pos_medio, pos2));
            }
        }
        const comparac_t c = compara_en(s, pos_medio);
        observa(c, comp2);
        if (c == comparac_PRIMERO_MENOR) {
            pos1 = pos_medio;
        } else {
            pos2 = pos_medio;
            comp2 = c;
        }
    }
    return pos2;
}

// The search without checks, or `limpia` false when one would fail on the
// way. The checking path reports a probe that does not sort below the key
// once an equal one became the upper end: one that sorts after it
// (disorder), or, with repeats not allowed, another equal one; at the ends,
// a last element that does not agree with a first one that ends the search.
template <class S>
[[gnu::always_inline]] inline Rapida busca_pura(const S &s, booleano_t admite_repetidos) {
    constexpr Rapida kNoHay{true, VELDO_ULONG_MAX, FALSO};
    const ULong n = s.num();
    if (n == 0) return kNoHay;
    const comparac_t primero = compara_en(s, 0);
    if (n == 1) return primero == comparac_IGUALES ? Rapida{true, 0, CIERTO} : kNoHay;
    const comparac_t ultimo = compara_en(s, n - 1);
    if (primero != comparac_PRIMERO_MENOR) {
        const bool limpia =
            admite_repetidos == CIERTO ? ultimo != comparac_PRIMERO_MENOR : ultimo == comparac_PRIMERO_MAYOR;
        const bool hallado = primero == comparac_IGUALES;
        return {limpia, hallado ? 0 : VELDO_ULONG_MAX, hallado ? CIERTO : FALSO};
    }
    if (ultimo == comparac_PRIMERO_MENOR) return kNoHay;
    const bool sin_repetidos = admite_repetidos == FALSO;
    bool falla = false;
    comparac_t comp2 = ultimo;
    const ULong pos = biseca_pura(s, 0, n - 1, comp2, [&](comparac_t c, comparac_t arriba) {
        falla |= (arriba == comparac_IGUALES) & (c != comparac_PRIMERO_MENOR) &
                 (sin_repetidos | (c == comparac_PRIMERO_MAYOR));
    });
    const bool hallado = comp2 == comparac_IGUALES;
    return {!falla, hallado ? pos : VELDO_ULONG_MAX, hallado ? CIERTO : FALSO};
}

// The insertion point without checks, or VELDO_ULONG_MAX when one would
// fail: an element equal to the key, or ends out of order.
template <class S>
[[gnu::always_inline]] inline ULong insercion_pura(const S &s) {
    const ULong n = s.num();
    if (n == 0) return 0;
    const comparac_t primero = compara_en(s, 0);
    if (n == 1)
        return primero == comparac_PRIMERO_MAYOR ? 0 : (primero == comparac_PRIMERO_MENOR ? 1 : VELDO_ULONG_MAX);
    const comparac_t ultimo = compara_en(s, n - 1);
    if (primero == comparac_PRIMERO_MAYOR) return ultimo == comparac_PRIMERO_MAYOR ? 0 : VELDO_ULONG_MAX;
    if (primero != comparac_PRIMERO_MENOR) return VELDO_ULONG_MAX;
    if (ultimo == comparac_PRIMERO_MENOR) return n;
    if (ultimo != comparac_PRIMERO_MAYOR) return VELDO_ULONG_MAX;
    bool igual = false;
    comparac_t comp2 = ultimo;
    const ULong pos = biseca_pura(s, 0, n - 1, comp2, [&](comparac_t c, comparac_t) { igual |= c == comparac_IGUALES; });
    return igual ? VELDO_ULONG_MAX : pos;
}

// --- The searches: the fast path inlined at each call, where the flag is
// usually a constant. ---------------------------------------------------

// The lookup without checks, by numbers or by comparisons.
template <class S>
[[gnu::always_inline]] inline Rapida busca_sin_verificar(const S &s, booleano_t admite_repetidos) {
    if constexpr (NumerosContiguos<S>)
        return admite_repetidos == FALSO
                   ? busca_rapida<true>(s.numeros(), s.num(), s.clave_numero(), admite_repetidos, valores_de(s))
                   : busca_rapida<false>(s.numeros(), s.num(), s.clave_numero(), admite_repetidos, valores_de(s));
    else
        return busca_pura(s, admite_repetidos);
}

template <class S>
[[gnu::always_inline]] inline ULong busca(const S &s, booleano_t admite_repetidos, booleano_t *encontrado) {
    if constexpr (NumerosContiguos<S> || ComparacionPura<S>) {
        if (encontrado != nullptr) {
            const Rapida r = busca_sin_verificar(s, admite_repetidos);
            if (r.limpia) {
                *encontrado = r.encontrado;
                return r.pos;
            }
        }
    }
    return busca_verificando(s, admite_repetidos, encontrado);
}

template <class S>
[[gnu::always_inline]] inline ULong posicion_insercion(const S &s) {
    if constexpr (NumerosContiguos<S>) {
        // No insertion point is VELDO_ULONG_MAX: there are at most that many
        // elements.
        const ULong pos = insercion_rapida(s.numeros(), s.num(), s.clave_numero());
        if (pos != VELDO_ULONG_MAX) return pos;
    }
    if constexpr (ComparacionPura<S>) {
        const ULong pos = insercion_pura(s);
        if (pos != VELDO_ULONG_MAX) return pos;
    }
    return posicion_insercion_verificando(s);
}

// Unsigned comparison of two 32-bit numbers, element first.
inline comparac_t compara_ulong(ULong elemento, ULong clave) {
    return elemento < clave ? comparac_PRIMERO_MENOR
                            : (elemento > clave ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

// An unsigned-long array searched for a number, read in place. The caller
// has checked that the array exists.
struct SecuenciaULong {
    const arr_ulong_t *arr;
    ULong clave;

    ULong num() const { return arr->num; }
    ULong get(ULong pos) const { return arr->elems[pos]; }
    comparac_t compara(ULong elemento) const { return compara_ulong(elemento, clave); }
    const ULong *numeros() const { return arr->elems; }
    ULong clave_numero() const { return clave; }
};

// The same, for a lookup that then reads the element at the position found
// from an array in step with the numbers.
template <class V>
struct SecuenciaULongConValores : SecuenciaULong {
    using Valor = V;
    const V *valores_en_paso;

    const V *valores() const { return valores_en_paso; }
};

}  // namespace arrcomun
