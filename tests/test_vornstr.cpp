// SPDX-License-Identifier: MIT
// vornstr: order, equality and prefix tests in the four case modes, the two
// foldings, initial substrings, formatting, freeing and the reports made for
// null arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plegado.h"
#include "reportes.h"
#include "vecbase.h"
#include "vornstr.h"

namespace {

// Source text that the functions without a caller tag put in their reports. The null-argument
// table compares it character by character, so it has to match the library's own spelling.
const char *const kVornstr = "vornstr (VORNTOOLS.DLL)";
// Path of the case folding data, supplied as a macro when the tests are built. Only the
// whole-table test opens it.
const char *const kCaseFolding = VELDO_CASEFOLDING;

using Ancha = std::basic_string<wchar16_t>;

// A wide string from a char16_t literal, whatever wchar16_t is.
Ancha ancha(std::u16string_view s) { return Ancha(s.begin(), s.end()); }

// Prints the units as hexadecimal numbers in brackets, so "ab" gives [61 62]. The cast to unsigned
// makes the stream write a number where a character type would print as a glyph or not at all.
template <class U>
std::string hex(const std::vector<U> &unidades) {
    std::ostringstream os;
    os << '[';
    for (std::size_t i = 0; i < unidades.size(); ++i)
        os << (i != 0 ? " " : "") << std::hex << static_cast<unsigned>(unidades[i]);
    return os.str() + ']';
}

// The bytes pass through unsigned char first. As a signed char, 0xE1 would widen to ffffffe1 in
// the trace instead of e1.
std::string hex(const std::string &s) { return hex(std::vector<unsigned char>(s.begin(), s.end())); }
std::string hex(const Ancha &s) { return hex(std::vector<wchar16_t>(s.begin(), s.end())); }

// These fixtures add nothing to ConReportes. Their separate names only group the tests by subject.
class VornstrOrden : public ConReportes {};
class VornstrPlegado : public ConReportes {};
class VornstrPropiedades : public ConReportes {};
class VornstrSubcadena : public ConReportes {};
class VornstrFormatea : public ConReportes {};
class VornstrDestruye : public ConReportes {};
class VornstrNulos : public ConReportes {};

// --- Order. -------------------------------------------------------------

struct CasoOrden {
    // One row is enough for both directions, because the test also swaps a and b and expects the
    // opposite result. The texts go through c_str(), so a row cannot hold an embedded NUL.
    std::string a, b;
    comparac_t distinguiendo, ignorando;
};

// Runs each pair through both orders and both equality tests. As signed chars, 0xE1 would be -31
// and sort before 'z' (122), which the expected values rule out. The last row changes direction
// with the mode: 0xC1 is below 0xE0, but it folds to 0xE1, which is above it.
TEST_F(VornstrOrden, EstrechasPorByteSinSignoYPrefijoPrimero) {
    const CasoOrden casos[] = {
        {"", "", comparac_IGUALES, comparac_IGUALES},
        {"", "a", comparac_PRIMERO_MENOR, comparac_PRIMERO_MENOR},
        {"ab", "abc", comparac_PRIMERO_MENOR, comparac_PRIMERO_MENOR},
        {"abd", "abc", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        {"b", "abc", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        // Bytes above 0x7F sort after ASCII, as unsigned values.
        {"\xE1", "z", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        {"\xE1", "Z", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        {"\x80", "\x7F", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        {"\xFF", "\xFE", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        // Ignoring case folds to lower case: 'A' becomes 0x61, after '_' (0x5F).
        {"A", "_", comparac_PRIMERO_MENOR, comparac_PRIMERO_MAYOR},
        {"ABC", "abc", comparac_PRIMERO_MENOR, comparac_IGUALES},
        {"abC", "ABd", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MENOR},
        {"\xC1rbol", "\xE1rbol", comparac_PRIMERO_MENOR, comparac_IGUALES},
        {"\xC1", "\xE0", comparac_PRIMERO_MENOR, comparac_PRIMERO_MAYOR},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(hex(c.a) + " vs " + hex(c.b));
        EXPECT_EQ(cad_cadenas_compara_distinguiendo_may_y_min(c.a.c_str(), c.b.c_str()), c.distinguiendo);
        // The negation needs the two unequal results to be opposite numbers and comparac_IGUALES
        // to be 0. The functions must return exactly these values, so a result with merely the
        // right sign fails.
        EXPECT_EQ(cad_cadenas_compara_distinguiendo_may_y_min(c.b.c_str(), c.a.c_str()), -c.distinguiendo);
        EXPECT_EQ(cad_cadenas_compara(c.a.c_str(), c.b.c_str()), c.ignorando);
        EXPECT_EQ(cad_cadenas_compara(c.b.c_str(), c.a.c_str()), -c.ignorando);
        // Equality has no column of its own. It is derived from the expected order, which ties the
        // two functions together: they are equal exactly when the order says comparac_IGUALES.
        EXPECT_EQ(cad_cadenas_iguales(c.a.c_str(), c.b.c_str()), c.distinguiendo == comparac_IGUALES ? CIERTO : FALSO);
        EXPECT_EQ(cad_cadenas_iguales_may_o_min(c.a.c_str(), c.b.c_str()),
                  c.ignorando == comparac_IGUALES ? CIERTO : FALSO);
    }
}

// Holds char16_t text so that the rows can be written as u"" literals. The loop converts them with
// ancha before calling the library.
struct CasoOrdenAncho {
    std::u16string a, b;
    comparac_t distinguiendo, ignorando;
};

// Compares wide strings unit by unit, with and without folding. 'K' (0x4B) is below '[' (0x5B),
// but folded to 'k' (0x6B) it is above it. U+10400 is stored as D801 DC00, so its first unit is
// below FF41 although its code point is higher.
TEST_F(VornstrOrden, AnchasPorUnidadDeCodigo) {
    const CasoOrdenAncho casos[] = {
        {u"", u"a", comparac_PRIMERO_MENOR, comparac_PRIMERO_MENOR},
        {u"ab", u"abc", comparac_PRIMERO_MENOR, comparac_PRIMERO_MENOR},
        {u"\uFFFF", u"z", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},
        {u"K", u"[", comparac_PRIMERO_MENOR, comparac_PRIMERO_MAYOR},
        {u"\u212A", u"k", comparac_PRIMERO_MAYOR, comparac_IGUALES},  // KELVIN SIGN
        {u"\u03A3", u"\u03C2", comparac_PRIMERO_MENOR, comparac_IGUALES},  // Σ, final ς
        {u"\u03C2", u"\u03C3", comparac_PRIMERO_MENOR, comparac_IGUALES},  // ς, σ
        {u"\u00B5", u"\u03BC", comparac_PRIMERO_MENOR, comparac_IGUALES},  // micro sign, μ
        {u"\u0414\u0401", u"\u0434\u0451", comparac_PRIMERO_MENOR, comparac_IGUALES},  // ДЁ, дё
        {u"\u0130", u"i", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},  // İ has no simple folding
        {u"\u00DF", u"ss", comparac_PRIMERO_MAYOR, comparac_PRIMERO_MAYOR},  // ß: full folding only
        // Supplementary characters compare by raw code units: U+10400 sorts
        // before U+FF41, and Deseret's case pairs are not folded.
        {u"\U00010400", u"\uFF41", comparac_PRIMERO_MENOR, comparac_PRIMERO_MENOR},
        {u"\U00010400", u"\U00010428", comparac_PRIMERO_MENOR, comparac_PRIMERO_MENOR},
        {u"\U00010400", u"\U00010400", comparac_IGUALES, comparac_IGUALES},
    };
    for (const auto &c : casos) {
        const Ancha a = ancha(c.a), b = ancha(c.b);
        SCOPED_TRACE(hex(a) + " vs " + hex(b));
        EXPECT_EQ(widestr_fun_compara_distinguiendo_may_y_min(a.c_str(), b.c_str()), c.distinguiendo);
        EXPECT_EQ(widestr_fun_compara_distinguiendo_may_y_min(b.c_str(), a.c_str()), -c.distinguiendo);
        // The widestr_nousar_ forms also take the caller's source and line, which matter only when
        // something is reported. With valid strings "t" and 1 are fillers, and the result must
        // match that of the widestr_fun_ form.
        EXPECT_EQ(widestr_nousar_compara_distinguiendo_may_y_min(a.c_str(), b.c_str(), "t", 1), c.distinguiendo);
        EXPECT_EQ(widestr_fun_compara(a.c_str(), b.c_str()), c.ignorando);
        EXPECT_EQ(widestr_fun_compara(b.c_str(), a.c_str()), -c.ignorando);
        EXPECT_EQ(widestr_nousar_compara(a.c_str(), b.c_str(), "t", 1), c.ignorando);
        EXPECT_EQ(widestr_fun_cadenas_iguales(a.c_str(), b.c_str()),
                  c.distinguiendo == comparac_IGUALES ? CIERTO : FALSO);
        EXPECT_EQ(widestr_fun_cadenas_iguales_may_o_min(a.c_str(), b.c_str()),
                  c.ignorando == comparac_IGUALES ? CIERTO : FALSO);
    }
}

// The text comes first and the prefix second. An empty prefix begins every text, the empty one
// included, and a text shorter than the prefix never matches, even if all its units agree, as with
// "alf" and "alfa".
TEST_F(VornstrOrden, PrefijosEnAmbosModos) {
    EXPECT_EQ(cad_es_subcadena_inicial("alfabeto", "alfa"), CIERTO);
    EXPECT_EQ(cad_es_subcadena_inicial("alfabeto", ""), CIERTO);
    EXPECT_EQ(cad_es_subcadena_inicial("alfa", "alfa"), CIERTO);
    EXPECT_EQ(cad_es_subcadena_inicial("alf", "alfa"), FALSO);
    EXPECT_EQ(cad_es_subcadena_inicial("ALFABETO", "alfa"), FALSO);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min("ALFABETO", "alFa"), CIERTO);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min("\xC1RBOL", "\xE1r"), CIERTO);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min("alf", "ALFA"), FALSO);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min("", ""), CIERTO);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min("", "a"), FALSO);

    // The prefix is the lower case of the first three letters of the text, so it matches only when
    // case is ignored. The calls after it cut the strings to two units to test a true prefix and a
    // text that ends too soon.
    const Ancha texto = ancha(u"\u03A3\u039F\u03A6\u0399\u0391"), prefijo = ancha(u"\u03C3\u03BF\u03C6");
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial_may_o_min(texto.c_str(), prefijo.c_str(), "t", 1), CIERTO);
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial(texto.c_str(), prefijo.c_str(), "t", 1), FALSO);
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial(texto.c_str(), texto.substr(0, 2).c_str(), "t", 1), CIERTO);
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial(prefijo.substr(0, 2).c_str(), prefijo.c_str(), "t", 1), FALSO);
    // The text is D801 DC00 'x', so its first unit alone is half a surrogate pair and still counts
    // as a prefix. U+10428 is D801 DC28: the first units agree, but the second ones differ and
    // surrogates do not fold, so ignoring case does not help.
    const Ancha par = ancha(u"\U00010400x");
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial(par.c_str(), par.substr(0, 1).c_str(), "t", 1), CIERTO);
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial_may_o_min(par.c_str(), ancha(u"\U00010428").c_str(), "t", 1),
              FALSO);
}

