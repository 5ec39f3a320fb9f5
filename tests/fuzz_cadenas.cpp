// SPDX-License-Identifier: MIT
// Coverage-guided fuzzing of the sorted string sets, narrow and wide, each in
// both case modes, against a model written here from the rules alone: a set
// is a sorted list compared unit by unit as unsigned values, a proper prefix
// first, after folding to lower case when case is ignored (Windows-1252's
// letters for narrow strings; Unicode's simple case folding for wide ones,
// read from Unicode's own CaseFolding.txt). Every step is checked: its
// results, the reports it made, and then every string of every set.
//
// The input is a series of steps, each an operation byte (bit 7: the wide
// family; bits 0-3: the operation; bit 4: which of the family's two sets;
// bits 5-6: the operation's variant) followed by what it takes: strings
// (a length and units from a small alphabet of case pairs, or a case variant,
// prefix or extension of a string held), positions and flags.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "vecbase.h"
#include "vecbase_vista.h"
#include "voassert.h"
#include "vornstr.h"

namespace {

// The label goes to stderr and the process aborts, so the fuzzer sees a crash and keeps the input
// that caused it; no check can fail and let the run go on.
[[noreturn]] void falla(const char *que) {
    std::fprintf(stderr, "fuzz_cadenas: %s\n", que);
    std::abort();
}
void falla_si(bool condicion, const char *que) {
    if (condicion) falla(que);
}

// --- Reports. ---------------------------------------------------------------

struct Reporte {
    // The texts are owned copies, and the equality below covers all three members: a report
    // without a message (nullopt) differs from one whose message is the empty string.
    std::string expresion;
    std::string fuente;
    std::optional<std::string> mensaje;

    bool operator==(const Reporte &) const = default;
};
// Filled by recoge while library code runs and cleared before each step, so at any moment it holds
// what has been reported since the current step began.
std::vector<Reporte> g_reportes;

// Vector equality makes the number and the order of the reports count, not just their contents, so
// a step has to push its expectations in the order in which the library makes them.
void compara_reportes(const std::vector<Reporte> &esperados, const char *cuando) {
    if (g_reportes == esperados) return;
    for (const auto &r : g_reportes) std::fprintf(stderr, "  made: %s (%s)\n", r.expresion.c_str(), r.fuente.c_str());
    for (const auto &r : esperados) std::fprintf(stderr, "  expected: %s (%s)\n", r.expresion.c_str(), r.fuente.c_str());
    falla(cuando);
}

// The unnamed ULong is dropped, so an expectation does not depend on it. The null message is
// tested first because building a std::string from a null pointer is undefined.
void recoge(const char *expresion, const char *fuente, ULong, const char *mensaje, void *) {
    g_reportes.push_back({expresion, fuente, mensaje != nullptr ? std::optional<std::string>(mensaje) : std::nullopt});
}

// --- Folding, from the rules. -----------------------------------------------

// Windows-1252: A-Z, the Latin-1 capitals 0xC0-0xDE but the multiplication
// sign, and S caron, OE, Z caron and Y diaeresis, whose lower cases are in
// 0x9A-0xFF.
unsigned minuscula_1252(unsigned c) {
    // For example 0xC1 becomes 0xE1. Without the exception 0xD7 would become 0xF7 and two distinct
    // signs would compare equal; 0xDF lies just past the range and stays as it is.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    // These three sit 0x10 below their lower cases, not 0x20: 0x8A gives 0x9A.
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
    if (c == 0x9F) return 0xFF;
    return c;
}

// Unicode simple case folding (statuses C and S) of the 16-bit code units
// that have one within 16 bits; every other unit, surrogates included,
// folds to itself.
const std::map<unsigned, unsigned> &plegado_unicode() {
    // A local static, so the file is read and parsed on the first call only and later calls, which
    // come once per unit compared, cost a map lookup.
    static const std::map<unsigned, unsigned> tabla = [] {
        std::map<unsigned, unsigned> t;
        std::ifstream f(VELDO_CASEFOLDING);
        if (!f) falla("CaseFolding.txt cannot be read");
        std::string linea;
        while (std::getline(f, linea)) {
            // A data line looks like "0041; C; 0061; # name". Splitting at the semicolons leaves a
            // space before the second and third fields; stoul skips it for the numbers, but the
            // status has to be stripped before it is compared.
            if (linea.empty() || linea[0] == '#') continue;
            std::istringstream campos(linea);
            std::string codigo, estado, destino;
            std::getline(campos, codigo, ';');
            std::getline(campos, estado, ';');
            std::getline(campos, destino, ';');
            estado.erase(std::remove(estado.begin(), estado.end(), ' '), estado.end());
            // Status F maps one character to several and T holds the Turkic exceptions, so neither
            // fits a fold of one unit to one unit. 0x1E9E therefore takes its S line and folds to
            // 0xDF, while 0x0130, which has only F and T lines, is left out and folds to itself.
            if (estado != "C" && estado != "S") continue;
            const unsigned long de = std::stoul(codigo, nullptr, 16), a = std::stoul(destino, nullptr, 16);
            // Strings are compared by 16-bit unit, so a folding of a character beyond 0xFFFF could
            // not be applied to either half of its surrogate pair.
            if (de <= 0xFFFF && a <= 0xFFFF) t[static_cast<unsigned>(de)] = static_cast<unsigned>(a);
        }
        // A truncated file or one in another format would still parse into something, and the
        // model would then leave most letters unfolded; stopping here keeps that from looking like
        // an error of the library.
        if (t.size() < 1000) falla("CaseFolding.txt holds too few foldings");
        return t;
    }();
    return tabla;
}
unsigned pliega_unicode(unsigned u) {
    const auto &t = plegado_unicode();
    const auto it = t.find(u);
    return it == t.end() ? u : it->second;
}

// --- The two families. ------------------------------------------------------

struct Estrecha {
    using C = char;
    using Cad = std::string;
    using Set = acadorde_t;
    using Arr = arr_cadena_t;
    // Reports are compared by exact text, so this must match the source string the library passes
    // for this family, character for character.
    static constexpr const char *kFuente = "acadorde (VELDO.DLL)";
    static constexpr bool kEstrecha = true;
    // Kept small so that random strings often coincide or differ only by case. Beside true pairs
    // such as 0xE1 and 0xC1 it has 0xD7 and 0xF7, which lie 0x20 apart without being a pair, and
    // characters that need care in a C literal: the quote, the backslash, the question mark, the
    // newline and two control codes.
    static constexpr unsigned kAlfabeto[] = {'a', 'b', 'A', 'B', 'z', 'Z', 0xE1, 0xC1, 0x8A, 0x9A, 0x9F, 0xFF,
                                             0x8C, 0x9C, 0xD7, 0xF7, 0xDF, 0xB5, '?', '"', '\\', '\n', 0x7F, 0x01};

