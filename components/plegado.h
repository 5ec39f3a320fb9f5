// Case folding and the comparisons built on it, for narrow (Windows-1252)
// and wide (16-bit code unit) strings.
//
// One body serves the four modes: every routine below is a template over the
// character type and a fold policy, DistingueCaso (each unit as it is) or
// IgnoraCaso (each unit folded to lower case). A mode compares two strings
// by their units, after the policy has been applied, as unsigned values in
// lexicographic order, a proper prefix first. Equality is "compares equal"
// and the prefix test compares the prefix with the start of the text unit
// by unit, so in each mode the strings that begin with a prefix form one
// contiguous run of the order.
//
// Everything is inline, so that callers on a hot path can have the
// comparison inlined. Internal header: not installed.
#pragma once

#include <bit>
#include <cstdint>

#include "vtipos.h"

namespace plegado {

#include "plegado_unicode.inc"

// Windows-1252 lower case: A-Z, 0xC0-0xDE except 0xD7 (multiplication sign),
// and the four letters whose pairs lie in 0x80-0x9F. 0xDF, 0xB5 and the
// other lower-case letters have no upper case here and stay as they are.
constexpr unsigned char minuscula_1252(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

// The same as a table: one load per character on the comparisons' hot path,
// instead of a chain of branches.
struct TablaMinusculas1252 {
    unsigned char de[256];
};
constexpr TablaMinusculas1252 tabla_minusculas_1252() {
    TablaMinusculas1252 t{};
    for (unsigned c = 0; c < 256; ++c) t.de[c] = minuscula_1252(static_cast<unsigned char>(c));
    return t;
}
inline constexpr TablaMinusculas1252 kMinusculas1252 = tabla_minusculas_1252();

inline unsigned char plegar(unsigned char c) { return kMinusculas1252.de[c]; }

// Unicode simple case folding of one code unit. Surrogates are left alone, so
// a supplementary character is compared by its raw code units.
inline wchar16_t plegar(wchar16_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    const std::uint32_t delta = kPlegadoDeltas[kPlegadoIndice[u >> kPlegadoBitsBajos]][u & kPlegadoMascara];
    return static_cast<wchar16_t>((u + delta) & 0xFFFFu);
}

// The unit of a string as an unsigned value: narrow strings are read as
// unsigned bytes, whatever the signedness of char.
inline unsigned char unidad(char c) { return static_cast<unsigned char>(c); }
inline unsigned char unidad(unsigned char c) { return c; }
inline wchar16_t unidad(wchar16_t c) { return c; }

// --- Word-at-a-time scanning. ---------------------------------------------
//
// The comparisons skip the leading units that are equal, eight bytes of each
// string at a time, and then decide on the first unit that is not. A word is
// read only where it lies within one page of both strings, so that reading
// past a terminator never touches a page the string does not reach (4096
// bytes is the smallest page on every platform the library runs on).

namespace palabra {

inline constexpr std::uintptr_t kPagina = 4096;

// The word's lanes, one unit each, as bit patterns repeated in every lane.
template <class C>
struct Carriles {
    static constexpr unsigned kBits = 8 * sizeof(C);
    static constexpr unsigned kPorPalabra = 8 / sizeof(C);
    static constexpr std::uint64_t kUnos = ~std::uint64_t{0} / ((std::uint64_t{1} << kBits) - 1);
    static constexpr std::uint64_t repite(std::uint64_t v) { return v * kUnos; }
    static constexpr std::uint64_t kAltos = repite(std::uint64_t{1} << (kBits - 1));
};

// Whether a word read at p stays within p's page.
template <class C>
inline bool cabe(const C *p) {
    return (reinterpret_cast<std::uintptr_t>(p) & (kPagina - 1)) <= kPagina - 8;
}

// The eight bytes at p. Built with AddressSanitizer the read is not
// instrumented: past a terminator it reads bytes outside the string on
// purpose, within the same page.
#if defined(__SANITIZE_ADDRESS__)
#define VELDO_PLEGADO_SIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDO_PLEGADO_SIN_ASAN 1
#endif
#endif
// The pointer passes through an empty asm statement so that the compiler
// knows nothing of the object it points into and reasons nothing from the
// bytes read beyond it.
#if defined(VELDO_PLEGADO_SIN_ASAN)
#define VELDO_PLEGADO_CARGA [[gnu::no_sanitize_address]] [[gnu::noinline]] inline
#undef VELDO_PLEGADO_SIN_ASAN
#else
#define VELDO_PLEGADO_CARGA [[gnu::always_inline]] inline
#endif
VELDO_PLEGADO_CARGA std::uint64_t carga(const void *p) {
    __asm__("" : "+r"(p));
    std::uint64_t w;
    __builtin_memcpy(&w, p, sizeof w);
    return w;
}
#undef VELDO_PLEGADO_CARGA

// The high bit of each lane that holds a zero unit: exact up to and
// including the lowest zero lane, which is all the callers look at.
template <class C>
inline std::uint64_t ceros(std::uint64_t w) {
    using K = Carriles<C>;
    return (w - K::kUnos) & ~w & K::kAltos;
}

// The lanes of x and y folded to lower case when every unit of both is
// ASCII, where the fold of either kind of string only maps A-Z to a-z; else
// false, and the words are left as they are.
template <class C>
inline bool pliega_ascii(std::uint64_t &x, std::uint64_t &y) {
    using K = Carriles<C>;
    constexpr std::uint64_t kNoAscii = K::repite(((std::uint64_t{1} << K::kBits) - 1) & ~std::uint64_t{0x7F});
    if (((x | y) & kNoAscii) != 0) return false;
    // With every lane below 0x80 these sums stay within their lanes: bit 7
    // tells a lane at or above 'A', and above 'Z'.
    const auto minuscula = [](std::uint64_t w) {
        const std::uint64_t desde_a = w + K::repite(0x80 - 'A');
        const std::uint64_t tras_z = w + K::repite(0x7F - 'Z');
        const std::uint64_t mayuscula = desde_a & ~tras_z & K::repite(0x80);
        return w | (mayuscula >> 2);
    };
    x = minuscula(x);
    y = minuscula(y);
    return true;
}

}  // namespace palabra

// Fold policies.
struct DistingueCaso {
    template <class U>
    static U aplica(U u) {
        return u;
    }
    // Words compared as they are.
    template <class C>
    static void aplica_palabras(std::uint64_t &, std::uint64_t &) {}
};
struct IgnoraCaso {
    template <class U>
    static U aplica(U u) {
        return plegar(u);
    }
    // ASCII words folded; others compared as they are, which only finds
    // their first difference sooner: units equal as they are fold equal.
    template <class C>
    static void aplica_palabras(std::uint64_t &x, std::uint64_t &y) {
        palabra::pliega_ascii<C>(x, y);
    }
};

// The scan that the comparisons share: a against b unit by unit under the
// policy, up to the first unit that differs or the end of b. At the end of
// b the strings compare equal under kPrefijo (a begins with b), and a is
// greater where it goes on otherwise. Neither may be null.
template <class Politica, bool kPrefijo, class C>
comparac_t compara_hasta(const C *a, const C *b) {
    using K = palabra::Carriles<C>;
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (palabra::cabe(a) && palabra::cabe(b)) {
                std::uint64_t x = palabra::carga(a);
                std::uint64_t y = palabra::carga(b);
                Politica::template aplica_palabras<C>(x, y);
                // The lowest marked lane is the first that differs or ends b.
                const std::uint64_t marca = (x ^ y) | palabra::ceros<C>(y);
                if (marca != 0) {
                    const auto k = static_cast<unsigned>(std::countr_zero(marca)) / K::kBits;
                    a += k;
                    b += k;
                    break;
                }
                a += K::kPorPalabra;
                b += K::kPorPalabra;
            }
        }
        if (kPrefijo && *b == C{}) return comparac_IGUALES;
        const auto x = Politica::aplica(unidad(*a));
        const auto y = Politica::aplica(unidad(*b));
        if (x != y) return x < y ? comparac_PRIMERO_MENOR : comparac_PRIMERO_MAYOR;
        if (*b == C{}) return comparac_IGUALES;
        ++a;
        ++b;
    }
}

// Three-valued order of a and b under the policy. Neither may be null.
template <class Politica, class C>
comparac_t compara(const C *a, const C *b) {
    return compara_hasta<Politica, false>(a, b);
}

template <class Politica, class C>
bool iguales(const C *a, const C *b) {
    return compara<Politica>(a, b) == comparac_IGUALES;
}

// comparac_IGUALES when texto begins with prefijo under the policy, else
// the order of texto and prefijo: so the strings that begin with a prefix
// compare equal with it, and the others keep their order around them.
// Neither may be null. The end of texto never matches a unit of prefijo,
// since no unit but the terminator folds to it.
template <class Politica, class C>
comparac_t compara_con_prefijo(const C *texto, const C *prefijo) {
    return compara_hasta<Politica, true>(texto, prefijo);
}

// Whether texto begins with prefijo under the policy. Neither may be null.
template <class Politica, class C>
bool comienza_por(const C *texto, const C *prefijo) {
    return compara_con_prefijo<Politica>(texto, prefijo) == comparac_IGUALES;
}

}  // namespace plegado