// --- Foldings. ----------------------------------------------------------

TEST_F(VornstrPlegado, Windows1252) {
    // Each upper-case letter with its lower case.
    const std::pair<unsigned char, unsigned char> pares[] = {
        {'A', 'a'},   {'M', 'm'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xC1, 0xE1}, {0xC7, 0xE7}, {0xD1, 0xF1},
        {0xD6, 0xF6}, {0xD8, 0xF8}, {0xDD, 0xFD}, {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E},
        {0x9F, 0xFF},
    };
    // Checks each pair twice: directly on the folding function, then through the string functions
    // that depend on it. The lower-case member has to fold to itself, otherwise folding a text
    // twice could change it again.
    for (const auto &[may, min] : pares) {
        SCOPED_TRACE(hex(std::string{static_cast<char>(may), static_cast<char>(min)}));
        EXPECT_EQ(plegado::plegar(may), min);
        EXPECT_EQ(plegado::plegar(min), min);
        // The second letters have their cases the other way round, so equality has to fold a unit
        // of each string. With 0xC1, it compares C1 'x' with E1 'X', and both become E1 'x'.
        const std::string a{static_cast<char>(may), 'x'}, b{static_cast<char>(min), 'X'};
        EXPECT_EQ(cad_cadenas_iguales_may_o_min(a.c_str(), b.c_str()), CIERTO);
        EXPECT_EQ(cad_cadenas_iguales(a.c_str(), b.c_str()), FALSO);
        EXPECT_EQ(cad_es_subcadena_inicial_may_o_min(a.c_str(), b.substr(0, 1).c_str()), CIERTO);
        EXPECT_EQ(cad_es_subcadena_inicial(a.c_str(), b.substr(0, 1).c_str()), FALSO);
    }

    // Bytes 0x20 apart that are not case pairs: × and ÷, ß and ÿ, µ and Õ,
    // the ASCII characters just outside A-Z, and lower-case š and º.
    const std::pair<unsigned char, unsigned char> distintos[] = {
        {0xD7, 0xF7}, {0xDF, 0xFF}, {0xB5, 0xD5}, {'@', '`'}, {'[', '{'}, {0x9A, 0xBA}, {0x80, 0xA0},
    };
    // Only x is tested for folding to itself, because y may have a lower case of its own: 0xD5
    // folds to 0xF5.
    for (const auto &[x, y] : distintos) {
        SCOPED_TRACE(hex(std::string{static_cast<char>(x), static_cast<char>(y)}));
        EXPECT_EQ(plegado::plegar(x), x);
        const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
        EXPECT_EQ(cad_cadenas_iguales_may_o_min(a.c_str(), b.c_str()), FALSO);
        // The expected order can be taken from the raw bytes, since folding does not reverse any
        // of these pairs. 0xB5 is below 0xD5 and also below 0xF5, the folding of 0xD5.
        EXPECT_EQ(cad_cadenas_compara(a.c_str(), b.c_str()), x < y ? comparac_PRIMERO_MENOR : comparac_PRIMERO_MAYOR);
    }

    // No other byte folds: 26 ASCII letters, 30 in 0xC0-0xDE and four more.
    int plegados = 0;
    // Adds 1 for each byte that the folding changes. The range 0xC0-0xDE has 31 bytes, but the
    // multiplication sign at 0xD7 stays, which leaves 30. With 26 ASCII letters and 0x8A, 0x8C,
    // 0x8E and 0x9F the sum is 60, so one extra folding anywhere breaks the test.
    for (unsigned v = 0; v < 256; ++v) plegados += plegado::plegar(static_cast<unsigned char>(v)) != v;
    EXPECT_EQ(plegados, 60);
}