    // Where char is signed, 0xE1 converted directly to unsigned would become a huge number; going
    // through unsigned char gives 0xE1, which the ordering and the folding both need.
    static unsigned unidad(char c) { return static_cast<unsigned char>(c); }
    static char de_unidad(unsigned u) { return static_cast<char>(u); }
    static unsigned pliega(unsigned u) { return minuscula_1252(u); }
    // A zero unit would end the string at c_str() while the model kept the rest, so zero is
    // replaced by 1. With the alphabet free of zeros too, no generated string holds one.
    static unsigned cruda(unsigned u) { return (u & 0xFF) == 0 ? 1 : (u & 0xFF); }

    static Set *crea(booleano_t f) { return acadorde_crea(f); }
    static void destruye(Set **s) { acadorde_destruye(s); }
    static Set *copia(const Set *s) { return acadorde_copia(s); }
    // The narrow insertion gives no position back, so the value returned is a filler that paso
    // does not check; the wide family's is checked.
    static ULong inserta(Set *s, const Cad &c, bool) {
        acadorde_inserta(s, c.c_str());
        return VELDO_ULONG_MAX;
    }
    static void borra(Set *s, ULong p) { acadorde_borra(s, p); }
    static ULong busca(const Set *s, const Cad &c) { return acadorde_busca(s, c.c_str()); }
    static booleano_t existe(const Set *s, const Cad &c, ULong *p) { return acadorde_existe(s, c.c_str(), p); }
    static booleano_t prefijo(const Set *s, const Cad &c, ULong *p) {
        return acadorde_existe_alguno_que_comienza_por(s, c.c_str(), p);
    }
    static Cad get(const Set *s, ULong p) { return acadorde_get(s, p); }
    static Cad get_copia(const Set *s, ULong p) {
        char *c = acadorde_get_copia(s, p);
        // The text is copied into r before the library's buffer is released, since r is what the
        // caller compares afterwards.
        Cad r = c;
        vornstr_destruye(&c);
        return r;
    }
    static ULong num(const Set *s) { return acadorde_numelems(s); }
    static booleano_t bandera(const Set *s) { return acadorde_distingue_may_y_min(s); }
    static booleano_t iguales(const Set *a, const Set *b) { return acadorde_iguales(a, b); }
    static void concatena(Set *d, const Set *o, bool todos) {
        if (todos)
            acadorde_concatena(d, o);
        else
            acadorde_concatena_no_existentes(d, o);
    }
    static Set *iniciales(const Set *s, uint16_t n) { return acadorde_cadenas_iniciales(s, n); }
    static Arr *a_arr(const Set *s) { return acadorde_convierte_arr_cadena(s); }
    // Borrowed from the set, unlike the result of a_arr, which the caller has to destroy; here it
    // serves to read the store's accounting.
    static const Arr *propio(const Set *s) { return acadorde_nousar_dame_array(s); }
    static Set *de_arr(const Arr *a, booleano_t f) { return acadorde_convierte_de_arr_cadena(a, f); }
    static Arr *crea_arr() { return arr_CreaCADENA(0); }
    static void append(Arr *a, const Cad &c) { arr_AppendCADENA(a, c.c_str()); }
    static ULong num_arr(const Arr *a) { return arr_NumElemsCADENA(a); }
    static Cad get_arr(const Arr *a, ULong p) { return arr_GetCADENA(a, p); }
    static void destruye_arr(Arr **a) { arr_DestruyeCADENA(a); }
    static void escribe_c(void *ctx, const char *nombre, booleano_t st, const Set *s, vtipos_fnc_escr_string e,
                          vtipos_fnc_escr_string_sin_salto_de_linea es) {
        acadorde_escribe_c(ctx, nombre, st, s, e, es);
    }
};

struct Ancha {
    using C = wchar16_t;
    using Cad = std::u16string;
    using Set = acadordeu_t;
    using Arr = arr_cadena_u_t;
    static constexpr const char *kFuente = "acadordeu (VELDO.DLL)";
    static constexpr bool kEstrecha = false;
    // Holds whole groups, not just pairs: 0x03A3 and 0x03C2 both fold to 0x03C3, and 0x212A and
    // 'K' both to 'k'. 0x0130 and 0x0131 resemble 'i' but do not fold to it, and the lone
    // surrogates and 0xFFFF test plain unsigned order at the high end.
    static constexpr unsigned kAlfabeto[] = {'a',    'A',    'b',    'B',    0x00E1, 0x00C1, 0x03A3, 0x03C3,
                                             0x03C2, 0x1E9E, 0x00DF, 0x212A, 'k',    'K',    0x017F, 's',
                                             'S',    0x0130, 0x0131, 'i',    0xD800, 0xDC00, 0xFFFF, 0x00B5,
                                             0x039C, 0x03BC, '\'',   '\\',   0x2C00, 0x2C30, 0xA7AA, 0x0266};

