// SPDX-License-Identifier: MIT
// Report scopes: each thread's stack of scopes in voassert, what each kind
// keeps and hands over, and scopes closed out of order, twice or elsewhere.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "reportes.h"
#include "voassert.h"

namespace {

const char *const kVoassert = "voassert (VORNTOOLS.DLL)";

class Ambitos : public ConReportes {
protected:
    // What the scope hands over from `desde` on.
    static std::vector<Reporte> de(voassert_ambito_t *ambito, uint64_t desde = 0) {
        std::vector<Reporte> dados;
        const ULong n = voassert_toma_informes(ambito, desde, &ConReportes::captura, &dados);
        EXPECT_EQ(n, dados.size());
        return dados;
    }
    static uint64_t contador() { return __atomic_load_n(voassert_dame_contador(), __ATOMIC_RELAXED); }
};

TEST_F(Ambitos, UnaCapturaGuardaLosInformesDeSuHiloYLosDemasVanAlManejador) {
    voassert_ambito_t *fuera = voassert_abre_ambito(FALSO);
    voassert_ambito_t *dentro = voassert_abre_ambito(FALSO);
    ASSERT_NE(fuera, nullptr);
    ASSERT_NE(dentro, nullptr);
    const uint64_t antes = contador();
    error_interno("uno", "m (VELDO.DLL)", 1, 0);
    error_interno_msg("dos", "m (VELDO.DLL)", 2, "\xBFpor qu\xE9?", FALSO);
    std::thread([] { error_interno("de otro hilo", "m (VELDO.DLL)", 3, 0); }).join();
    espera({R("de otro hilo", "m (VELDO.DLL)")});
    // A capture numbers nothing, so no caller's count moves.
    EXPECT_EQ(contador(), antes);
    EXPECT_EQ(de(fuera), std::vector<Reporte>{});
    EXPECT_EQ(de(dentro), (std::vector<Reporte>{R("uno", "m (VELDO.DLL)"), RM("dos", "m (VELDO.DLL)", "\xBFpor qu\xE9?")}));
    EXPECT_EQ(de(dentro), std::vector<Reporte>{});

    // What a capture still keeps when it closes is dropped.
    error_interno("olvidado", "m (VELDO.DLL)", 4, 0);
    voassert_cierra_ambito(dentro);
    error_interno("tres", "m (VELDO.DLL)", 5, 0);
    EXPECT_EQ(de(fuera), std::vector<Reporte>{R("tres", "m (VELDO.DLL)")});
    voassert_cierra_ambito(fuera);
    error_interno("cuatro", "m (VELDO.DLL)", 6, 0);
    espera({R("cuatro", "m (VELDO.DLL)")});
    voassert_cierra_ambito(nullptr);
}

// A throwing scope hands a call exactly the reports made since the count it
// read, and hands on the rest, numbered 0, when it closes.
TEST_F(Ambitos, UnAmbitoQueLanzaDaACadaLlamadaLosSuyosYPasaElRestoAlCerrar) {
    voassert_ambito_t *captura = voassert_abre_ambito(FALSO);
    EXPECT_EQ(de(nullptr), std::vector<Reporte>{});  // the innermost captures
    voassert_ambito_t *lanza = voassert_abre_ambito(CIERTO);
    error_interno("previo", "m (VELDO.DLL)", 1, 0);
    const uint64_t antes = contador();
    error_interno("de la llamada", "m (VELDO.DLL)", 2, 0);
    error_interno_msg("y otro", "m (VELDO.DLL)", 3, "texto", FALSO);
    EXPECT_EQ(contador(), antes + 2);
    EXPECT_EQ(de(nullptr, antes),
              (std::vector<Reporte>{R("de la llamada", "m (VELDO.DLL)"), RM("y otro", "m (VELDO.DLL)", "texto")}));
    EXPECT_EQ(de(nullptr, contador()), std::vector<Reporte>{});

    voassert_cierra_ambito(lanza);
    const std::vector<Reporte> pasados = de(captura, 1);
    EXPECT_EQ(pasados, std::vector<Reporte>{});  // handed on as 0, below any call's count
    EXPECT_EQ(de(captura), std::vector<Reporte>{R("previo", "m (VELDO.DLL)")});
    voassert_cierra_ambito(captura);

    // With no scope around it, the handler receives what is handed on.
    lanza = voassert_abre_ambito(CIERTO);
    error_interno_msg("sin reclamar", "m (VELDO.DLL)", 4, "", FALSO);
    voassert_cierra_ambito(lanza);
    espera({RM("sin reclamar", "m (VELDO.DLL)", "")});
    EXPECT_EQ(de(nullptr), std::vector<Reporte>{});  // no scope at all
}

// destino may report into the scope it is being handed from: that report
// stays, after those that were there before, and is not handed in this call.
TEST_F(Ambitos, UnInformeHechoAlEntregarQuedaEnElAmbito) {
    voassert_ambito_t *ambito = voassert_abre_ambito(FALSO);
    error_interno("a", "m (VELDO.DLL)", 1, 0);
    int vistos = 0;
    EXPECT_EQ(voassert_toma_informes(
                  ambito, 0,
                  [](const char *, const char *, ULong, const char *, void *c) {
                      ++*static_cast<int *>(c);
                      error_interno("desde destino", "m (VELDO.DLL)", 2, 0);
                  },
                  &vistos),
              1u);
    EXPECT_EQ(vistos, 1);
    EXPECT_EQ(de(ambito), std::vector<Reporte>{R("desde destino", "m (VELDO.DLL)")});
    EXPECT_EQ(voassert_toma_informes(ambito, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(de(ambito), std::vector<Reporte>{R("(destino) != NULL", kVoassert)});
    voassert_cierra_ambito(ambito);
}

// Closed before a scope opened after it, a scope leaves the stack all the
// same: the later one goes on receiving, the report of the fault first,
// and what the early one kept reaches the scope that enclosed it.
TEST_F(Ambitos, UnAmbitoCerradoFueraDeOrdenSeInformaYLosDemasSiguen) {
    voassert_ambito_t *base = voassert_abre_ambito(FALSO);
    voassert_ambito_t *primero = voassert_abre_ambito(CIERTO);
    error_interno("del primero", "m (VELDO.DLL)", 1, 0);
    voassert_ambito_t *segundo = voassert_abre_ambito(FALSO);
    voassert_cierra_ambito(primero);
    const std::vector<Reporte> del_segundo = de(segundo);
    ASSERT_EQ(del_segundo, std::vector<Reporte>{R("ambito == ambito_mas_interno", kVoassert)});
    EXPECT_NE(del_segundo[0].linea, 0u);
    EXPECT_EQ(de(base), std::vector<Reporte>{R("del primero", "m (VELDO.DLL)")});

    error_interno("al segundo", "m (VELDO.DLL)", 2, 0);
    EXPECT_EQ(de(segundo), std::vector<Reporte>{R("al segundo", "m (VELDO.DLL)")});
    voassert_cierra_ambito(segundo);
    error_interno("a la base", "m (VELDO.DLL)", 3, 0);
    EXPECT_EQ(de(base), std::vector<Reporte>{R("a la base", "m (VELDO.DLL)")});
    voassert_cierra_ambito(base);

    // Closed again, the scope is no scope of this thread: reported, and the
    // address is not read through.
    voassert_cierra_ambito(primero);
    EXPECT_EQ(de(segundo), std::vector<Reporte>{});
    espera({R("ambito_abierto_en_este_hilo(ambito)", kVoassert),
            R("ambito_abierto_en_este_hilo(ambito)", kVoassert)});
}

// Another thread can neither close a scope nor take its reports; the scope
// stays open, whole, on its own thread.
TEST_F(Ambitos, OtroHiloNoCierraNiVaciaUnAmbitoAjeno) {
    voassert_ambito_t *ambito = voassert_abre_ambito(FALSO);
    error_interno("propio", "m (VELDO.DLL)", 1, 0);
    std::thread([ambito] {
        voassert_cierra_ambito(ambito);
        EXPECT_EQ(de(ambito), std::vector<Reporte>{});
    }).join();
    espera({R("ambito_abierto_en_este_hilo(ambito)", kVoassert),
            R("ambito_abierto_en_este_hilo(ambito)", kVoassert)});
    error_interno("despues", "m (VELDO.DLL)", 2, 0);
    EXPECT_EQ(de(ambito), (std::vector<Reporte>{R("propio", "m (VELDO.DLL)"), R("despues", "m (VELDO.DLL)")}));
    voassert_cierra_ambito(ambito);
}

// Each thread's stack is its own: scopes open and close on many threads at
// once while each receives exactly its own thread's reports.
TEST_F(Ambitos, CadaHiloTieneSuPila) {
    constexpr int kHilos = 4, kVueltas = 500;
    std::atomic<int> bien{0};
    std::vector<std::thread> hilos;
    for (int h = 0; h < kHilos; ++h)
        hilos.emplace_back([&bien, h] {
            int correctas = 0;
            for (int v = 0; v < kVueltas; ++v) {
                voassert_ambito_t *fuera = voassert_abre_ambito(FALSO);
                const bool lanza = h % 2 != 0;
                voassert_ambito_t *dentro = voassert_abre_ambito(lanza ? CIERTO : FALSO);
                const uint64_t antes = contador();
                for (int i = 0; i <= h; ++i) error_interno("x", "m (VELDO.DLL)", static_cast<ULong>(h), 0);
                const std::vector<Reporte> suyos = lanza ? de(nullptr, antes) : de(dentro);
                voassert_cierra_ambito(dentro);
                voassert_cierra_ambito(fuera);
                bool propios = suyos.size() == static_cast<std::size_t>(h + 1);
                for (const Reporte &r : suyos) propios = propios && r.linea == static_cast<ULong>(h);
                correctas += propios ? 1 : 0;
            }
            if (correctas == kVueltas) ++bien;
        });
    for (auto &t : hilos) t.join();
    EXPECT_EQ(bien, kHilos);
}

}  // namespace