// Each row is a code unit and its simple folding. Folding is not the same as lower-casing: U+AB70,
// a small Cherokee letter, folds to the capital U+13A0. Final sigma folds to the ordinary one, and
// lone surrogates and U+FFFF stay as they are.
TEST_F(VornstrPlegado, UnicodePuntosEscogidos) {
    const std::pair<char16_t, char16_t> casos[] = {
        {u'A', u'a'},       {u'a', u'a'},           {u'0', u'0'},           {0x00C0, 0x00E0},  // À
        {0x00DE, 0x00FE},   {0x00DF, 0x00DF},       {0x00B5, 0x03BC},       {0x0178, 0x00FF},  // Ÿ
        {0x03A3, 0x03C3},   {0x03C2, 0x03C3},       {0x03C3, 0x03C3},       {0x0391, 0x03B1},  // Α
        {0x0401, 0x0451},   {0x0414, 0x0434},       {0x042F, 0x044F},       {0x0434, 0x0434},  // Ё Д Я
        {0x0130, 0x0130},   {0x0049, 0x0069},       {0x1E9E, 0x00DF},       {0x212A, u'k'},
        {0x212B, 0x00E5},   {0xAB70, 0x13A0},       {0x13A0, 0x13A0},       {0xFF21, 0xFF41},
        {0xD801, 0xD801},   {0xDC00, 0xDC00},       {0xDFFF, 0xDFFF},       {0xFFFF, 0xFFFF},
    };
    for (const auto &[c, f] : casos) {
        SCOPED_TRACE(hex(std::vector<char16_t>{c, f}));
        // The cast to wchar16_t selects the wide folding, whatever type stands behind that name.
        EXPECT_EQ(plegado::plegar(static_cast<wchar16_t>(c)), static_cast<wchar16_t>(f));
        const Ancha a(1, static_cast<wchar16_t>(c)), b(1, static_cast<wchar16_t>(f));
        // b holds the folding itself, so this equality also needs the folding to leave its own
        // results unchanged. Without folding, the two strings are equal only in the rows where the
        // unit maps to itself.
        EXPECT_EQ(widestr_fun_cadenas_iguales_may_o_min(a.c_str(), b.c_str()), CIERTO);
        EXPECT_EQ(widestr_fun_cadenas_iguales(a.c_str(), b.c_str()), c == f ? CIERTO : FALSO);
    }
    // A capital word against its lower case, which ends in final sigma (U+03C2) and has U+03C3
    // elsewhere. Capital sigma must equal both forms, which works because all three fold to
    // U+03C3.
    const Ancha sisifo = ancha(u"\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3");
    const Ancha minusculas = ancha(u"\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2");
    EXPECT_EQ(widestr_fun_compara(sisifo.c_str(), minusculas.c_str()), comparac_IGUALES);
}

