// SPDX-License-Identifier: MIT
// The small components: reports, record memory, conversions, test mode.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "reportes.h"
#include "runmode.h"
#include "voassert.h"
#include "vornmath.h"
#include "vornmem.h"

namespace {

// Passed as the second argument of R in the expected reports below, so it has to match the source
// name in vornmem's own checks, character for character.
const char *const kVornmem = "vornmem (VORNTOOLS.DLL)";

TEST(Voassert, ElManejadorPorDefectoEscribeUnaLineaEnStderr) {
    // A null handler puts the default one back, so the test does not depend on what ran before it.
    voassert_instala_manejador(nullptr, nullptr);
    testing::internal::CaptureStderr();
    error_interno("(p) != NULL", "modulo (VELDO.DLL)", 42, 0);
    error_interno_msg("a == b", "otro (VELDO.DLL)", 7, "con mensaje", FALSO);
    // The default handler prints the source only up to the parenthesis, "modulo (VELDO.DLL)"
    // becoming "modulo", and adds a colon and the message only when there is one.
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
    // The lambda captures nothing, as it must to convert to a plain function pointer, so visto
    // reaches it through the context argument.
    voassert_instala_manejador(
        [](const char *e, const char *f, ULong l, const char *m, void *c) {
            auto *v = static_cast<Visto *>(c);
            *v = {e, f, m != nullptr ? m : "", l, m != nullptr};
        },
        &visto);
    // The line number is the largest 32-bit value, and the message holds bytes above 0x7F that
    // must arrive unchanged.
    error_interno_msg("x > 0", "t (VELDO.DLL)", 0xFFFFFFFFu, "\xBFpor qu\xE9?", FALSO);
    // The handler holds the address of a local variable, so it is removed before visto goes out of
    // scope.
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
    // Starts non-null so that the check for null below proves the call wrote to it.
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
    // Without this, two empty captures would also compare equal.
    EXPECT_FALSE(del_defecto.empty());
    voassert_instala_manejador(nullptr, nullptr);
    // propio was installed but no check failed meanwhile, so asking for the handler does not call
    // it.
    EXPECT_EQ(contexto, 0);
}

TEST(Voassert, InstalarYNotificarDesdeVariosHilos) {
    // Static, so that the lambdas can count without capturing.
    static std::atomic<int> a{0}, b{0};
    const auto cuenta_a = [](const char *, const char *, ULong, const char *, void *) { ++a; };
    const auto cuenta_b = [](const char *, const char *, ULong, const char *, void *) { ++b; };
    // A counting handler is in place before any thread starts; otherwise early reports could go to
    // stderr and be missing from the sum.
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
    // Four threads report 2000 times each. Which counter takes a report depends on timing, but the
    // sum must be 8000: none lost, none delivered twice.
    EXPECT_EQ(a + b, 8000);
}

using Vornmem = ConReportes;

TEST_F(Vornmem, BloquesAlineadosYLiberadosConSuTamanyo) {
    // 1 and 12 are not multiples of the usual alignment, so the allocator cannot rely on the size
    // to keep blocks aligned.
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
    // The size given, 16, differs from the 8 allocated; that is reported, and the variable is
    // cleared all the same.
    espera({R("cabecera->tamanyo == tamanyo", kVornmem)});
    EXPECT_EQ(bloque, nullptr);

    vornspy_nousar_free_pp(&bloque, 8);  // already null: nothing to do
    vornspy_nousar_free_pp(nullptr, 8);
    // One report for two calls: a variable holding null is accepted, while a null address for the
    // variable is not.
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
    // Leaves 32 bytes of the array before the pointer, so a header looked up just ahead of it is
    // read from zona, where the 0x5A fill does not match the mark.
    void *bloque = zona + 32;
    vornspy_nousar_free_pp(&bloque, 8);
    espera({R("cabecera->marca == MARCA_VORNMEM", kVornmem)});
    EXPECT_EQ(bloque, nullptr);
    for (unsigned char byte : zona) ASSERT_EQ(byte, 0x5A);
}

// Small blocks share slabs. Thousands of them, freed in an order other
// than their allocation's and allocated again, keep their own bytes: no
// slot is handed out twice, and a freed slot serves again.
TEST_F(Vornmem, LosBloquesPequenyosNoSeSolapan) {
    for (ULong tamanyo : {4u, 16u, 24u, 64u}) {
        std::vector<unsigned char *> bloques(5000);
        const auto llena = [&](std::size_t desde, std::size_t paso) {
            for (std::size_t i = desde; i < bloques.size(); i += paso) {
                bloques[i] = static_cast<unsigned char *>(vornspy_nousar_malloc(tamanyo));
                std::memset(bloques[i], static_cast<int>(i % 251), tamanyo);
            }
        };
        const auto libera = [&](std::size_t desde, std::size_t paso) {
            for (std::size_t i = desde; i < bloques.size(); i += paso) {
                for (ULong b = 0; b < tamanyo; ++b) ASSERT_EQ(bloques[i][b], i % 251) << tamanyo << " " << i;
                void *bloque = bloques[i];
                vornspy_nousar_free_pp(&bloque, tamanyo);
            }
        };
        llena(0, 1);
        libera(1, 3);
        llena(1, 3);
        libera(0, 2);
        llena(0, 2);
        libera(0, 1);
    }
    espera({});
}

// A pointer into a slab that is not a block in use there is reported as
// foreign and touched no further: the middle of a block, a block freed
// already. The neighbours stay intact and are freed as usual; a block freed
// with the wrong size is reported and freed all the same.
TEST_F(Vornmem, EnLasLosasSeDistingueLoAjenoYElTamanyo) {
    auto *a = static_cast<unsigned char *>(vornspy_nousar_malloc(16));
    auto *b = static_cast<unsigned char *>(vornspy_nousar_malloc(16));
    std::memset(a, 0x11, 16);
    std::memset(b, 0x22, 16);

    void *en_medio = a + 8;
    vornspy_nousar_free_pp(&en_medio, 16);
    espera({R("cabecera->marca == MARCA_VORNMEM", kVornmem)});
    EXPECT_EQ(en_medio, nullptr);

    void *otra_vez = a;
    vornspy_nousar_free_pp(&otra_vez, 16);
    otra_vez = a;
    vornspy_nousar_free_pp(&otra_vez, 16);
    espera({R("cabecera->marca == MARCA_VORNMEM", kVornmem)});
    for (int i = 0; i < 16; ++i) ASSERT_EQ(b[i], 0x22);

    void *c = vornspy_nousar_malloc(16);  // a's slot, free again, or another
    void *mal_medido = b;
    vornspy_nousar_free_pp(&mal_medido, 24);
    espera({R("cabecera->tamanyo == tamanyo", kVornmem)});
    void *ya_libre = b;
    vornspy_nousar_free_pp(&ya_libre, 16);
    espera({R("cabecera->marca == MARCA_VORNMEM", kVornmem)});
    vornspy_nousar_free_pp(&c, 16);
    espera({});
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer a slab's slot is readable only while it is in use,
// and only as far as the size asked for: a record read after it was freed,
// or past its end, is caught as in a block of its own.
TEST_F(Vornmem, ElSaneadorVeLasRanurasLibres) {
    auto *bloque = static_cast<unsigned char *>(vornspy_nousar_malloc(12));
    EXPECT_EQ(__asan_region_is_poisoned(bloque, 12), nullptr);
    EXPECT_NE(__asan_address_is_poisoned(bloque + 12), 0);
    void *liberado = bloque;
    vornspy_nousar_free_pp(&liberado, 12);
    EXPECT_NE(__asan_address_is_poisoned(bloque), 0);
    EXPECT_NE(__asan_address_is_poisoned(bloque + 8), 0);
    espera({});
}
#endif

TEST_F(Vornmem, AsignarTraspasaYVaciaLaVariable) {
    int x = 0;
    void *variable = &x;
    // The pointer comes back as the result and the variable is emptied, leaving one holder.
    EXPECT_EQ(vornspy_nousar_asigna_doble_puntero_no_null(&variable), &x);
    EXPECT_EQ(variable, nullptr);
}

TEST(Vornmath, IdaYVueltaDejaElNumeroIgual) {
    // Both ends of the 32-bit range and the two values either side of its sign bit.
    for (ULong v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
        EXPECT_EQ(cambtipo_nousar_ptr_a_unsigned_long(cambtipo_nousar_unsigned_long_a_ptr(v)), v);
}

TEST(Runmode, SeConsultaEnCadaUso) {
    entorno_modo_prueba(true);
    EXPECT_EQ(env_esta_definido_ENPRUEBA(), CIERTO);
    // Switching within one process would fail here if the first answer were remembered; it also
    // leaves the mode off for later tests.
    entorno_modo_prueba(false);
    EXPECT_EQ(env_esta_definido_ENPRUEBA(), FALSO);
}

}  // namespace
