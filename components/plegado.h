/* SPDX-License-Identifier: MIT */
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

// Fold policies.
struct DistingueCaso {
    template <class U>
    static U aplica(U u) {
        return u;
    }
};
struct IgnoraCaso {
    template <class U>
    static U aplica(U u) {
        return plegar(u);
    }
};

// The scan that the comparisons share: a against b unit by unit under the
// policy, up to the first unit that differs or the end of b. At the end of
// b the strings compare equal under kPrefijo (a begins with b), and a is
// greater where it goes on otherwise. Neither may be null.
//
// A unit at a time, with a branch on each: on a search's way most pairs
// differ in their first unit, and a predicted branch lets the processor
// start on the next probe before this one is decided (reading eight bytes
// at a time, measured, was slower on words of 5 to 15 letters).
template <class Politica, bool kPrefijo, class C>
comparac_t compara_hasta(const C *a, const C *b) {
    for (;; ++a, ++b) {
        if (kPrefijo && *b == C{}) return comparac_IGUALES;
        // The analyser runs past the end of a string: it does not know that
        // a nonzero unit never folds to zero, so equal units end both
        // strings together.
        const auto x = Politica::aplica(unidad(*a));  // NOLINT(clang-analyzer-core.CallAndMessage)
        const auto y = Politica::aplica(unidad(*b));
        if (x != y) return x < y ? comparac_PRIMERO_MENOR : comparac_PRIMERO_MAYOR;
        if (*b == C{}) return comparac_IGUALES;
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