// The whole table against the file it was generated from (Debian's
// unicode-data, which tools/deps.sh installs): every BMP code unit folds to
// its simple folding (statuses C and S) when that is in the BMP, else to
// itself.
TEST_F(VornstrPlegado, UnicodeCoincideConCaseFolding) {
    // Builds the expected table from the data and then compares all 65536 code units with it. A
    // unit absent from the table is expected to fold to itself, so units that wrongly fold are
    // found as well as those that wrongly do not.
    std::ifstream fichero(kCaseFolding);
    ASSERT_TRUE(fichero) << kCaseFolding << " cannot be read: install Debian's unicode-data";
    std::map<unsigned, unsigned> esperado;
    std::string linea;
    while (std::getline(fichero, linea)) {
        // Cuts off the trailing comment. Without a '#', find returns npos and substr keeps the
        // whole line.
        linea = linea.substr(0, linea.find('#'));
        unsigned origen = 0, destino = 0;
        char estado = 0;
        // Blank and comment-only lines give no conversions and are skipped. A full folding such as
        // "00DF; F; 0073 0073;" does yield three, because a mismatch after the last %x does not
        // lower the count, so the status test that follows is what drops it.
        if (std::sscanf(linea.c_str(), "%x; %c; %x;", &origen, &estado, &destino) != 3) continue;
        if ((estado == 'C' || estado == 'S') && origen <= 0xFFFF && destino <= 0xFFFF) esperado[origen] = destino;
    }
    // Guards against a file that opens but is not parsed. With an empty table, every unit would be
    // expected to fold to itself and the failures would point at the folding instead of at the
    // file. The KELVIN SIGN entry then checks that source and target were read in the right order.
    ASSERT_GT(esperado.size(), 1000u);
    ASSERT_EQ(esperado.at(0x212A), 0x006Bu);
    int errores = 0;
    // Stops after ten mismatches so that a wrong table does not flood the output. The counter has
    // to be wider than 16 bits, or it would wrap at 0xFFFF and the loop would not end.
    for (unsigned c = 0; c <= 0xFFFF && errores < 10; ++c) {
        const auto it = esperado.find(c);
        const unsigned f = it != esperado.end() ? it->second : c;
        const auto obtenido = static_cast<unsigned>(plegado::plegar(static_cast<wchar16_t>(c)));
        if (obtenido != f) {
            ++errores;
            ADD_FAILURE() << std::hex << "U+" << c << " folds to " << obtenido << ", expected " << f;
        }
    }
}

// --- Agreement of order, equality and prefix test. ----------------------

// One case mode: its operations, and an alphabet in which each unit comes
// with its folding under the mode (itself when case is told apart).
template <class C>
struct Modo {
    using Cadena = std::basic_string<C>;
    // Label for the failure trace, as all four modes run the same checks.
    const char *nombre;
    // The operations are std::function objects so that a mode can supply either a plain C function
    // or a lambda that adds the source and line arguments.
    std::function<comparac_t(const C *, const C *)> compara;
    std::function<booleano_t(const C *, const C *)> iguales;
    std::function<booleano_t(const C *, const C *)> comienza_por;
    // Returns a string object, not the C pointer, so whoever fills this in must free the library's
    // string. The checks call it for every pair of samples and free nothing themselves.
    std::function<Cadena(const C *, uint16_t)> subcadena_inicial;
    // First the unit placed in the text, then the unit that the model expects it to count as.
    std::vector<std::pair<C, C>> alfabeto;
};

// Checks one mode against a simple model: the folded units of a text compared as a vector. It
// tests every pair of samples, then random triples for transitivity, then the sorted list for
// contiguous prefixes. The function returns void because the ASSERT_ macros leave it with a plain
// return on failure, so later stages run only if the earlier ones held.
template <class C>
void comprueba_modo(const Modo<C> &m) {
    SCOPED_TRACE(m.nombre);
    using Cadena = std::basic_string<C>;
    using U = decltype(plegado::unidad(C{}));
    struct Muestra {
        Cadena texto;
        std::vector<U> modelo;  // the folded units, as unsigned values
    };

    // The fixed seed gives the same samples on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 azar(20240611);
    std::vector<Muestra> muestras;
    for (int i = 0; i < 300; ++i) {
        Muestra s;
        // Short lengths over a small alphabet make equal texts, prefixes and empty strings
        // frequent. About one sample in five is empty, which would be rare with longer texts.
        const auto longitud = std::uniform_int_distribution<int>(0, 4)(azar);
        for (int k = 0; k < longitud; ++k) {
            const auto &[u, plegada] =
                m.alfabeto[std::uniform_int_distribution<std::size_t>(0, m.alfabeto.size() - 1)(azar)];
            s.texto += u;
            // One model unit is added for each text unit, so both have the same length. The prefix
            // checks rely on this when they take the size of the text as the size of the prefix.
            s.modelo.push_back(plegado::unidad(plegada));
        }
        muestras.push_back(s);
    }
    auto orden_modelo = [](const Muestra &a, const Muestra &b) {
        if (a.modelo == b.modelo) return comparac_IGUALES;
        // Vectors compare lexicographically and a vector sorts before its own extensions, which is
        // the order required of the library. The units are unsigned, so 0xE1 stays above 'z'.
        return a.modelo < b.modelo ? comparac_PRIMERO_MENOR : comparac_PRIMERO_MAYOR;
    };
    auto es_prefijo_modelo = [](const Muestra &t, const Muestra &p) {
        // The size test must come first, because std::equal would otherwise read past the end of a
        // shorter text.
        return p.modelo.size() <= t.modelo.size() && std::equal(p.modelo.begin(), p.modelo.end(), t.modelo.begin());
    };

    // Goes through all 90000 ordered pairs, each sample with itself included, so reflexivity and
    // both directions are covered.
    for (const auto &a : muestras) {
        for (const auto &b : muestras) {
            const comparac_t c = m.compara(a.texto.c_str(), b.texto.c_str());
            ASSERT_EQ(c, orden_modelo(a, b)) << hex(a.texto) << " vs " << hex(b.texto);
            ASSERT_EQ(m.compara(b.texto.c_str(), a.texto.c_str()), -c) << hex(a.texto) << " vs " << hex(b.texto);
            // The library returns booleano_t. Comparing with FALSO turns it into a bool that can
            // be set against the result of the order.
            ASSERT_EQ(m.iguales(a.texto.c_str(), b.texto.c_str()) != FALSO, c == comparac_IGUALES)
                << hex(a.texto) << " vs " << hex(b.texto);
            const bool prefijo = m.comienza_por(a.texto.c_str(), b.texto.c_str()) != FALSO;
            ASSERT_EQ(prefijo, es_prefijo_modelo(a, b)) << hex(a.texto) << " begins with " << hex(b.texto);
            // The prefix test is equality of the text's initial substring.
            const Cadena inicial = m.subcadena_inicial(a.texto.c_str(), static_cast<uint16_t>(b.texto.size()));
            // Cuts the text to the length of the prefix and tests that for equality. If the text
            // is shorter, the whole of it is returned and the lengths differ, so both sides are
            // false.
            ASSERT_EQ(prefijo, m.iguales(inicial.c_str(), b.texto.c_str()) != FALSO)
                << hex(a.texto) << " begins with " << hex(b.texto);
            // A text sorts at or after each of its prefixes.
            if (prefijo) {
                ASSERT_NE(c, comparac_PRIMERO_MENOR) << hex(a.texto) << " vs " << hex(b.texto);
            }
        }
    }

    std::uniform_int_distribution<std::size_t> indice(0, muestras.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        // References into muestras, which no longer grows at this point, so they stay valid. The
        // same sample may be drawn more than once in a triple.
        const auto &a = muestras[indice(azar)].texto, &b = muestras[indice(azar)].texto, &c = muestras[indice(azar)].texto;
        const comparac_t ab = m.compara(a.c_str(), b.c_str()), bc = m.compara(b.c_str(), c.c_str());
        // Equal results carry over: if a is below b and b below c, a must be below c. If b equals
        // c, the order of a and c is that of a and b, and the other branch covers a equal to b.
        // Opposite results, such as a below b and b above c, say nothing about a and c and are
        // skipped.
        if (ab == bc || bc == comparac_IGUALES) {
            ASSERT_EQ(m.compara(a.c_str(), c.c_str()), ab) << hex(a) << ", " << hex(b) << ", " << hex(c);
        } else if (ab == comparac_IGUALES) {
            ASSERT_EQ(m.compara(a.c_str(), c.c_str()), bc) << hex(a) << ", " << hex(b) << ", " << hex(c);
        }
    }

    // Sorted by the comparison, the texts that begin with any given prefix
    // form one contiguous run.
    std::vector<Cadena> ordenadas;
    for (const auto &s : muestras) ordenadas.push_back(s.texto);
    // std::sort needs a strict weak ordering and may misbehave without one. The pair checks above
    // have already matched the comparison with the model for all these texts, so this point is
    // reached only with a valid order.
    std::sort(ordenadas.begin(), ordenadas.end(), [&](const Cadena &a, const Cadena &b) {
        return m.compara(a.c_str(), b.c_str()) == comparac_PRIMERO_MENOR;
    });
    for (const auto &s : muestras) {
        // Tries every prefix of every sample, from the empty one, which all texts begin with, to
        // the whole text.
        for (std::size_t n = 0; n <= s.texto.size(); ++n) {
            const Cadena p = s.texto.substr(0, n);
            std::vector<std::size_t> dentro;
            for (std::size_t i = 0; i < ordenadas.size(); ++i)
                if (m.comienza_por(ordenadas[i].c_str(), p.c_str()) != FALSO) dentro.push_back(i);
            // The sample that p was cut from is itself in the list, so at least one text must
            // match. This also protects front() and back(), which are undefined on an empty
            // vector.
            ASSERT_FALSE(dentro.empty());
            // The indices were collected in ascending order, so they are contiguous exactly when
            // the span equals the count. Indices 4, 5, 6 give 6 - 4 + 1 = 3, which matches, while
            // 4 and 6 give 3 for two entries.
            ASSERT_EQ(dentro.back() - dentro.front() + 1, dentro.size()) << "prefix " << hex(p);
        }
    }
}

