// SPDX-License-Identifier: MIT
// Report scopes across modules: the calls of a plugin, which runs its own
// copy of the layer's code, under the program's scopes, and the program's
// calls under a scope of the plugin.
#include <gtest/gtest.h>

#include "complemento.h"
#include "veldo.hpp"

namespace {

// Counts what reaches the host's handler, which no test here expects.
struct Anfitrion {
    static inline int recibidos = 0;
    static void manejador(const char *, const char *, ULong, const char *, void *) { ++recibidos; }
    Anfitrion() {
        recibidos = 0;
        voassert_instala_manejador(&manejador, nullptr);
    }
    ~Anfitrion() { voassert_instala_manejador(nullptr, nullptr); }
};

void lee_fuera_de_rango_aqui() {
    const veldo::u32_set s{1};
    (void)s[5];
}

TEST(Modulos, UnaLlamadaDelComplementoLanzaBajoElThrowOnReportsDelPrograma) {
    const Anfitrion anfitrion;
    {
        const veldo::throw_on_reports lanza;
        EXPECT_EQ(complemento::reportes_lanzados_aqui(), 1);
        try {
            complemento::lee_fuera_de_rango();
            ADD_FAILURE() << "no exception reached the program";
        } catch (const veldo::precondition_error &e) {
            ASSERT_EQ(e.reports().size(), 1u);
            EXPECT_EQ(e.reports()[0].source, "vecbase (VORNTOOLS.DLL)");
        }
    }
    EXPECT_EQ(Anfitrion::recibidos, 0);
}

TEST(Modulos, LosReportesDelComplementoLleganALaCapturaDelPrograma) {
    const Anfitrion anfitrion;
    {
        const veldo::report_capture captura;
        EXPECT_EQ(complemento::reportes_lanzados_aqui(), -1);
        EXPECT_NO_THROW(complemento::lee_fuera_de_rango());
        ASSERT_EQ(captura.reports().size(), 2u);
        EXPECT_EQ(captura.reports()[1].source, "vecbase (VORNTOOLS.DLL)");
    }
    EXPECT_EQ(Anfitrion::recibidos, 0);
}

// The plugin's capture, innermost, takes the program's reports, even inside
// the program's throwing scope; once it ends, that scope throws again.
TEST(Modulos, LaCapturaDelComplementoRecogeLasLlamadasDelPrograma) {
    const Anfitrion anfitrion;
    {
        const veldo::throw_on_reports lanza;
        EXPECT_EQ(complemento::capturados_durante(&lee_fuera_de_rango_aqui), 1u);
        EXPECT_THROW(lee_fuera_de_rango_aqui(), veldo::precondition_error);
    }
    EXPECT_EQ(complemento::capturados_durante([] {}), 0u);
    EXPECT_EQ(Anfitrion::recibidos, 0);
}

}  // namespace