    // The cast changes only the pointer's type, which relies on wchar16_t being a 16-bit unit just
    // as char16_t is.
    static const wchar16_t *c_str(const Cad &c) { return reinterpret_cast<const wchar16_t *>(c.c_str()); }
    static unsigned unidad(char16_t c) { return c; }
    static char16_t de_unidad(unsigned u) { return static_cast<char16_t>(u); }
    static unsigned pliega(unsigned u) { return pliega_unicode(u); }
    static unsigned cruda(unsigned u) { return (u & 0xFFFF) == 0 ? 1 : (u & 0xFFFF); }
    static Cad de(const wchar16_t *w) { return Cad(reinterpret_cast<const char16_t *>(w)); }

    static Set *crea(booleano_t f) { return acadordeu_crea(f); }
    static void destruye(Set **s) { acadordeu_destruye(s); }
    static Set *copia(const Set *s) { return acadordeu_copia(s); }
    // Both entry points are held to the same contract: paso compares whichever result comes back
    // with the model's insertion position.
    static ULong inserta(Set *s, const Cad &c, bool segundo_nombre) {
        return segundo_nombre ? acadordeu_inserta_y_dame_posicion_insercion(s, c_str(c)) : acadordeu_inserta(s, c_str(c));
    }
    static void borra(Set *s, ULong p) { acadordeu_borra(s, p); }
    static ULong busca(const Set *s, const Cad &c) { return acadordeu_busca(s, c_str(c)); }
    static booleano_t existe(const Set *s, const Cad &c, ULong *p) { return acadordeu_existe(s, c_str(c), p); }
    static booleano_t prefijo(const Set *s, const Cad &c, ULong *p) {
        return acadordeu_existe_alguno_que_comienza_por(s, c_str(c), p);
    }
    static Cad get(const Set *s, ULong p) { return de(acadordeu_get(s, p)); }
    static Cad get_copia(const Set *s, ULong p) {
        wchar16_t *c = acadordeu_get_copia(s, p);
        Cad r = de(c);
        widestr_nousar_destruye(&c, "fuzz_cadenas", static_cast<ULong>(__LINE__));
        return r;
    }
    static ULong num(const Set *s) { return acadordeu_numelems(s); }
    static booleano_t bandera(const Set *s) { return acadordeu_distingue_may_y_min(s); }
    static booleano_t iguales(const Set *a, const Set *b) { return acadordeu_iguales(a, b); }
    // This family has only the merge that skips strings already present, so the last argument is
    // ignored; paso passes false for it.
    static void concatena(Set *d, const Set *o, bool) { acadordeu_concatena_no_existentes(d, o); }
    static Set *iniciales(const Set *s, uint16_t n) { return acadordeu_cadenas_iniciales(s, n); }
    static Arr *a_arr(const Set *s) { return acadordeu_convierte_arr_cadena(s); }
    static const Arr *propio(const Set *s) { return acadordeu_nousar_dame_array(s); }
    static Set *de_arr(const Arr *a, booleano_t f) { return acadordeu_convierte_de_arr_cadena(a, f); }
    static Arr *crea_arr() { return arr_CreaCADENA_u(0); }
    static void append(Arr *a, const Cad &c) { arr_AppendCADENA_u(a, c_str(c)); }
    static ULong num_arr(const Arr *a) { return arr_NumElemsCADENA_u(a); }
    static Cad get_arr(const Arr *a, ULong p) { return de(arr_GetCADENA_u(a, p)); }
    static void destruye_arr(Arr **a) { arr_DestruyeCADENA_u(a); }
    static void escribe_c(void *ctx, const char *nombre, booleano_t st, const Set *s, vtipos_fnc_escr_string e,
                          vtipos_fnc_escr_string_sin_salto_de_linea es) {
        acadordeu_escribe_c(ctx, nombre, st, s, e, es);
    }
};

// --- The model of one set. --------------------------------------------------

template <class F>
struct Modelo {
    using Cad = typename F::Cad;
    // FALSO here has to agree with the flag the Familia constructor gives to its new sets, or the
    // first comparison of flags would fail.
    booleano_t bandera = FALSO;
    // Strictly ascending under compara with this model's own flag, so no two strings are equal
    // under it. posicion and tiene search by halves and depend on that order.
    std::vector<Cad> cadenas;