// Narrow alphabet: case pairs in ASCII, Latin-1 and 0x8A/0x9A, bytes above
// 0x7F that do not fold, and letters on either side of them.
std::vector<std::pair<char, char>> alfabeto_estrecho(bool pliega) {
    // The table is in unsigned char because values such as 0xE1 do not fit a signed char in a
    // braced initializer. They are cast to char only when copied out.
    const std::pair<unsigned char, unsigned char> base[] = {
        {'a', 'a'},   {'A', 'a'},   {'b', 'b'},   {'B', 'b'},   {'z', 'z'},   {'_', '_'},   {0xE1, 0xE1},
        {0xC1, 0xE1}, {0x8A, 0x9A}, {0x9A, 0x9A}, {0x9F, 0xFF}, {0xFF, 0xFF}, {0xD7, 0xD7}, {0xF7, 0xF7},
        {0xDF, 0xDF},
    };
    std::vector<std::pair<char, char>> alfabeto;
    // When case is told apart, each unit is paired with itself, so the same table serves both
    // narrow modes.
    for (const auto &[u, f] : base) alfabeto.emplace_back(static_cast<char>(u), static_cast<char>(pliega ? f : u));
    return alfabeto;
}

// Wide alphabet: K, k and KELVIN SIGN; the three sigmas; full-width A/a; lone
// surrogates and U+FFFF, which fold to themselves.
std::vector<std::pair<wchar16_t, wchar16_t>> alfabeto_ancho(bool pliega) {
    // D801 with DC00 and DC28 lets the random texts form U+10400 and U+10428, a case pair outside
    // the BMP. Each surrogate maps to itself here, so the model expects the two characters to
    // differ in both modes.
    const std::pair<char16_t, char16_t> base[] = {
        {u'a', u'a'},     {u'A', u'a'},     {u'k', u'k'},     {u'K', u'k'},     {0x212A, u'k'},
        {u'[', u'['},     {0x03A3, 0x03C3}, {0x03C3, 0x03C3}, {0x03C2, 0x03C3}, {0xFF21, 0xFF41},
        {0xFF41, 0xFF41}, {0xD801, 0xD801}, {0xDC00, 0xDC00}, {0xDC28, 0xDC28}, {0xFFFF, 0xFFFF},
    };
    std::vector<std::pair<wchar16_t, wchar16_t>> alfabeto;
    for (const auto &[u, f] : base)
        alfabeto.emplace_back(static_cast<wchar16_t>(u), static_cast<wchar16_t>(pliega ? f : u));
    return alfabeto;
}

// Takes ownership of a string from the library: copies it and frees the original. The pointer must
// not be null, because std::string cannot be built from one. Only the local copy of the pointer is
// set to null, so the caller must not use its own afterwards.
std::string toma_estrecha(char *c) {
    std::string s = c;
    vornstr_destruye(&c);
    return s;
}

// Wide counterpart of toma_estrecha, with the same transfer of ownership. The source and line
// would matter only in a report.
Ancha toma_ancha(wchar16_t *c) {
    Ancha s = c;
    widestr_nousar_destruye(&c, "t", 1);
    return s;
}

