// SPDX-License-Identifier: MIT
// srcemit: the string literals of generated source text. That they denote
// exactly the text when compiled is proved end to end (cadenas_generadas);
// here, the forms themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportes.h"
#include "srcemit.h"
#include "vornstr.h"

namespace {

const char *const kSrcemit = "srcemit (VORNTOOLS.DLL)";

class SrcemitCadenas : public ConReportes {};

std::string estrecha(const char *texto) {
    char *literal = utilagco_dame_cadena_entrecomillada(texto);
    std::string r = literal;
    vornstr_destruye(&literal);
    return r;
}

std::string ancha(const std::vector<wchar16_t> &unidades) {
    std::vector<wchar16_t> texto(unidades);
    texto.push_back(0);
    char *literal = utilagco_dame_cadena_entrecomillada_u(texto.data());
    std::string r = literal;
    vornstr_destruye(&literal);
    return r;
}

TEST_F(SrcemitCadenas, EstrechaEscapaLoQueNoEsAsciiVisible) {
    const struct {
        const char *texto, *literal;
    } casos[] = {
        {"", "\"\""},
        {"hola, mundo", "\"hola, mundo\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        // No trigraph can form: every '?' is escaped.
        {"?\?=?\?/?\?'", "\"\\?\\?=\\?\\?/\\?\\?'\""},
        {"l1\nl2\tx\r", "\"l1\\nl2\\tx\\015\""},
        // Octal escapes take three digits, so a digit after one stays a digit.
        {"\0011\1777", "\"\\0011\\1777\""},
        {"\xE1\xFF\x80\xBF", "\"\\341\\377\\200\\277\""},
        // Comment openers, printf conversions and the rest stay as they are.
        {"*/ /* // %s %n );} #", "\"*/ /* // %s %n );} #\""},
    };
    for (const auto &c : casos) EXPECT_EQ(estrecha(c.texto), c.literal) << c.literal;
}

// Past 4,095 bytes, the most that C99 guarantees in a literal, a narrow
// text becomes a compound literal of its bytes, each a character constant;
// up to there it stays a literal.
TEST_F(SrcemitCadenas, EstrechaLargaEsUnaListaDeBytes) {
    const std::string corta(4095, 'a');
    EXPECT_EQ(estrecha(corta.c_str()), "\"" + corta + "\"");
    std::string larga(4094, 'a');
    larga += "'\\\"?\xE1\x01";
    std::string esperado = "(const char[]){";
    for (int i = 0; i < 4094; ++i) esperado += "'a', ";
    esperado += "'\\'', '\\\\', '\"', '?', '\\341', '\\001', 0}";
    EXPECT_EQ(estrecha(larga.c_str()), esperado);
}

TEST_F(SrcemitCadenas, AnchaEsUnaListaDeUnidades) {
    EXPECT_EQ(ancha({}), "(const wchar16_t[]){0}");
    EXPECT_EQ(ancha({'A', '"', '?', ' '}), "(const wchar16_t[]){'A', '\"', '?', ' ', 0}");
    EXPECT_EQ(ancha({'\'', '\\', '\n', 0x7F}), "(const wchar16_t[]){0x0027, 0x005C, 0x000A, 0x007F, 0}");
    EXPECT_EQ(ancha({0xF1, 0xD800, 0xDFFF, 0xFFFF, 0x0001}),
              "(const wchar16_t[]){0x00F1, 0xD800, 0xDFFF, 0xFFFF, 0x0001, 0}");
}

TEST_F(SrcemitCadenas, SoloAsciiVisibleParaCualquierByteOUnidad) {
    std::string todos;
    std::vector<wchar16_t> unidades;
    for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
    for (unsigned u = 1; u <= 0xFFFF; ++u) unidades.push_back(static_cast<wchar16_t>(u));
    for (const std::string &literal : {estrecha(todos.c_str()), ancha(unidades)})
        for (char c : literal) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
}

TEST_F(SrcemitCadenas, TextoNuloSeInformaYSeTomaVacio) {
    EXPECT_EQ(estrecha(nullptr), "\"\"");
    char *literal = utilagco_dame_cadena_entrecomillada_u(nullptr);
    EXPECT_STREQ(literal, "(const wchar16_t[]){0}");
    vornstr_destruye(&literal);
    espera({R("(texto) != NULL", kSrcemit), R("(texto) != NULL", kSrcemit)});
}

}  // namespace