    // Ordering and prefix test: case told apart for any nonzero flag;
    // equality of two sets: only for the flag CIERTO itself.
    static unsigned clave(booleano_t f, unsigned u) { return f != FALSO ? u : F::pliega(u); }
    // The first differing unit decides, by its folded value when case is ignored. With FALSO, "Ab"
    // and "aB" give 0 and "a" against "ab" gives -1. Folding also moves letters relative to signs:
    // 'A' (0x41) is below '_' (0x5F) with case told apart, but above it once folded to 0x61.
    static int compara(booleano_t f, const Cad &a, const Cad &b) {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            const unsigned x = clave(f, F::unidad(a[i])), y = clave(f, F::unidad(b[i]));
            if (x != y) return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    // Cutting the text to the prefix's length is valid because folding replaces one unit by one
    // unit. The length test comes first, and the empty prefix matches any text.
    static bool empieza(booleano_t f, const Cad &texto, const Cad &prefijo) {
        return prefijo.size() <= texto.size() && compara(f, texto.substr(0, prefijo.size()), prefijo) == 0;
    }
    // Where the string is or would go.
    size_t posicion(const Cad &c) const {
        // Finds the first string not below c. Holding "a" and "c", it gives 1 for both "b" and
        // "c", and 2, the size, for "d"; the caller must therefore check the bound before
        // indexing.
        return static_cast<size_t>(std::lower_bound(cadenas.begin(), cadenas.end(), c, [&](const Cad &a, const Cad &b) {
                                       return compara(bandera, a, b) < 0;
                                   }) -
                                   cadenas.begin());
    }
    bool tiene(const Cad &c) const {
        const size_t p = posicion(c);
        return p < cadenas.size() && compara(bandera, cadenas[p], c) == 0;
    }
};

template <class F>
void comprueba_set(const typename F::Set *s, const Modelo<F> &m) {
    // The count goes first because the loop below asks the set for every position the model has.
    falla_si(F::num(s) != m.cadenas.size(), "count");
    falla_si(F::bandera(s) != m.bandera, "case flag");
    std::uint64_t vivos = 0;
    for (size_t i = 0; i < m.cadenas.size(); ++i) {
        falla_si(F::get(s, static_cast<ULong>(i)) != m.cadenas[i], "string held");
        // A string costs its units and a terminator: "ab" is 3 bytes narrow and 6 wide. The empty
        // string is expected to cost nothing, so a set holding only that one must show no bytes in
        // use.
        if (!m.cadenas[i].empty()) vivos += (m.cadenas[i].size() + 1) * sizeof(typename F::C);
    }
    // The store's own accounting: the strings' bytes, and nothing held
    // beyond twice them and 64 KiB (a set this small never needs more).
    const vecbase::Cuentas &cuentas = F::propio(s)->cuentas;
    falla_si(cuentas.vivos != vivos, "bytes of the strings held");
    // Reserved memory and live bytes must be zero together: deleting the last nonempty string has
    // to release the store, not merely empty it.
    falla_si((cuentas.reservados == 0) != (vivos == 0), "store held with no string, or none with some");
    falla_si(cuentas.reservados > 2 * vivos + 65536, "store above twice its strings and 64 KiB");
}

// --- The generated C text, read back. ---------------------------------------

struct Texto {
    std::vector<std::string> lineas;
    // Raised by escribe_sin_salto. The generated text is expected to come only as whole lines, so
    // one use of that callback fails the check.
    bool sin_salto = false;
};
void escribe_linea(const char *t, void *ctx) { static_cast<Texto *>(ctx)->lineas.emplace_back(t); }
void escribe_sin_salto(const char *, void *ctx) { static_cast<Texto *>(ctx)->sin_salto = true; }

// A C string literal's bytes, by the language's escapes.
std::optional<std::string> lee_literal(const std::string &s, size_t &i) {
    if (i >= s.size() || s[i] != '"') return std::nullopt;
    std::string r;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] != '\\') {
            r += s[i];
            continue;
        }
        if (++i >= s.size()) return std::nullopt;
        const char e = s[i];
        static const std::string simples = "\"\\?'abfnrtv", valores = "\"\\?'\a\b\f\n\r\t\v";
        // The two strings run in parallel: 'n' is at index 7 of simples, and index 7 of valores is
        // the newline. An escape added to one needs its value at the same index of the other.
        if (const auto k = simples.find(e); k != std::string::npos) {
            r += valores[k];
        } else if (e >= '0' && e <= '7') {
            unsigned v = 0;
            // At most three digits are taken, so \1772 reads as the byte 0x7F followed by the
            // character '2'. The loop stops one past the last digit, and the step back after it
            // cancels the outer loop's own increment.
            for (int d = 0; d < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++d, ++i) v = v * 8 + unsigned(s[i] - '0');
            --i;
            r += static_cast<char>(v);
        } else if (e == 'x') {
            unsigned v = 0;
            // As in C, a hexadecimal escape takes every hexadecimal digit that follows: \x01b is
            // the single value 0x1B, not 1 and then 'b'. Text that meant the latter is thus caught
            // as a different string.
            while (i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])))
                v = v * 16 + unsigned(std::stoi(std::string(1, s[++i]), nullptr, 16));
            r += static_cast<char>(v);
        } else {
            return std::nullopt;
        }
    }
    if (i >= s.size()) return std::nullopt;
    ++i;
    return r;
}