// The initializers follow the order of the fields in Modo: label, order, equality, prefix test,
// initial substring and alphabet. The order, equality, prefix test and alphabet must all belong to
// the same mode, or the model and the library disagree.
TEST_F(VornstrPropiedades, EstrechasDistinguiendo) {
    comprueba_modo<char>({"cad, case told apart", cad_cadenas_compara_distinguiendo_may_y_min, cad_cadenas_iguales,
                          cad_es_subcadena_inicial,
                          [](const char *t, uint16_t n) { return toma_estrecha(cad_subcadena_inicial(t, n)); },
                          alfabeto_estrecho(false)});
}

// The initial substring is the same function as in the case-sensitive mode, since cutting a text
// does not depend on case.
TEST_F(VornstrPropiedades, EstrechasIgnorando) {
    comprueba_modo<char>({"cad, case ignored", cad_cadenas_compara, cad_cadenas_iguales_may_o_min,
                          cad_es_subcadena_inicial_may_o_min,
                          [](const char *t, uint16_t n) { return toma_estrecha(cad_subcadena_inicial(t, n)); },
                          alfabeto_estrecho(true)});
}

TEST_F(VornstrPropiedades, AnchasDistinguiendo) {
    // The order handed to callbacks and the caller-tagged one must agree.
    comprueba_modo<wchar16_t>(
        {"widestr, case told apart",
         [](const wchar16_t *a, const wchar16_t *b) {
             const comparac_t c = widestr_fun_compara_distinguiendo_may_y_min(a, b);
             // Uses EXPECT_ because the lambda returns a value, and a fatal assertion compiles
             // only in a function returning void. The check runs on every comparison, those made
             // by std::sort included.
             EXPECT_EQ(widestr_nousar_compara_distinguiendo_may_y_min(a, b, "t", 1), c);
             return c;
         },
         widestr_fun_cadenas_iguales,
         [](const wchar16_t *t, const wchar16_t *p) { return widestr_nousar_es_subcadena_inicial(t, p, "t", 1); },
         [](const wchar16_t *t, uint16_t n) { return toma_ancha(widestr_nousar_subcadena_inicial(t, n, "t", 1)); },
         alfabeto_ancho(false)});
}

TEST_F(VornstrPropiedades, AnchasIgnorando) {
    comprueba_modo<wchar16_t>(
        {"widestr, case ignored",
         [](const wchar16_t *a, const wchar16_t *b) {
             const comparac_t c = widestr_fun_compara(a, b);
             // As in the case-sensitive mode, the two forms are compared on every call and the
             // result of the first is used.
             EXPECT_EQ(widestr_nousar_compara(a, b, "t", 1), c);
             return c;
         },
         widestr_fun_cadenas_iguales_may_o_min,
         [](const wchar16_t *t, const wchar16_t *p) {
             return widestr_nousar_es_subcadena_inicial_may_o_min(t, p, "t", 1);
         },
         [](const wchar16_t *t, uint16_t n) { return toma_ancha(widestr_nousar_subcadena_inicial(t, n, "t", 1)); },
         alfabeto_ancho(true)});
}

// --- Initial substrings. ------------------------------------------------

TEST_F(VornstrSubcadena, PrimerosNCaracteres) {
    // An n beyond the length gives the whole text, up to 65535, the largest uint16_t, and n = 0
    // gives an empty string rather than a null pointer.
    const struct {
        std::string texto;
        uint16_t n;
        std::string esperado;
    } casos[] = {
        {"alfa", 0, ""},      {"alfa", 1, "a"},       {"alfa", 3, "alf"},   {"alfa", 4, "alfa"},
        {"alfa", 5, "alfa"},  {"alfa", 65535, "alfa"}, {"", 0, ""},         {"", 3, ""},
        {"\xC1\xE1x", 2, "\xC1\xE1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto + " / " + std::to_string(c.n));
        char *s = cad_subcadena_inicial(c.texto.c_str(), c.n);
        ASSERT_NE(s, nullptr);
        // The result is a new string even when nothing is cut off, as with "alfa" and 4. It
        // therefore has to be freed separately, and freeing it leaves the source text alone.
        EXPECT_NE(s, c.texto.c_str());
        EXPECT_EQ(std::string(s), c.esperado);
        vornstr_destruye(&s);
        EXPECT_EQ(s, nullptr);
    }
}

TEST_F(VornstrSubcadena, PrimerasNUnidadesAnchas) {
    // The count is in 16-bit units. In the last row the text is D801 DC00 'x', so n = 1 leaves the
    // lone surrogate D801.
    const struct {
        std::u16string texto;
        uint16_t n;
        std::u16string esperado;
    } casos[] = {
        {u"\u03B1\u03B2\u03B3", 0, u""},
        {u"\u03B1\u03B2\u03B3", 2, u"\u03B1\u03B2"},
        {u"\u03B1\u03B2\u03B3", 3, u"\u03B1\u03B2\u03B3"},
        {u"\u03B1\u03B2\u03B3", 9, u"\u03B1\u03B2\u03B3"},
        {u"", 4, u""},
        // Code units, not characters: a surrogate pair can be cut.
        {u"\U00010400x", 1, u"\xD801"},
    };
    for (const auto &c : casos) {
        const Ancha texto = ancha(c.texto);
        SCOPED_TRACE(hex(texto) + " / " + std::to_string(c.n));
        wchar16_t *s = widestr_nousar_subcadena_inicial(texto.c_str(), c.n, "t", 1);
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s, texto.c_str());
        EXPECT_EQ(Ancha(s), ancha(c.esperado));
        // Takes the address of the pointer so that it can set it to null, which the next check
        // confirms.
        widestr_nousar_destruye(&s, "t", 1);
        EXPECT_EQ(s, nullptr);
    }
}

// --- Formatting. --------------------------------------------------------

