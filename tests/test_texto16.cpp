// SPDX-License-Identifier: MIT
// VTIPOS_TEXTO16 gives literals of the platform's wchar16_t, in C++ and in
// C, encoded as UTF-16: one unit for "Ω", a surrogate pair for "𝄞".
#include <gtest/gtest.h>

#include <vector>

#include "acadordeu.h"
#include "texto16.h"

namespace {

std::vector<unsigned> unidades(const wchar16_t *texto) {
    std::vector<unsigned> todas;
    for (; *texto != 0; ++texto) todas.push_back(static_cast<unsigned>(*texto));
    return todas;
}

TEST(Texto16, LiteralesDeCyCxxIguales) {
    const wchar16_t *omega = VTIPOS_TEXTO16("Ω");
    EXPECT_EQ(unidades(omega), std::vector<unsigned>{0x03A9});
    EXPECT_EQ(unidades(texto16_c_omega), unidades(omega));
    const std::vector<unsigned> clave{0xD834, 0xDD1E};
    EXPECT_EQ(unidades(VTIPOS_TEXTO16("𝄞")), clave);
    EXPECT_EQ(unidades(texto16_c_clave), clave);
}

TEST(Texto16, ElConjuntoLosTomaSinConversion) {
    acadordeu_t *set = acadordeu_crea(CIERTO);
    acadordeu_inserta(set, VTIPOS_TEXTO16("Ωmega"));
    EXPECT_EQ(texto16_c_inserta(set), 2u);
    ULong posicion = VELDO_ULONG_MAX;
    EXPECT_TRUE(acadordeu_existe(set, VTIPOS_TEXTO16("Ω𝄞"), &posicion));
    EXPECT_EQ(posicion, 1u);  // after "Ωm": the high surrogate sorts above 'm'
    acadordeu_destruye(&set);
}

}  // namespace