// A compound literal of 16-bit units: (const wchar16_t[]){u, u, ..., 0},
// each unit a character constant or an integer.
std::optional<std::u16string> lee_unidades(const std::string &s, size_t &i) {
    const std::string apertura = "(const wchar16_t[]){";
    if (s.compare(i, apertura.size(), apertura) != 0) return std::nullopt;
    i += apertura.size();
    std::vector<unsigned> unidades;
    while (i < s.size() && s[i] != '}') {
        if (s[i] == ' ' || s[i] == ',') {
            ++i;
        } else if (s[i] == '\'') {
            // Only a single unescaped character is accepted between the quotes; a backslash right
            // after the opening quote is refused, so the unit for a backslash is expected as an
            // integer.
            if (i + 2 >= s.size() || s[i + 1] == '\\' || s[i + 2] != '\'') return std::nullopt;
            unidades.push_back(static_cast<unsigned char>(s[i + 1]));
            i += 3;
        } else {
            size_t usados = 0;
            // Base 0 follows the C prefixes, so 0xD800 and 55296 give the same unit; usados tells
            // how many characters the number took.
            const unsigned long v = std::stoul(s.substr(i), &usados, 0);
            if (usados == 0 || v > 0xFFFF) return std::nullopt;
            unidades.push_back(static_cast<unsigned>(v));
            i += usados;
        }
    }
    // The closing zero is required and then removed: {'a', 0} is the string "a", and {0} is the
    // empty string.
    if (i >= s.size() || unidades.empty() || unidades.back() != 0) return std::nullopt;
    ++i;
    unidades.pop_back();
    std::u16string r;
    for (unsigned u : unidades) r += static_cast<char16_t>(u);
    return r;
}

template <class F>
void comprueba_texto_c(const typename F::Set *s, const Modelo<F> &m, bool es_static) {
    Texto t;
    F::escribe_c(&t, "reconstruye", es_static ? CIERTO : FALSO, s, escribe_linea, escribe_sin_salto);
    const std::string familia = F::kEstrecha ? "acadorde" : "acadordeu";
    // The text is compared exactly, blanks included. Without static the first macro argument is
    // empty, which leaves "CONSTRUCTOR( struct". The flag is written CIERTO only when it equals
    // CIERTO, so a set with the odd flag 2 is written with FALSO.
    const std::vector<std::string> cabeza = {
        std::string("CONSTRUCTOR(") + (es_static ? "static" : "") + " struct " + familia + "_t *, reconstruye, (void))",
        "{",
        "    struct " + familia + "_t *acadorde;",
        "    ",
        "    acadorde = " + familia + "_crea(" + (m.bandera == CIERTO ? "CIERTO" : "FALSO") + ");",
        "    "};
    const std::vector<std::string> cola = {"    ", "    return acadorde;", "}"};
    // Settles the number of lines before the head, the tail and the insertions are indexed, so
    // none of those reads goes out of range.
    falla_si(t.sin_salto || t.lineas.size() != cabeza.size() + m.cadenas.size() + cola.size(), "C text: lines");
    falla_si(!std::equal(cabeza.begin(), cabeza.end(), t.lineas.begin()), "C text: head");
    falla_si(!std::equal(cola.begin(), cola.end(), t.lineas.end() - static_cast<std::ptrdiff_t>(cola.size())),
             "C text: tail");
    const std::string antes = "    " + familia + "_inserta(acadorde, ";
    for (size_t k = 0; k < m.cadenas.size(); ++k) {
        const std::string &l = t.lineas[cabeza.size() + k];
        falla_si(l.compare(0, antes.size(), antes) != 0, "C text: insertion");
        size_t i = antes.size();
        std::optional<typename F::Cad> cadena;
        if constexpr (F::kEstrecha)
            cadena = lee_literal(l, i);
        else
            cadena = lee_unidades(l, i);
        // The literal must be followed by exactly the end of the call; anything left over on the
        // line is an error too.
        falla_si(!cadena || l.substr(i) != ");", "C text: literal");
        falla_si(*cadena != m.cadenas[k], "C text: string read back");
    }
}