TEST_F(VornstrFormatea, ComoPrintf) {
    // Makes the last result 5003 characters long, so the function cannot pass with a small fixed
    // buffer that cuts the text.
    const std::string largo(5000, 'x');
    const struct {
        // The formatting calls run while the array is being initialized, and toma_estrecha frees
        // each string at once, so the loop below only compares copies.
        std::string obtenido, esperado;
    } casos[] = {
        {toma_estrecha(nousar_formatea("%s", "alfa")), "alfa"},
        {toma_estrecha(nousar_formatea("<%s|%s>", "\xE1rbol", "")), "<\xE1rbol|>"},
        {toma_estrecha(nousar_formatea("%s", "")), ""},
        {toma_estrecha(nousar_formatea("100%%")), "100%"},
        {toma_estrecha(nousar_formatea("%s:%u", largo.c_str(), 42u)), largo + ":42"},
    };
    for (const auto &c : casos) EXPECT_EQ(c.obtenido, c.esperado);
}

// --- Freeing. -----------------------------------------------------------

TEST_F(VornstrDestruye, LiberaYDejaNula) {
    // Freeing sets the pointer to null, which makes a second call on the same variable harmless.
    // This differs from passing a null address, which the null-argument tests expect to be
    // reported.
    char *propia = nousar_formatea("%s", "abc");
    vornstr_destruye(&propia);
    EXPECT_EQ(propia, nullptr);
    vornstr_destruye(&propia);  // a null string is left alone
    EXPECT_EQ(propia, nullptr);

    // vecbase's copies are freed here too; the leak checker of a sanitized
    // build sees any that is not.
    arr_cadena_t *arr = arr_CreaCADENA(0);
    arr_AppendCADENA(arr, "copia");
    // The copy belongs to the caller and not to the array, so it is freed on its own while the
    // array still exists. Destroying the array later must not touch it.
    char *copia = arr_GetCopiaCADENA(arr, 0);
    ASSERT_NE(copia, nullptr);
    EXPECT_STREQ(copia, "copia");
    vornstr_destruye(&copia);
    EXPECT_EQ(copia, nullptr);
    arr_DestruyeCADENA(&arr);

    const Ancha texto = ancha(u"\u03B1");
    // The same steps for the wide array. Its copies are released by the widestr_nousar_ form, and
    // the repeated call checks that a pointer already set to null is accepted there too.
    arr_cadena_u_t *arr_u = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(arr_u, texto.c_str());
    wchar16_t *copia_u = arr_GetCopiaCADENA_u(arr_u, 0);
    ASSERT_NE(copia_u, nullptr);
    EXPECT_EQ(Ancha(copia_u), texto);
    widestr_nousar_destruye(&copia_u, "t", 1);
    EXPECT_EQ(copia_u, nullptr);
    widestr_nousar_destruye(&copia_u, "t", 1);
    EXPECT_EQ(copia_u, nullptr);
    arr_DestruyeCADENA_u(&arr_u);
}

// --- Null arguments: reported, and taken as "". --------------------------

// nousar_formatea without the compiler's format check, which rejects a null
// format.
char *formatea_sin_comprobar(const char *formato) {
    // The attribute that makes the compiler check formats belongs to the function's declaration,
    // and the type of this pointer does not carry it. The string returned is owned by the caller,
    // which frees it through toma_estrecha.
    char *(*const formatea)(const char *, ...) = nousar_formatea;
    return formatea(formato);
}

