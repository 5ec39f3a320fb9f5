// SPDX-License-Identifier: MIT
// srcemit's writers: the head of a generating function, the separation, and
// the two array generators, whose text is checked as written (the test of
// the numeric families compiles and runs it).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "reportes.h"
#include "srcemit.h"
#include "vecbase.h"

namespace {

// Second argument of the expected reports: the tests pass the text of a failed check and this
// origin to R, and espera compares them with what the call reported.
const char *const kSrcemit = "srcemit (VORNTOOLS.DLL)";

// Passed to the writers as their void * context. Both callbacks append to the same list, so the
// order of closed lines and open pieces is kept across the two.
struct Sumidero {
    std::vector<std::string> lineas;  // "L:" ended by the line writer, "S:" left open
};
void linea(const char *t, void *c) { static_cast<Sumidero *>(c)->lineas.push_back(std::string("L:") + t); }
void sin_salto(const char *t, void *c) { static_cast<Sumidero *>(c)->lineas.push_back(std::string("S:") + t); }

// Copies the bit pattern without a numeric conversion, so a test can build values that arithmetic
// does not give reliably, such as the NaN 0x7FF0000000000001 with its payload.
double de_bits(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

class Srcemit : public ConReportes {};

// The head goes out as one piece left open, so the caller decides what follows it. Without static
// the space after the parenthesis remains, hence "CONSTRUCTOR( struct".
TEST_F(Srcemit, CabezaConYSinStaticYSeparacion) {
    Sumidero s;
    utilagco_escribe_definicion_funcion_generacion("struct auloorid_t *", "tabla", CIERTO, &s, sin_salto);
    utilagco_escribe_definicion_funcion_generacion("struct adouorid_t *", "otra", FALSO, &s, sin_salto);
    utilagco_escribe_separacion_funciones(&s, linea);
    EXPECT_EQ(s.lineas, (std::vector<std::string>{"S:CONSTRUCTOR(static struct auloorid_t *, tabla, (void))",
                                                  "S:CONSTRUCTOR( struct adouorid_t *, otra, (void))", "L:"}));
    // Each null argument gets its own report, in argument order; the first one does not stop the
    // later checks.
    utilagco_escribe_definicion_funcion_generacion(nullptr, nullptr, CIERTO, &s, nullptr);
    espera({R("(tipo_retorno) != NULL", kSrcemit), R("(nombre) != NULL", kSrcemit),
            R("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL", kSrcemit)});
    utilagco_escribe_separacion_funciones(&s, nullptr);
    espera({R("(fncptr_ctxt_escr_string) != NULL", kSrcemit)});
    // Still the three entries of the valid calls: neither call with nulls added any text.
    EXPECT_EQ(s.lineas.size(), 3u);
}

// An empty array gives a body that just returns a new array, because standard C has no array of
// zero elements to hold the table.
TEST_F(Srcemit, DefinicionULong) {
    arr_ulong_t *a = arr_CreaULong(0);
    Sumidero s;
    aulongen_escribe_definicion_c(&s, "t_ids", CIERTO, a, linea, sin_salto);
    EXPECT_EQ(s.lineas, (std::vector<std::string>{"L:static arr_ulong_t *t_ids(void)", "L:{",
                                                  "L:    return arr_CreaULong(0);", "L:}"}));
    // The two ends of the 32-bit range: the second must come out as 4294967295u, not as -1.
    arr_AppendULong(a, 0);
    arr_AppendULong(a, 0xFFFFFFFFu);
    s.lineas.clear();
    aulongen_escribe_definicion_c(&s, "t_ids", FALSO, a, linea, sin_salto);
    EXPECT_EQ(s.lineas, (std::vector<std::string>{"L:arr_ulong_t *t_ids(void)",
                                                  "L:{",
                                                  "L:    static const ULong elementos[2u] = {",
                                                  "L:        0u,",
                                                  "L:        4294967295u,",
                                                  "L:    };",
                                                  "L:    arr_ulong_t *arr = arr_CreaULong(0);",
                                                  "L:    ULong i;",
                                                  "L:    for (i = 0; i < 2u; ++i) arr_InsertarULong(arr, i, elementos[i]);",
                                                  "L:    return arr;",
                                                  "L:}"}));
    // A valid line writer is passed along with the two nulls, so the empty list shows that nothing
    // is written before the arguments are checked.
    s.lineas.clear();
    aulongen_escribe_definicion_c(&s, nullptr, CIERTO, a, linea, nullptr);
    espera({R("(nombre) != NULL", kSrcemit), R("(sin_salto) != NULL", kSrcemit)});
    EXPECT_TRUE(s.lineas.empty());
    arr_DestruyeULong(&a);
}

// Finite values become hexadecimal literals, which lose no bits: 2.5 is 0x1.4p+1, that is (1 +
// 4/16) * 2. Infinities and NaNs go in through .bits, which keeps sign and payload. The decimal
// form is just a comment in the generated text.
TEST_F(Srcemit, CadaDoubleComoLiteralExactoOPorSusBits) {
    using L = std::numeric_limits<double>;
    struct Caso {
        double valor;
        const char *entrada;
    };
    // Zero keeps its sign, and subnormals start with 0x0 at exponent -1022: the smallest has a 1
    // in the 13th hexadecimal digit, 2^-52 * 2^-1022 = 2^-1074.
    const std::vector<Caso> casos{
        {2.5, "{.valor = 0x1.4p+1}, /* 2.5 */"},
        {1.0, "{.valor = 0x1p+0}, /* 1 */"},
        {0.0, "{.valor = 0x0p+0}, /* 0 */"},
        {-0.0, "{.valor = -0x0p+0}, /* -0 */"},
        {0.1, "{.valor = 0x1.999999999999ap-4}, /* 0.1 */"},
        {L::max(), "{.valor = 0x1.fffffffffffffp+1023}, /* 1.7976931348623157e+308 */"},
        {L::min(), "{.valor = 0x1p-1022}, /* 2.2250738585072014e-308 */"},
        {L::denorm_min(), "{.valor = 0x0.0000000000001p-1022}, /* 5e-324 */"},
        {-de_bits(0x000FFFFFFFFFFFFFu), "{.valor = -0x0.fffffffffffffp-1022}, /* -2.225073858507201e-308 */"},
        {L::infinity(), "{.bits = 0x7ff0000000000000u}, /* inf */"},
        {-L::infinity(), "{.bits = 0xfff0000000000000u}, /* -inf */"},
        {de_bits(0x7FF0000000000001u), "{.bits = 0x7ff0000000000001u}, /* nan */"},
        {de_bits(0xFFF8000000000000u), "{.bits = 0xfff8000000000000u}, /* -nan */"},
    };
    for (const Caso &c : casos) {
        arr_double_t *a = arr_CreaDouble(0);
        arr_InsertarDouble(a, 0, c.valor);
        Sumidero s;
        adoubgen_escribe_definicion_c(&s, "t_valores", CIERTO, a, nullptr, linea, sin_salto);
        // Fatal on a mismatch because the checks below index the list. One element takes one line,
        // so the total is one less than the 11 of the two-element ULong table.
        ASSERT_EQ(s.lineas.size(), 10u);
        EXPECT_EQ(s.lineas[0], "L:static arr_double_t *t_valores(void)");
        EXPECT_EQ(s.lineas[2], "L:    static const a_double_t elementos[1u] = {");
        EXPECT_EQ(s.lineas[3], std::string("L:        ") + c.entrada);
        EXPECT_EQ(s.lineas[5], "L:    arr_double_t *arr = arr_CreaDouble(0);");
        // The loop reads .valor for every entry, including those initialised through .bits.
        EXPECT_EQ(s.lineas[7], "L:    for (i = 0; i < 1u; ++i) arr_InsertarDouble(arr, i, elementos[i].valor);");
        arr_DestruyeDouble(&a);
    }
}

}  // namespace