// --- The input. -------------------------------------------------------------

struct Entrada {
    const uint8_t *datos;
    size_t tamanyo;
    size_t pos = 0;

    bool queda() const { return pos < tamanyo; }
    // Past the end it returns 0 without moving, so a step cut short by the input still completes
    // with zeros.
    unsigned lee() { return pos < tamanyo ? datos[pos++] : 0; }
    unsigned lee16() { return lee() | lee() << 8; }
};

template <class F>
struct Familia {
    using Cad = typename F::Cad;
    using Set = typename F::Set;
    // Owned here. Between steps sets[k] and modelos[k] describe the same content and flag, and
    // whoever changes one must change the other in the same step.
    Set *sets[2] = {nullptr, nullptr};
    Modelo<F> modelos[2];

    Familia() {
        for (auto *&s : sets) s = F::crea(FALSO);
    }
    ~Familia() {
        for (auto *&s : sets) F::destruye(&s);
    }

    // Mostly CIERTO or FALSO; now and then a flag that is neither, which
    // a constructor reports and then keeps.
    static booleano_t lee_bandera(Entrada &e, std::vector<Reporte> &esperados) {
        // Of the eight values, 0, 2, 4 and 6 give FALSO, 1, 3 and 5 give CIERTO, and 7 gives the
        // flag 2 together with the report expected from the constructor.
        const unsigned b = e.lee() % 8;
        if (b != 7) return b % 2 != 0 ? CIERTO : FALSO;
        esperados.push_back({"distinguir_may_y_min == CIERTO || distinguir_may_y_min == FALSO", F::kFuente, {}});
        return 2;
    }

    // A unit of the same fold as u, other than u, from the alphabet.
    static unsigned pareja(unsigned u) {
        // Takes the first match in alphabet order: 'a' gives 'A', and 0x03C2 gives 0x03A3. A unit
        // with no partner comes back unchanged, so the variant may equal the original string.
        for (unsigned v : F::kAlfabeto)
            if (v != u && F::pliega(v) == F::pliega(u)) return v;
        return u;
    }

    // The first byte is split up: bits 6-7 choose the mode, bit 5 the model to borrow from, and
    // bits 0-2 the length of a fresh string. Modes 2 and 3 rework a held string so that hits and
    // near misses are common; when that model is empty, they fall back to a fresh string.
    Cad lee_cadena(Entrada &e) {
        const unsigned b = e.lee();
        const Modelo<F> &m = modelos[(b >> 5) & 1];
        const unsigned modo = b >> 6;
        Cad c;
        if (modo >= 2 && !m.cadenas.empty()) {
            c = m.cadenas[e.lee() % m.cadenas.size()];
            if (modo == 2) {
                // Another case of some of its units.
                const unsigned mascara = e.lee();
                // One mask bit per unit, so only the first eight units can change.
                for (size_t i = 0; i < c.size() && i < 8; ++i)
                    if ((mascara >> i) & 1) c[i] = F::de_unidad(pareja(F::unidad(c[i])));
            } else if ((b & 1) != 0 && !c.empty()) {
                // The remainder is below the size, so the result is a proper prefix and may be
                // empty.
                c.resize(e.lee() % c.size());
            } else {
                c += F::de_unidad(F::kAlfabeto[e.lee() % std::size(F::kAlfabeto)]);
            }
            return c;
        }
        const unsigned n = b & 7;
        for (unsigned i = 0; i < n; ++i) {
            const unsigned u = e.lee();
            // Sixteen of the 256 byte values ask for a raw unit, which reaches values outside the
            // alphabet; the others wrap around it, so that 26 in the narrow family (24 entries)
            // picks index 2, 'A'.
            if (u >= 0xF0)
                c += F::de_unidad(F::cruda(F::kEstrecha ? e.lee() : e.lee16()));
            else
                c += F::de_unidad(F::kAlfabeto[u % std::size(F::kAlfabeto)]);
        }
        return c;
    }

    // Takes ownership of nuevo and destroys the set it replaces. The strings come by value, so a
    // caller may pass another model's list and keep it.
    void pon(int k, Set *nuevo, booleano_t bandera, std::vector<Cad> cadenas) {
        F::destruye(&sets[k]);
        sets[k] = nuevo;
        modelos[k] = {bandera, std::move(cadenas)};
    }