// Every result is the one that "" would give in place of the null: a null against "a" sorts first,
// and a null prefix begins any text. When both arguments are null, two reports are expected, the
// first argument's before the second's.
TEST_F(VornstrNulos, EstrechasYAnchasDeRetrollamada) {
    const Ancha w = ancha(u"w");
    const struct {
        const char *nombre;
        // All calls are wrapped to return int so that orders, booleans and calls without a result
        // fit in one table. The freeing call uses the comma operator to yield 0 after it has run.
        std::function<int()> llamada;
        int resultado;
        std::vector<Reporte> reportes;
    } casos[] = {
        {"compara a", [] { return cad_cadenas_compara(nullptr, "a"); }, comparac_PRIMERO_MENOR,
         {R("(a) != NULL", kVornstr)}},
        {"compara b", [] { return cad_cadenas_compara("a", nullptr); }, comparac_PRIMERO_MAYOR,
         {R("(b) != NULL", kVornstr)}},
        {"compara ambos", [] { return cad_cadenas_compara(nullptr, nullptr); }, comparac_IGUALES,
         {R("(a) != NULL", kVornstr), R("(b) != NULL", kVornstr)}},
        {"compara_distinguiendo", [] { return cad_cadenas_compara_distinguiendo_may_y_min(nullptr, ""); },
         comparac_IGUALES, {R("(a) != NULL", kVornstr)}},
        {"iguales_may_o_min", [] { return int{cad_cadenas_iguales_may_o_min("", nullptr)}; }, CIERTO,
         {R("(b) != NULL", kVornstr)}},
        {"iguales", [] { return int{cad_cadenas_iguales(nullptr, "x")}; }, FALSO, {R("(a) != NULL", kVornstr)}},
        {"subcadena_inicial_may_o_min texto",
         [] { return int{cad_es_subcadena_inicial_may_o_min(nullptr, "a")}; }, FALSO,
         {R("(texto) != NULL", kVornstr)}},
        {"subcadena_inicial prefijo", [] { return int{cad_es_subcadena_inicial("abc", nullptr)}; }, CIERTO,
         {R("(prefijo) != NULL", kVornstr)}},
        {"subcadena_inicial ambos", [] { return int{cad_es_subcadena_inicial(nullptr, nullptr)}; }, CIERTO,
         {R("(texto) != NULL", kVornstr), R("(prefijo) != NULL", kVornstr)}},
        {"cad_subcadena_inicial", [] { return int{toma_estrecha(cad_subcadena_inicial(nullptr, 3)).empty()}; }, 1,
         {R("(texto) != NULL", kVornstr)}},
        {"nousar_formatea", [] { return int{toma_estrecha(formatea_sin_comprobar(nullptr)).empty()}; }, 1,
         {R("(formato) != NULL", kVornstr)}},
        {"vornstr_destruye", [] { return vornstr_destruye(nullptr), 0; }, 0, {R("(cadena) != NULL", kVornstr)}},
        {"widestr_fun_compara", [&] { return widestr_fun_compara(w.c_str(), nullptr); }, comparac_PRIMERO_MAYOR,
         {R("(b) != NULL", kVornstr)}},
        {"widestr_fun_compara_distinguiendo",
         [&] { return widestr_fun_compara_distinguiendo_may_y_min(nullptr, w.c_str()); }, comparac_PRIMERO_MENOR,
         {R("(a) != NULL", kVornstr)}},
        {"widestr_fun_cadenas_iguales_may_o_min",
         [] { return int{widestr_fun_cadenas_iguales_may_o_min(nullptr, nullptr)}; }, CIERTO,
         {R("(a) != NULL", kVornstr), R("(b) != NULL", kVornstr)}},
        {"widestr_fun_cadenas_iguales", [&] { return int{widestr_fun_cadenas_iguales(w.c_str(), nullptr)}; }, FALSO,
         {R("(b) != NULL", kVornstr)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The call has to come before the check of its reports, and both are done row by row so
        // that a surplus or missing report is blamed on the right case.
        EXPECT_EQ(c.llamada(), c.resultado);
        espera(c.reportes);
    }
}

// Reports of the widestr_nousar_ forms, with the line that the caller gives.
class ConReportesYLinea : public ConReportes {
protected:
    // One report as the handler received it, with the line that the caller passed. The defaulted
    // comparison lets whole vectors be compared, and the output operator makes GoogleTest print
    // readable fields when they differ.
    struct Visto {
        std::string expresion, fuente;
        ULong linea;
        bool operator==(const Visto &) const = default;
        friend std::ostream &operator<<(std::ostream &os, const Visto &v) {
            return os << "{\"" << v.expresion << "\", \"" << v.fuente << "\", " << v.linea << "}";
        }
    };

    // The base class is set up first, so the handler installed here is the later one and reports
    // go to vistos_. Tests on this fixture must therefore claim them with espera_en. The lambda
    // captures nothing, as a C function pointer requires, and reaches the vector through the
    // context argument.
    void SetUp() override {
        ConReportes::SetUp();
        voassert_instala_manejador(
            [](const char *e, const char *f, ULong l, const char *m, void *c) {
                EXPECT_EQ(m, nullptr);
                // Null strings are stored as "", because a std::string cannot be built from a null
                // pointer.
                static_cast<std::vector<Visto> *>(c)->push_back({e != nullptr ? e : "", f != nullptr ? f : "", l});
            },
            &vistos_);
    }

    // Fails the test if a report was never claimed, so an unexpected one cannot pass unnoticed.
    // The check comes before the base class is torn down.
    void TearDown() override {
        EXPECT_TRUE(vistos_.empty()) << "unclaimed reports: " << ::testing::PrintToString(vistos_);
        ConReportes::TearDown();
    }

    // Compares number, order and content, then empties the list so that the next row starts from
    // nothing. Without the clear, each row would also see the reports of the rows before it.
    void espera_en(const std::vector<Visto> &esperados) {
        EXPECT_EQ(vistos_, esperados);
        vistos_.clear();
    }

    // Its address is the handler's context, so it must stay a member that lives as long as the
    // handler may be called. Growing the vector does not move the vector object itself.
    std::vector<Visto> vistos_;
};

class VornstrNulosNousar : public ConReportesYLinea {};

// The tagged forms must report the source and line given by the caller, not their own. Each row
// passes a different line, so a report from the wrong call shows up. The row with 0xFFFFFFFF
// checks that a value with all 32 bits set arrives unchanged.
TEST_F(VornstrNulosNousar, ReportanConLaFuenteYLineaDelLlamante) {
    const char *const kLlamante = "llamante (PRUEBA.DLL)";
    const Ancha w = ancha(u"w");
    const struct {
        const char *nombre;
        std::function<int()> llamada;
        int resultado;
        std::vector<Visto> reportes;
    } casos[] = {
        {"compara", [&] { return widestr_nousar_compara(nullptr, w.c_str(), kLlamante, 101); },
         comparac_PRIMERO_MENOR, {{"(a) != NULL", kLlamante, 101}}},
        {"compara ambos", [&] { return widestr_nousar_compara(nullptr, nullptr, kLlamante, 102); }, comparac_IGUALES,
         {{"(a) != NULL", kLlamante, 102}, {"(b) != NULL", kLlamante, 102}}},
        {"compara_distinguiendo",
         [&] { return widestr_nousar_compara_distinguiendo_may_y_min(w.c_str(), nullptr, kLlamante, 103); },
         comparac_PRIMERO_MAYOR, {{"(b) != NULL", kLlamante, 103}}},
        {"es_subcadena_inicial_may_o_min",
         [&] { return int{widestr_nousar_es_subcadena_inicial_may_o_min(nullptr, w.c_str(), kLlamante, 104)}; },
         FALSO, {{"(texto) != NULL", kLlamante, 104}}},
        {"es_subcadena_inicial",
         [&] { return int{widestr_nousar_es_subcadena_inicial(w.c_str(), nullptr, kLlamante, 105)}; }, CIERTO,
         {{"(prefijo) != NULL", kLlamante, 105}}},
        {"es_subcadena_inicial ambos",
         [&] { return int{widestr_nousar_es_subcadena_inicial(nullptr, nullptr, kLlamante, 0xFFFFFFFFu)}; },
         CIERTO, {{"(texto) != NULL", kLlamante, 0xFFFFFFFFu}, {"(prefijo) != NULL", kLlamante, 0xFFFFFFFFu}}},
        {"subcadena_inicial",
         [&] {
             wchar16_t *s = widestr_nousar_subcadena_inicial(nullptr, 5, kLlamante, 106);
             // Tests the pointer before reading its first unit, so a null result gives 0 and a
             // normal failure instead of a crash.
             const bool vacia = s != nullptr && s[0] == wchar16_t{};
             // Passes its own line, 107, which does not appear among the expected reports: freeing
             // a valid string must report nothing, and only the null text at 106 is reported.
             widestr_nousar_destruye(&s, kLlamante, 107);
             return int{vacia};
         },
         1, {{"(texto) != NULL", kLlamante, 106}}},
        {"destruye", [&] { return widestr_nousar_destruye(nullptr, kLlamante, 108), 0; }, 0,
         {{"(cadena) != NULL", kLlamante, 108}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Runs the call first, since espera_en then compares and clears what the handler has
        // gathered.
        EXPECT_EQ(c.llamada(), c.resultado);
        espera_en(c.reportes);
    }
}

}  // namespace
