// SPDX-License-Identifier: MIT
// Several threads at once, each on containers of its own of every family,
// while the host swaps the report handler back and forth and every thread
// publishes its counts: under the thread sanitizer, no data race; and on
// every build, no report lost and each report delivered on the thread
// that made it, about that thread's own strings.
//
// In the tsan preset the components' library is built with the sanitizer
// too, so both sides of every call between the libraries are watched. What
// it cannot watch is another process: a viewer reading the block while a
// thread here writes it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "adouorid.h"
#include "apunorde.h"
#include "apunorid.h"
#include "auloorid.h"
#include "aulonord.h"
#include "bloque_de_prueba.h"
#include "debugarr2.h"
#include "debugarr2_interno.h"
#include "plataforma_debugarr2.h"
#include "voassert.h"

namespace {

namespace plat = plataforma_debugarr2;

constexpr int kHilos = 4;
constexpr int kVueltas = 1000;

// What the handlers saw on the current thread. Kept per thread, without a
// lock, so that the handlers add no ordering between the threads.
struct Visto {
    int por_a = 0;
    int por_b = 0;
    int con_mensaje_ajeno = 0;
    int con_mensaje_propio = 0;
};
thread_local Visto t_visto;
// Trivially destructible, as every thread_local here: mingw-w64's emulated
// TLS frees a thread's storage before running its destructors at thread
// exit, and a std::string's destructor would then write into the heap.
thread_local char t_marca[16];

int contexto_a, contexto_b;

void anota(const char *, const char *, ULong, const char *mensaje, void *contexto) {
    ++(contexto == &contexto_a ? t_visto.por_a : t_visto.por_b);
    if (mensaje == nullptr) return;
    ++(std::strncmp(mensaje, t_marca, std::strlen(t_marca)) == 0 ? t_visto.con_mensaje_propio
                                                                 : t_visto.con_mensaje_ajeno);
}

// The block of this test, not the real one, which other programs read.
std::string g_nombre;
std::atomic<int> g_aperturas{0};
std::atomic<int> g_mensajes{0};
bool abre(const char *, plat::Bloque *bloque) {
    ++g_aperturas;
    return plat::abre_bloque_sistema(g_nombre.c_str(), bloque);
}
void cuenta_mensaje(const char *) { ++g_mensajes; }

comparac_t compara_enteros(const apunorde_item_t *a, const apunorde_item_t *b) {
    const int x = *reinterpret_cast<const int *>(a), y = *reinterpret_cast<const int *>(b);
    return x < y ? comparac_PRIMERO_MENOR : (x > y ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}
apunorde_item_t *copia_entero(const apunorde_item_t *a) {
    return reinterpret_cast<apunorde_item_t *>(new int(*reinterpret_cast<const int *>(a)));
}
void libera_entero(apunorde_item_t **a) {
    delete reinterpret_cast<int *>(*a);
    *a = nullptr;
}
void *copia_elemento(const void *e) { return new int(*static_cast<const int *>(e)); }
void destruye_elemento(void **e) {
    delete static_cast<int *>(*e);
    *e = nullptr;
}

// What one thread did: the reports it made and what its handlers saw.
struct Resultado {
    int reportes_hechos = 0;
    int con_mensaje_hechos = 0;
    Visto visto;
    bool contenidos_bien = true;
};

void trabaja(int hilo, Resultado &r) {
    (void)std::snprintf(t_marca, sizeof t_marca, "hilo%d-", hilo);
    for (int v = 0; v < kVueltas; ++v) {
        const std::string base = t_marca + std::to_string(v);

        // Narrow strings: a merge of a copy into its source reports each
        // string, with the string as the message.
        acadorde_t *cad = acadorde_crea(CIERTO);
        acadorde_inserta(cad, (base + "a").c_str());
        acadorde_inserta(cad, (base + "b").c_str());
        acadorde_t *copia = acadorde_copia(cad);
        acadorde_concatena(cad, copia);
        r.reportes_hechos += 2;
        r.con_mensaje_hechos += 2;
        debugarr2_serializa_num_elems_acadorde(cad);
        r.contenidos_bien &= acadorde_numelems(cad) == 2 && acadorde_iguales(cad, copia) == CIERTO;
        acadorde_destruye(&copia);
        acadorde_destruye(&cad);

        // Wide strings: the equality of sets of different case modes is
        // reported.
        acadordeu_t *u1 = acadordeu_crea(CIERTO);
        acadordeu_t *u2 = acadordeu_crea(FALSO);
        const std::u16string w(base.begin(), base.end());
        acadordeu_inserta(u1, reinterpret_cast<const wchar16_t *>(w.c_str()));
        acadordeu_inserta(u2, reinterpret_cast<const wchar16_t *>(w.c_str()));
        r.contenidos_bien &= acadordeu_iguales(u1, u2) == CIERTO;
        r.reportes_hechos += 1;
        debugarr2_serializa_num_elems_acadorde_u(u1);
        acadordeu_destruye(&u1);
        acadordeu_destruye(&u2);

        // Items of the caller's own type, copied in and freed.
        apunorde_t *items = apunorde_nousar_crea(compara_enteros, copia_entero, libera_entero);
        for (int k = 0; k < 5; ++k) {
            const int x = (k * 7 + v) % 5;
            apunorde_nousar_inserta_copia(items, reinterpret_cast<const apunorde_item_t *>(&x));
        }
        debugarr2_serializa_num_elems_apunorde(items);
        r.contenidos_bien &= apunorde_nousar_numelems(items) == 5;
        apunorde_nousar_destruye(&items);

        // Id-keyed elements, the numeric families and the ordered set.
        apunorid_t *ids = apunorid_no_usar_crea(copia_elemento, destruye_elemento);
        ULong id = 0;
        apunorid_no_usar_append_original(ids, new int(v), &id);
        apunorid_no_usar_append_original(ids, new int(v + 1), &id);
        apunorid_no_usar_mueve_posicion(ids, 1, 0);
        r.contenidos_bien &= *static_cast<const int *>(apunorid_no_usar_get_id(ids, id)) == v + 1;
        apunorid_no_usar_destruye(&ids);

        auloorid_t *ul = auloorid_crea();
        adouorid_t *dou = adouorid_crea();
        aulonord_t *set = aulonord_crea(static_cast<ULong>(hilo));
        for (ULong k = 0; k < 8; ++k) {
            auloorid_inserta(ul, k * 3 % 8, k);
            adouorid_inserta(dou, k * 5 % 8, k * 0.5);
            aulonord_inserta_valor(set, k * 3 % 8);
        }
        r.contenidos_bien &= auloorid_get_id(ul, 3) == 1 && adouorid_get_id(dou, 5) == 0.5 &&
                             aulonord_existe_valor(set, 7) == CIERTO &&
                             aulonord_valor_referencia(set) == static_cast<ULong>(hilo);
        auloorid_destruye(&ul);
        adouorid_destruye(&dou);
        aulonord_destruye(&set);
    }
    r.visto = t_visto;
}

TEST(Hilos, CadaUnoConLoSuyoMientrasElAnfitrionCambiaDeManejador) {
    g_nombre = nombre_de_bloque_propio("veldo_prueba_hilos_");
    borra_bloque(g_nombre);
    debugarr2_olvida_bloque();
    plat::pon_apertura_de_prueba(abre);
    plat::pon_depurador_de_prueba(cuenta_mensaje);
    voassert_instala_manejador(anota, &contexto_a);

    std::array<Resultado, kHilos> resultados{};
    std::atomic<int> terminados{0};
    std::vector<std::thread> hilos;
    for (int h = 0; h < kHilos; ++h)
        hilos.emplace_back([&, h] {
            trabaja(h, resultados[static_cast<size_t>(h)]);
            ++terminados;
        });
    int cambios = 0;
    while (terminados.load() < kHilos) {
        voassert_instala_manejador(anota, cambios % 2 == 0 ? &contexto_b : &contexto_a);
        ++cambios;
        std::this_thread::yield();
    }
    for (std::thread &h : hilos) h.join();

    // The block was opened at least once, by whichever publication came
    // first, and holds one of the counts published: 1, 2 or 5.
    plat::Bloque bloque{};
    ASSERT_TRUE(plat::abre_bloque_sistema(g_nombre.c_str(), &bloque));
    const ULong cuenta = bloque.vista[0];
    EXPECT_TRUE(cuenta == 1 || cuenta == 2 || cuenta == 5) << cuenta;
    EXPECT_EQ(bloque.vista[1], 0u);
    EXPECT_EQ(bloque.vista[2], 0u);
    plat::cierra_bloque(bloque);
    EXPECT_GE(g_aperturas.load(), 1);
    EXPECT_EQ(g_mensajes.load(), 0);

    voassert_instala_manejador(nullptr, nullptr);
    debugarr2_olvida_bloque();
    plat::pon_apertura_de_prueba(nullptr);
    plat::pon_depurador_de_prueba(nullptr);
    borra_bloque(g_nombre);

    for (int h = 0; h < kHilos; ++h) {
        const Resultado &r = resultados[static_cast<size_t>(h)];
        SCOPED_TRACE("thread " + std::to_string(h));
        EXPECT_TRUE(r.contenidos_bien);
        EXPECT_EQ(r.visto.por_a + r.visto.por_b, r.reportes_hechos);
        EXPECT_EQ(r.visto.con_mensaje_propio, r.con_mensaje_hechos);
        EXPECT_EQ(r.visto.con_mensaje_ajeno, 0);
    }
    std::printf("%d handler swaps while the threads ran\n", cambios);
}

}  // namespace