    // One step; the reports it must make go to `esperados`.
    void paso(unsigned op, Entrada &e, std::vector<Reporte> &esperados) {
        // For example 0x91 is the wide family, set 1, operation 1 (an insertion), variant 0.
        const int k = (op >> 4) & 1;
        const unsigned variante = (op >> 5) & 3;
        Set *s = sets[k];
        Modelo<F> &m = modelos[k];
        switch (op & 15) {
        case 0:
        case 1: {
            const Cad c = lee_cadena(e);
            const size_t p = m.posicion(c);
            if (m.tiene(c)) {
                // Present already: inserting it is a broken precondition.
                ULong donde = 0;
                // Nothing is inserted in this case; the step becomes a lookup, which must find the
                // string at the model's position.
                falla_si(F::existe(s, c, &donde) != CIERTO || donde != p, "present string not found");
                break;
            }
            const ULong r = F::inserta(s, c, variante & 1);
            if (!F::kEstrecha) falla_si(r != p, "insertion position");
            m.cadenas.insert(m.cadenas.begin() + static_cast<std::ptrdiff_t>(p), c);
            break;
        }
        case 2: {
            const Cad c = lee_cadena(e);
            const bool hay = m.tiene(c);
            const ULong esperada = hay ? static_cast<ULong>(m.posicion(c)) : VELDO_ULONG_MAX;
            if (variante == 0) {
                falla_si(F::busca(s, c) != esperada, "search");
            } else {
                // Starts at a value other than 0 and VELDO_ULONG_MAX, so that a miss which leaves
                // the position unwritten shows up as a mismatch.
                ULong donde = 7;
                const booleano_t r = F::existe(s, c, variante == 1 ? nullptr : &donde);
                falla_si(r != (hay ? CIERTO : FALSO), "exists");
                falla_si(variante != 1 && donde != esperada, "exists: position");
            }
            break;
        }
        case 3: {
            const Cad c = lee_cadena(e);
            ULong esperada = VELDO_ULONG_MAX;
            // Walks from the front and stops at the first match, so the expected answer owes
            // nothing to a binary search. An empty prefix gives position 0, or no match in an
            // empty set.
            for (size_t i = 0; i < m.cadenas.size(); ++i)
                if (Modelo<F>::empieza(m.bandera, m.cadenas[i], c)) {
                    esperada = static_cast<ULong>(i);
                    break;
                }
            ULong donde = 7;
            const booleano_t r = F::prefijo(s, c, variante == 1 ? nullptr : &donde);
            falla_si(r != (esperada != VELDO_ULONG_MAX ? CIERTO : FALSO), "prefix");
            falla_si(variante != 1 && donde != esperada, "prefix: position");
            break;
        }
        case 4:
        case 5: {
            if (m.cadenas.empty()) break;
            const size_t p = e.lee() % m.cadenas.size();
            // Emptying is called by its narrow name, outside the family wrapper, so the branch
            // must be discarded at compile time for the wide set's type.
            if constexpr (F::kEstrecha) {
                if ((op & 15) == 5 && variante == 3) {
                    acadorde_vacia(s);
                    m.cadenas.clear();
                    break;
                }
            }
            F::borra(s, static_cast<ULong>(p));
            m.cadenas.erase(m.cadenas.begin() + static_cast<std::ptrdiff_t>(p));
            break;
        }
        case 6: {
            if (m.cadenas.empty()) break;
            const size_t p = e.lee() % m.cadenas.size();
            falla_si(F::get_copia(s, static_cast<ULong>(p)) != m.cadenas[p], "copy of a string");
            break;
        }
        case 7: {
            const auto longitud = static_cast<uint16_t>(e.lee() % 9);
            std::vector<Cad> iniciales;
            for (const Cad &c : m.cadenas) {
                const Cad cur = c.substr(0, longitud);
                // Cutting sorted strings keeps them in order, so equal prefixes are neighbours and
                // comparing with the last one kept is enough. "abc", "abd" and "b" cut to 2 give
                // "ab" and "b"; under FALSO the first spelling met is the one kept.
                if (iniciales.empty() || Modelo<F>::compara(m.bandera, iniciales.back(), cur) < 0)
                    iniciales.push_back(cur);
            }
            pon(1 - k, F::iniciales(s, longitud), m.bandera, std::move(iniciales));
            break;
        }
        case 8: {
            // Merge the other set, or the set itself, into this one.
            const int o = variante == 3 ? k : 1 - k;
            const bool todos = F::kEstrecha && (variante & 1) != 0;
            // A copy, because with variant 3 the source is this same model, and inserting while
            // walking its own list would invalidate the loop.
            const Modelo<F> origen = modelos[o];
            // Pushed before the reports of individual strings, since the order is compared.
            if (m.bandera != origen.bandera)
                esperados.push_back({"destino->distinguir_may_y_min == origen->distinguir_may_y_min", F::kFuente, {}});
            for (const Cad &c : origen.cadenas) {
                // Presence is judged by the destination's flag, against what it holds so far.
                // Merging "A" and "a" from a CIERTO set into an empty FALSO one adds "A" and then
                // finds "a" already present.
                if (!m.tiene(c)) {
                    m.cadenas.insert(m.cadenas.begin() + static_cast<std::ptrdiff_t>(m.posicion(c)), c);
                } else if (todos) {
                    std::string mensaje;
                    for (auto u : c) mensaje += static_cast<char>(u);
                    esperados.push_back({"copiar_todos_los_elementos == FALSO", F::kFuente, mensaje});
                }
            }
            F::concatena(s, sets[o], todos);
            break;
        }
        case 9: {
            // To a plain array, then from a plain array in another order,
            // under a flag by which its strings are distinct.
            typename F::Arr *arr = F::a_arr(s);
            falla_si(F::num_arr(arr) != m.cadenas.size(), "to a plain array: count");
            for (size_t i = 0; i < m.cadenas.size(); ++i)
                falla_si(F::get_arr(arr, static_cast<ULong>(i)) != m.cadenas[i], "to a plain array: string");
            F::destruye_arr(&arr);
            // Held apart because the step may still return without calling the constructor, and
            // then no report is due.
            std::vector<Reporte> bandera_rara;
            const booleano_t bandera = lee_bandera(e, bandera_rara);
            std::vector<Cad> desorden = m.cadenas;
            if (!desorden.empty()) std::rotate(desorden.begin(), desorden.begin() + e.lee() % desorden.size(), desorden.end());
            if (variante & 1) std::reverse(desorden.begin(), desorden.end());
            std::vector<Cad> ordenadas = desorden;
            std::sort(ordenadas.begin(), ordenadas.end(),
                      [&](const Cad &a, const Cad &b) { return Modelo<F>::compara(bandera, a, b) < 0; });
            for (size_t i = 1; i < ordenadas.size(); ++i)
                if (Modelo<F>::compara(bandera, ordenadas[i - 1], ordenadas[i]) == 0) return;
            esperados = bandera_rara;
            typename F::Arr *plano = F::crea_arr();
            for (const Cad &c : desorden) F::append(plano, c);
            pon(1 - k, F::de_arr(plano, bandera), bandera, std::move(ordenadas));
            // The conversion must leave its source alone, so the array is still expected in its
            // shuffled order.
            for (size_t i = 0; i < desorden.size(); ++i)
                falla_si(F::get_arr(plano, static_cast<ULong>(i)) != desorden[i], "from a plain array: changed");
            F::destruye_arr(&plano);
            break;
        }
        case 10: {
            Set *c = F::copia(s);
            falla_si(F::iguales(c, s) != CIERTO, "copy not equal");
            if (variante & 1) {
                pon(1 - k, c, m.bandera, m.cadenas);
            } else {
                comprueba_set(c, m);
                F::destruye(&c);
            }
            break;
        }
        case 11: {
            const Modelo<F> &o = modelos[1 - k];
            if (m.bandera != o.bandera)
                esperados.push_back({"acadorde1->distinguir_may_y_min == acadorde2->distinguir_may_y_min",
                                     F::kFuente, {}});
            // Equal strings at each position, case told apart only under
            // the flag CIERTO itself.
            const booleano_t exacta = m.bandera == CIERTO ? CIERTO : FALSO;
            bool iguales = m.cadenas.size() == o.cadenas.size();
            for (size_t i = 0; iguales && i < m.cadenas.size(); ++i)
                iguales = Modelo<F>::compara(exacta, m.cadenas[i], o.cadenas[i]) == 0;
            falla_si(F::iguales(s, sets[1 - k]) != (iguales ? CIERTO : FALSO), "equality");
            break;
        }
        case 12:
            comprueba_texto_c(s, m, variante & 1);
            break;
        case 13: {
            const booleano_t bandera = lee_bandera(e, esperados);
            pon(k, F::crea(bandera), bandera, {});
            break;
        }
        default:
            break;
        }
    }

