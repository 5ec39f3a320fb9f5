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
// that probes exactly the same positions without branches and only watches
// for what can fail there; when a check would fail, the search runs again
// through the checking path, which makes the reports. Results and reports
// are the same either way. A sequence whose comparison only reads (see
// ComparacionPura) is searched the same way, by comparisons.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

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

// One halving step's probe: the midpoint of pos1 < pos2 - 1, fetched and
// compared. Its checks report at the line of the search that probes.
template <class S>
comparac_t sondea_medio(const S &s, ULong pos1, ULong pos2, ULong &pos_medio, Donde donde = AQUI) {
    pos_medio = punto_medio(pos1, pos2);
    VERIFICA_EN(pos_medio > pos1, donde);
    VERIFICA_EN(pos_medio < pos2, donde);
    return s.compara(s.get(pos_medio));
}

inline ULong termina_busqueda(ULong pos, comparac_t comp, booleano_t *encontrado) {
    const bool hallado = comp != comparac_PRIMERO_MENOR && comp != comparac_PRIMERO_MAYOR;
    if (VERIFICA_NO_NULO(encontrado)) *encontrado = hallado ? CIERTO : FALSO;
    return hallado ? pos : VELDO_ULONG_MAX;
}

// The checking path: every step's checks, with the exact fetch and compare
// sequence. Kept out of line: beside a fast path it is the rare fallback.
template <class S>
[[gnu::noinline]] ULong busca_verificando(const S &s, booleano_t admite_repetidos, booleano_t *encontrado) {
    const ULong n = s.num();
    if (n == 0) return termina_busqueda(0, comparac_PRIMERO_MENOR, encontrado);
    if (n == 1) return termina_busqueda(0, s.compara(s.get(0)), encontrado);

    auto [pos1, pos2, comp1, comp2] = extremos(s, n);
    while (pos1 != pos2) {
        if (comp1 == comparac_IGUALES || comp1 == comparac_PRIMERO_MAYOR) {
            if (admite_repetidos == CIERTO)
                VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
            else
                VERIFICA_REPETIDOS(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos1;
            comp2 = comp1;
            break;
        }
        VERIFICA(comp1 == comparac_PRIMERO_MENOR);
        if (comp2 == comparac_PRIMERO_MENOR) {
            pos1 = pos2;
            comp1 = comp2;
            break;
        }
        VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
        if (pos1 + 1 == pos2) {
            pos1 = pos2;
            comp1 = comp2;
            break;
        }
        ULong pos_medio;
        const comparac_t comp_medio = sondea_medio(s, pos1, pos2, pos_medio);
        if (comp_medio == comparac_IGUALES) {
            if (admite_repetidos == FALSO) VERIFICA_REPETIDOS(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos_medio;
            comp2 = comp_medio;
        } else if (comp_medio == comparac_PRIMERO_MAYOR) {
            VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos_medio;
            comp2 = comp_medio;
        } else {
            VERIFICA(comp_medio == comparac_PRIMERO_MENOR);
            pos1 = pos_medio;
            comp1 = comp_medio;
        }
    }
    VERIFICA(comp1 == comp2);
    return termina_busqueda(pos1, comp1, encontrado);
}

inline ULong termina_insercion(ULong pos, comparac_t comp) {
    if (comp == comparac_PRIMERO_MAYOR) return pos;
    VERIFICA(comp == comparac_PRIMERO_MENOR);
    return pos + 1;
}

template <class S>
[[gnu::noinline]] ULong posicion_insercion_verificando(const S &s) {
    const ULong n = s.num();
    if (n == 0) return 0;
    if (n == 1) return termina_insercion(0, s.compara(s.get(0)));

    auto [pos1, pos2, comp1, comp2] = extremos(s, n);
    while (pos1 != pos2) {
        if (comp1 == comparac_PRIMERO_MAYOR) {
            VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos1;
            break;
        }
        VERIFICA(comp1 == comparac_PRIMERO_MENOR);
        if (comp2 == comparac_PRIMERO_MENOR) {
            pos1 = pos2;
            break;
        }
        VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
        if (pos1 + 1 == pos2) {
            pos2 = pos1;
            comp2 = comp1;
            break;
        }
        ULong pos_medio;
        const comparac_t comp_medio = sondea_medio(s, pos1, pos2, pos_medio);
        if (comp_medio == comparac_PRIMERO_MAYOR) {
            pos2 = pos_medio;
            comp2 = comp_medio;
        } else {
            VERIFICA_REPETIDOS(comp_medio == comparac_PRIMERO_MENOR);
            pos1 = pos_medio;
            comp1 = comp_medio;
        }
    }
    VERIFICA(comp1 == comp2);
    return termina_insercion(pos1, comp1);
}

// --- The fast path. ---------------------------------------------------------

// A sequence whose elements are the numbers at numeros()[0 .. num() - 1],
// compared unsigned with the number clave_numero().
template <class S>
concept NumerosContiguos = requires(const S &s) {
    { s.numeros() } -> std::same_as<const ULong *>;
    { s.clave_numero() } -> std::same_as<ULong>;
};

// From this many elements on, the halving prefetches both possible next
// probes: the array no longer sits in the nearer caches.
inline constexpr ULong kPrecargaDesde = 16384;

// The halving of the checking path over pos1 < pos2, whose element at pos1
// goes below the key and at pos2 does not: the same midpoints, without a
// branch. An element goes below when it is smaller than the key, or also
// when equal under kIgualAbajo; pos1 then moves up to it. `observa(x)` sees
// every probed element. Returns the final pos1; pos2 is then pos1 + 1.
//
// The number of steps is fixed by the size alone, that of the longest way
// down, so that the loop's end is always predicted: on a shorter way the
// last step finds the range closed (pos2 = pos1 + 1) and probes pos1 again,
// which changes nothing since its element goes below. The ends are held in
// 64 bits, where their sum cannot wrap. Both possible next midpoints are
// worked out while the probe is read, so that one conditional move stands
// between a probe and the next.
template <bool kIgualAbajo, bool kPrecarga, class Observa>
[[gnu::always_inline]] inline ULong biseca(const ULong *numeros, ULong inicio, ULong fin, ULong clave, Observa observa) {
    std::uint64_t pos1 = inicio, pos2 = fin;
    std::uint64_t pos_medio = (pos1 + pos2) / 2;
    for (ULong pasos = std::bit_width(fin - inicio - 1); pasos != 0; --pasos) {
        std::uint64_t siguiente = (pos1 + pos_medio) / 2;
        const std::uint64_t medio_arriba = (pos_medio + pos2) / 2;
        if constexpr (kPrecarga) {
            __builtin_prefetch(numeros + siguiente);
            __builtin_prefetch(numeros + medio_arriba);
        }
        const ULong x = numeros[pos_medio];
        observa(x);
#if defined(__x86_64__)
        // Compilers turn these selections back into a branch, which fails
        // half of the time: conditional moves, written out. `cc_abajo` is the
        // condition under which the probe goes below the key, `cc_arriba`
        // its opposite.
#define VELDO_PASO_SIN_RAMAS(cc_abajo, cc_arriba)                                                        \
    __asm__("cmpl %[clave], %[x]\n\t"                                                              \
            "cmov" cc_abajo " %[medio], %[pos1]\n\t"                                                   \
            "cmov" cc_arriba " %[medio], %[pos2]\n\t"                                                  \
            "cmov" cc_abajo " %[arriba], %[siguiente]"                                                 \
            : [pos1] "+&r"(pos1), [pos2] "+&r"(pos2), [siguiente] "+&r"(siguiente)                 \
            : [x] "r"(x), [clave] "r"(clave), [medio] "r"(pos_medio), [arriba] "r"(medio_arriba) \
            : "cc")
        if constexpr (kIgualAbajo)
            VELDO_PASO_SIN_RAMAS("be", "a");
        else
            VELDO_PASO_SIN_RAMAS("b", "ae");
#undef VELDO_PASO_SIN_RAMAS
#else
        const bool sube = kIgualAbajo ? x <= clave : x < clave;
        pos1 = sube ? pos_medio : pos1;
        pos2 = sube ? pos2 : pos_medio;
        siguiente = sube ? medio_arriba : siguiente;
#endif
        pos_medio = siguiente;
    }
    return static_cast<ULong>(pos1);
}

template <bool kIgualAbajo, class Observa>
[[gnu::always_inline]] inline ULong biseca(const ULong *numeros, ULong n, ULong clave, Observa observa) {
    return n >= kPrecargaDesde ? biseca<kIgualAbajo, true>(numeros, 0, n - 1, clave, observa)
                               : biseca<kIgualAbajo, false>(numeros, 0, n - 1, clave, observa);
}

// The search's outcome when no check can fail on the way; `limpia` false
// when one would, and the checking path must run.
struct Rapida {
    bool limpia;
    ULong pos;
    booleano_t encontrado;
};

// With a three-valued comparison the halving can only report a probe that
// does not sort below the key after an equal one became the upper end: one
// that sorts after it (disorder), or, with repeats not allowed, another
// equal one. With repeats not allowed it is enough to count the equal upper
// ends: the search is clean when there is none, or one that ends it.
template <bool kSinRepetidos>
[[gnu::always_inline]] inline Rapida busca_rapida(const ULong *numeros, ULong n, ULong clave, booleano_t admite_repetidos) {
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
        pos = biseca<false>(numeros, n, clave, [&](ULong x) { iguales += x == clave; }) + 1;
        limpia = iguales == static_cast<ULong>(numeros[pos] == clave);
    } else {
        bool igual_visto = ultimo == clave;
        bool falla = false;
        pos = biseca<false>(numeros, n, clave, [&](ULong x) {
                  falla |= igual_visto & (x > clave);
                  igual_visto |= x == clave;
              }) +
              1;
        limpia = !falla;
    }
    const bool hallado = numeros[pos] == clave;
    return {limpia, hallado ? pos : VELDO_ULONG_MAX, hallado ? CIERTO : FALSO};
}

// The insertion point when no check can fail on the way (no element equal
// to the key is met), else VELDO_ULONG_MAX: the checking path must run.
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
    const ULong pos1 =
        biseca<true>(numeros, n, clave, [&](ULong x) { igual |= x == clave; });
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
template <class S, class Observa>
[[gnu::always_inline]] inline ULong biseca_pura(const S &s, ULong pos1, ULong pos2, comparac_t &comp2,
                                                Observa observa) {
    while (pos2 - pos1 > 1) {
        const ULong pos_medio = punto_medio(pos1, pos2);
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

template <class S>
[[gnu::always_inline]] inline ULong busca(const S &s, booleano_t admite_repetidos, booleano_t *encontrado) {
    if constexpr (NumerosContiguos<S>) {
        if (encontrado != nullptr) {
            const Rapida r = admite_repetidos == FALSO
                                 ? busca_rapida<true>(s.numeros(), s.num(), s.clave_numero(), admite_repetidos)
                                 : busca_rapida<false>(s.numeros(), s.num(), s.clave_numero(), admite_repetidos);
            if (r.limpia) {
                *encontrado = r.encontrado;
                return r.pos;
            }
        }
    }
    if constexpr (ComparacionPura<S>) {
        if (encontrado != nullptr) {
            const Rapida r = busca_pura(s, admite_repetidos);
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

}  // namespace arrcomun
