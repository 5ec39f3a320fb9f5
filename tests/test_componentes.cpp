// SPDX-License-Identifier: MIT
// The small components: reports, record memory, conversions, test mode.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "reportes.h"
#include "runmode.h"
#include "voassert.h"
#include "vornmath.h"
#include "vornmem.h"

namespace {

const char *const kVornmem = "vornmem (VORNTOOLS.DLL)";

TEST(Voassert, ElManejadorPorDefectoEscribeUnaLineaEnStderr) {
    voassert_instala_manejador(nullptr, nullptr);
    testing::internal::CaptureStderr();
    error_interno("(p) != NULL", "modulo (VELDO.DLL)", 42, 0);
    error_interno_msg("a == b", "otro (VELDO.DLL)", 7, "con mensaje", FALSO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldo: failed check \"(p) != NULL\" (modulo, line 42)\n"
              "veldo: failed check \"a == b\" (otro, line 7): con mensaje\n");
}

TEST(Voassert, ElManejadorInstaladoRecibeCadaCampo) {
    struct Visto {
        std::string expresion, fuente, mensaje;
        ULong linea = 0;
        bool con_mensaje = false;
    } visto;
    voassert_instala_manejador(
        [](const char *e, const char *f, ULong l, const char *m, void *c) {
            auto *v = static_cast<Visto *>(c);
            *v = {e, f, m != nullptr ? m : "", l, m != nullptr};
        },
        &visto);
    error_interno_msg("x > 0", "t (VELDO.DLL)", 0xFFFFFFFFu, "\xBFpor qu\xE9?", FALSO);
    voassert_instala_manejador(nullptr, nullptr);
    EXPECT_EQ(visto.expresion, "x > 0");
    EXPECT_EQ(visto.fuente, "t (VELDO.DLL)");
    EXPECT_EQ(visto.linea, 0xFFFFFFFFu);
    EXPECT_TRUE(visto.con_mensaje);
    EXPECT_EQ(visto.mensaje, "\xBFpor qu\xE9?");
}

TEST(Voassert, DameManejadorDaElInstaladoOElPorDefecto) {
    int contexto = 0;
    const voassert_fnc_manejador propio = [](const char *, const char *, ULong, const char *, void *c) {
        ++*static_cast<int *>(c);
    };
    voassert_instala_manejador(nullptr, nullptr);
    voassert_fnc_manejador por_defecto = nullptr;
    void *ctx_defecto = &contexto;
    voassert_dame_manejador(&por_defecto, &ctx_defecto);
    ASSERT_NE(por_defecto, nullptr);
    EXPECT_EQ(ctx_defecto, nullptr);

    voassert_instala_manejador(propio, &contexto);
    voassert_fnc_manejador dado = nullptr;
    void *ctx = nullptr;
    voassert_dame_manejador(&dado, &ctx);
    EXPECT_EQ(dado, propio);
    EXPECT_EQ(ctx, &contexto);
    voassert_dame_manejador(nullptr, nullptr);  // either address may be null

    // What was given, installed again, writes what the default writes.
    const auto escrito = [] {
        testing::internal::CaptureStderr();
        error_interno("x", "t (VELDO.DLL)", 3, 0);
        return testing::internal::GetCapturedStderr();
    };
    voassert_instala_manejador(nullptr, nullptr);
    const std::string del_defecto = escrito();
    voassert_instala_manejador(por_defecto, ctx_defecto);
    EXPECT_EQ(escrito(), del_defecto);
    EXPECT_FALSE(del_defecto.empty());
    voassert_instala_manejador(nullptr, nullptr);
    EXPECT_EQ(contexto, 0);
}

TEST(Voassert, InstalarYNotificarDesdeVariosHilos) {
    static std::atomic<int> a{0}, b{0};
    const auto cuenta_a = [](const char *, const char *, ULong, const char *, void *) { ++a; };
    const auto cuenta_b = [](const char *, const char *, ULong, const char *, void *) { ++b; };
    voassert_instala_manejador(cuenta_a, nullptr);
    std::vector<std::thread> hilos;
    for (int h = 0; h < 4; ++h)
        hilos.emplace_back([] {
            for (int i = 0; i < 2000; ++i) error_interno("x", "t", 1, 0);
        });
    hilos.emplace_back([&] {
        for (int i = 0; i < 2000; ++i) voassert_instala_manejador(i % 2 ? cuenta_a : cuenta_b, nullptr);
    });
    for (auto &h : hilos) h.join();
    voassert_instala_manejador(nullptr, nullptr);
    EXPECT_EQ(a + b, 8000);
}

using Vornmem = ConReportes;

TEST_F(Vornmem, BloquesAlineadosYLiberadosConSuTamanyo) {
    for (ULong tamanyo : {1u, 12u, 16u, 1000u}) {
        void *bloque = vornspy_nousar_malloc(tamanyo);
        ASSERT_NE(bloque, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bloque) % alignof(std::max_align_t), 0u);
        std::memset(bloque, 0xAB, tamanyo);
        vornspy_nousar_free_pp(&bloque, tamanyo);
        EXPECT_EQ(bloque, nullptr);
    }
}