    void comprueba() const {
        // Both sets are checked, not only the one the step named, so a change that leaks into the
        // other is caught at once.
        for (int k = 0; k < 2; ++k) comprueba_set(sets[k], modelos[k]);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo) {
    // Loads the table before any step, so an unreadable file stops the run whatever the input
    // holds, even one with no wide operation.
    plegado_unicode();
    voassert_instala_manejador(recoge, nullptr);
    {
        // The inner block makes both families destroy their sets while recoge is still installed.
        Familia<Estrecha> estrecha;
        Familia<Ancha> ancha;
        Entrada e{datos, tamanyo};
        // Every step checks all four sets in full, so the cap keeps the time for a long input
        // bounded.
        for (unsigned pasos = 0; e.queda() && pasos < 200; ++pasos) {
            const unsigned op = e.lee();
            std::vector<Reporte> esperados;
            g_reportes.clear();
            if ((op & 0x80) == 0)
                estrecha.paso(op, e, esperados);
            else
                ancha.paso(op, e, esperados);
            // Compared once for the step itself and again after the checks, which must add no
            // report of their own; the two labels tell which of them went wrong.
            compara_reportes(esperados, "reports");
            estrecha.comprueba();
            ancha.comprueba();
            compara_reportes(esperados, "reports while checking");
        }
    }
    voassert_instala_manejador(nullptr, nullptr);
    return 0;
}