TEST_F(Vornmem, UsosIndebidosSeInforman) {
    void *bloque = vornspy_nousar_malloc(8);
    vornspy_nousar_free_pp(&bloque, 16);
    espera({R("cabecera->tamanyo == tamanyo", kVornmem)});
    EXPECT_EQ(bloque, nullptr);

    vornspy_nousar_free_pp(&bloque, 8);  // already null: nothing to do
    vornspy_nousar_free_pp(nullptr, 8);
    espera({R("(puntero) != NULL", kVornmem)});

    EXPECT_EQ(vornspy_nousar_asigna_doble_puntero(nullptr), nullptr);
    espera({R("(puntero) != NULL", kVornmem)});
    void *nulo = nullptr;
    EXPECT_EQ(vornspy_nousar_asigna_doble_puntero_no_null(&nulo), nullptr);
    espera({R("(*puntero) != NULL", kVornmem)});
    EXPECT_EQ(vornspy_nousar_asigna_doble_puntero(&nulo), nullptr);
}

// A block that vornmem did not allocate is reported and left alone, leaked
// rather than freed: the caller's variable is cleared and the memory stays
// as it was. (Freeing this one, on the stack, would abort the process.)
TEST_F(Vornmem, UnBloqueAjenoSeInformaYNoSeLibera) {
    alignas(std::max_align_t) unsigned char zona[64];
    std::memset(zona, 0x5A, sizeof zona);
    void *bloque = zona + 32;
    vornspy_nousar_free_pp(&bloque, 8);
    espera({R("cabecera->marca == MARCA_VORNMEM", kVornmem)});
    EXPECT_EQ(bloque, nullptr);
    for (unsigned char byte : zona) ASSERT_EQ(byte, 0x5A);
}

TEST_F(Vornmem, AsignarTraspasaYVaciaLaVariable) {
    int x = 0;
    void *variable = &x;
    EXPECT_EQ(vornspy_nousar_asigna_doble_puntero_no_null(&variable), &x);
    EXPECT_EQ(variable, nullptr);
}

TEST(Vornmath, IdaYVueltaDejaElNumeroIgual) {
    for (ULong v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
        EXPECT_EQ(cambtipo_nousar_ptr_a_unsigned_long(cambtipo_nousar_unsigned_long_a_ptr(v)), v);
}

TEST(Runmode, SeConsultaEnCadaUso) {
    entorno_modo_prueba(true);
    EXPECT_EQ(env_esta_definido_ENPRUEBA(), CIERTO);
    entorno_modo_prueba(false);
    EXPECT_EQ(env_esta_definido_ENPRUEBA(), FALSO);
}

}  // namespace
