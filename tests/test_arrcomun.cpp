// SPDX-License-Identifier: MIT
// The ordered searches: the exact sequence of callback calls, the results and
// the exact report sequences on the edge cases, and random sequences (ordered,
// repeated, disordered, with comparisons outside the three values) checked
// call for call against an independent model of the two searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "arrcomun.h"
#include "cadorde.h"
#include "plegado.h"
#include "reportes.h"
#include "runmode.h"
#include "tamanyos_precarga.h"
#include "vecbase.h"

namespace {

// Drives arrcomun's two searches, for a key and for an insertion position, and compares the
// position, the found flag and the reports with hand-written tables, with a step-by-step model or
// with the variant that verifies as it goes. The C entry points run over recorders whose callbacks
// log what they are asked; the C++ ones run in place over arrays of numbers and strings. Reports
// gather in the ConReportes base, so a test takes them with espera or toma before the next call it
// wants to judge alone. Test mode is shared state that decides whether a failed check on repeated
// elements carries a message, so the fixtures switch it off around each test.
const char *const kArrcomun = "arrcomun (VELDO.DLL)";
// The literal is split after the escape because E is a hexadecimal digit: written in one piece,
// the escape would swallow it and no longer fit in a char.
const char *const kMensaje = "\xBF" "Estas insertando elementos repetidos en un array ordenado que no los permite?";

// The test mode, as the searches see it.
bool g_modo_prueba = false;

}  // namespace

#if defined(__ELF__)
namespace {
// Grows with each query. A user of the counter must either zero it first or subtract an earlier
// reading, as huella does.
int g_consultas_modo = 0;
}  // namespace

// Stands in for the component's flag in this executable, so that the tests
// can tell when it is asked.
extern "C" booleano_t env_esta_definido_ENPRUEBA(void) {
    ++g_consultas_modo;
    return g_modo_prueba ? CIERTO : FALSO;
}
#endif

namespace {

void pon_modo_prueba(bool activo) {
    g_modo_prueba = activo;
    entorno_modo_prueba(activo);
}

// Answers from the element's side: element 3 against key 5 gives comparac_PRIMERO_MENOR. The
// arguments are long long because Virtual's elements reach 2 * 0xFFFFFFFE, which does not fit in
// 32 bits.
comparac_t compara_numeros(long long elemento, long long clave) {
    return elemento < clave ? comparac_PRIMERO_MENOR
                            : (elemento > clave ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

using Forzada = comparac_t (*)(int elemento, int clave);

// A sequence of ints seen through callbacks that log every call.
struct Grabada {
    // The recorder owns its sequence, so the element addresses that get hands out stay valid while
    // the recorder lives and datos is left unchanged.
    Grabada(std::vector<int> d, int k) : datos(std::move(d)), clave(k) {}

    std::vector<int> datos;
    int clave;
    std::vector<std::string> eventos;
    std::vector<comparac_t> respuestas;  // every comparison result, in order
    // Null selects the plain comparison. Set it before the search starts, since compara looks at
    // it on each call.
    Forzada forzada = nullptr;

    // The callback type passes the sequence as const, yet logging has to modify the recorder.
    // Casting const away is valid because the tests declare their recorders as non-const objects.
    static ULong num(const void *s) {
        auto *g = static_cast<Grabada *>(const_cast<void *>(s));
        g->eventos.push_back("num");
        return static_cast<ULong>(g->datos.size());
    }
    // Precondition: pos is below the size of datos, as no bounds check is made here. The position
    // goes into the log before the element is touched.
    static const void *get(const void *s, ULong pos) {
        auto *g = static_cast<Grabada *>(const_cast<void *>(s));
        g->eventos.push_back("get " + std::to_string(pos));
        return &g->datos[pos];
    }
    // The key is a pointer to a pointer, hence the double dereference. The log entry holds the
    // element's value and not its position, so in {1, 2, 2, 2, 3} the three middle comparisons all
    // read "cmp 2" and only the preceding "get" entries tell them apart.
    static comparac_t compara(const void *elemento, const void *clave) {
        const int e = *static_cast<const int *>(elemento);
        auto *g = *static_cast<Grabada *const *>(clave);
        g->eventos.push_back("cmp " + std::to_string(e));
        const comparac_t c = g->forzada != nullptr ? g->forzada(e, g->clave) : compara_numeros(e, g->clave);
        g->respuestas.push_back(c);
        return c;
    }

    // The key handed to the search is the address of a pointer to this
    // recorder, so the comparison can log too.
    ULong busca(booleano_t admite_repetidos, booleano_t *encontrado) {
        Grabada *yo = this;
        return arrcomun_busca(this, compara, num, get, &yo, admite_repetidos, encontrado);
    }
    ULong inserta() {
        Grabada *yo = this;
        return arrcomun_dame_posicion_insercion(this, compara, num, get, &yo);
    }
};

using Eventos = std::vector<std::string>;

// Switches test mode off after the base is set up and again before it is torn down, so a test that
// ends with the mode on, such as those looping over {false, true}, does not pass it on to the next
// one.
class Arrcomun : public ConReportes {
protected:
    void SetUp() override {
        ConReportes::SetUp();
        pon_modo_prueba(false);
    }
    void TearDown() override {
        pon_modo_prueba(false);
        ConReportes::TearDown();
    }
};

TEST_F(Arrcomun, BusquedaLlamaEnElOrdenFijado) {
    // The range goes from 0..7 to 3..7 (4 sorts before 5), to 3..5 (6 sorts after) and to 3..4 (5
    // is equal, and an equal probe becomes the upper end). Neighbouring ends finish the search on
    // the upper one, whose answer is already known, so nothing is fetched again.
    Grabada g{{1, 2, 3, 4, 5, 6, 7, 8}, 5};
    booleano_t encontrado = FALSO;
    EXPECT_EQ(g.busca(FALSO, &encontrado), 4u);
    EXPECT_EQ(encontrado, CIERTO);
    // The count once; both ends fetched before either is compared; then one
    // fetch and one comparison per halving.
    EXPECT_EQ(g.eventos, (Eventos{"num", "get 0", "get 7", "cmp 1", "cmp 8", "get 3", "cmp 4", "get 5", "cmp 6",
                                  "get 4", "cmp 5"}));
}

TEST_F(Arrcomun, InsercionLlamaEnElOrdenFijado) {
    // The same probes as a key search, read differently at the end: 40 moves the lower end to 3,
    // then 60 and 50 bring the upper end to 5 and 4. The lower neighbour, 3, sorts before 45, so
    // the answer is 3 + 1 = 4.
    Grabada g{{10, 20, 30, 40, 50, 60, 70, 80}, 45};
    EXPECT_EQ(g.inserta(), 4u);
    EXPECT_EQ(g.eventos, (Eventos{"num", "get 0", "get 7", "cmp 10", "cmp 80", "get 3", "cmp 40", "get 5",
                                  "cmp 60", "get 4", "cmp 50"}));
}

TEST_F(Arrcomun, SecuenciasCortasNoLeenDeMas) {
    Grabada vacia{{}, 1};
    // Starts as CIERTO so that the FALSO checked below must have been written by the search.
    booleano_t encontrado = CIERTO;
    EXPECT_EQ(vacia.busca(FALSO, &encontrado), VELDO_ULONG_MAX);
    EXPECT_EQ(encontrado, FALSO);
    EXPECT_EQ(vacia.inserta(), 0u);
    EXPECT_EQ(vacia.eventos, (Eventos{"num", "num"}));

    // With a single element the two ends coincide; it has to be fetched and compared once, not
    // twice.
    Grabada uno{{7}, 7};
    EXPECT_EQ(uno.busca(FALSO, &encontrado), 0u);
    EXPECT_EQ(uno.eventos, (Eventos{"num", "get 0", "cmp 7"}));
}

// Expected reports: a plain one, or one about repeated elements, which
// carries the message in test mode.
struct Esperado {
    const char *expresion;
    // Marks the checks that ask for the test mode when they fail. The same flag supplies the
    // expected number of queries in the test that counts them.
    bool repetidos;
};

// One key search and its outcome. posicion is VELDO_ULONG_MAX when nothing is found, and reportes
// are listed in the order in which the search must make them.
struct CasoBusqueda {
    const char *nombre;
    std::vector<int> datos;
    int clave;
    booleano_t admite_repetidos;
    ULong posicion;
    booleano_t encontrado;
    std::vector<Esperado> reportes;
};

// One insertion search. posicion runs from 0 to the number of elements, the latter meaning after
// the last one; there is no "not found" outcome.
struct CasoInsercion {
    const char *nombre;
    std::vector<int> datos;
    int clave;
    ULong posicion;
    std::vector<Esperado> reportes;
};

// Turns a table's reports into full ones for one mode. The message goes only with a check on
// repeated elements in test mode; the other combinations expect the bare expression.
std::vector<Reporte> como_reportes(const std::vector<Esperado> &esperados, bool modo_prueba) {
    std::vector<Reporte> r;
    for (const auto &e : esperados)
        r.push_back(e.repetidos && modo_prueba ? RM(e.expresion, kArrcomun, kMensaje) : R(e.expresion, kArrcomun));
    return r;
}

// For {1, 2, 2, 2, 3} and key 2, the probe at 2 is equal while the upper end still sorts after the
// key, so nothing is reported; the probe at 1 is equal too, now with an equal upper end, and that
// makes the one report. In {1, 9, 5} the key 5 is present but not found: 9 at position 1 cuts off
// the upper half, and the equal last element gives the disorder away.
const std::vector<CasoBusqueda> kCasosBusqueda = {
    {"vacia", {}, 1, FALSO, VELDO_ULONG_MAX, FALSO, {}},
    {"uno igual", {2}, 2, FALSO, 0, CIERTO, {}},
    {"uno menor", {1}, 2, FALSO, VELDO_ULONG_MAX, FALSO, {}},
    {"uno mayor", {3}, 2, FALSO, VELDO_ULONG_MAX, FALSO, {}},
    {"tras todos", {1, 2, 3, 4, 5, 6, 7, 8}, 9, FALSO, VELDO_ULONG_MAX, FALSO, {}},
    {"antes de todos", {1, 2, 3, 4, 5, 6, 7, 8}, 0, FALSO, VELDO_ULONG_MAX, FALSO, {}},
    {"el primero", {1, 2, 3, 4, 5, 6, 7, 8}, 1, FALSO, 0, CIERTO, {}},
    {"el ultimo", {1, 2, 3, 4, 5, 6, 7, 8}, 8, FALSO, 7, CIERTO, {}},
    {"repetidos admitidos", {1, 2, 2, 2, 3}, 2, CIERTO, 1, CIERTO, {}},
    {"repetidos no admitidos", {1, 2, 2, 2, 3}, 2, FALSO, 1, CIERTO, {{"comp2 == comparac_PRIMERO_MAYOR", true}}},
    {"dos iguales", {2, 2}, 2, FALSO, 0, CIERTO, {{"comp2 == comparac_PRIMERO_MAYOR", true}}},
    {"dos iguales admitidos", {2, 2}, 2, CIERTO, 0, CIERTO, {}},
    {"desordenada", {5, 1}, 3, FALSO, VELDO_ULONG_MAX, FALSO,
     {{"comp2 == comparac_PRIMERO_MAYOR", true}}},
    {"desorden en medio", {1, 9, 5}, 5, FALSO, VELDO_ULONG_MAX, FALSO, {{"comp2 == comparac_PRIMERO_MAYOR", false}}},
    // A first element that does not sort before the key, with repeats
    // allowed: the last one must not sort before it either.
    {"primero mayor y ultimo menor, admitidos", {5, 1}, 3, CIERTO, VELDO_ULONG_MAX, FALSO,
     {{"comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR", false}}},
    {"primero igual y ultimo menor, admitidos", {3, 1}, 3, CIERTO, 0, CIERTO,
     {{"comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR", false}}},
    {"primero igual y ultimo menor", {3, 1}, 3, FALSO, 0, CIERTO, {{"comp2 == comparac_PRIMERO_MAYOR", true}}},
    {"primero igual y ultimo igual, admitidos", {3, 4, 3}, 3, CIERTO, 0, CIERTO, {}},
};

TEST_F(Arrcomun, CasosDeBusqueda) {
    for (bool modo : {false, true}) {
        pon_modo_prueba(modo);
        for (const auto &c : kCasosBusqueda) {
            SCOPED_TRACE(std::string(c.nombre) + (modo ? " (test mode)" : ""));
            Grabada g{c.datos, c.clave};
            // 7 is an outcome no case expects, so a search that leaves the flag unwritten fails
            // the comparison.
            booleano_t encontrado = 7;
            EXPECT_EQ(g.busca(c.admite_repetidos, &encontrado), c.posicion);
            EXPECT_EQ(encontrado, c.encontrado);
            espera(como_reportes(c.reportes, modo));
        }
    }
}

// For {1, 2, 2, 3} and key 2, the probes at 1 and 2 are equal and report once each; each then
// becomes the lower end and is reported again as such on the next round. The closing check adds
// the fifth report, and the answer is 2 + 1 = 3, after the last equal element.
const std::vector<CasoInsercion> kCasosInsercion = {
    {"vacia", {}, 1, 0, {}},
    {"uno igual", {2}, 2, 1, {{"comp == comparac_PRIMERO_MENOR", false}}},
    {"uno menor", {1}, 2, 1, {}},
    {"uno mayor", {3}, 2, 0, {}},
    {"tras todos", {10, 20, 30, 40, 50, 60, 70, 80}, 90, 8, {}},
    {"antes de todos", {10, 20, 30, 40, 50, 60, 70, 80}, 0, 0, {}},
    {"entre dos", {10, 20, 30, 40, 50, 60, 70, 80}, 45, 4, {}},
    {"igual al ultimo de dos", {1, 2}, 2, 1, {{"comp2 == comparac_PRIMERO_MAYOR", false}}},
    {"igual en medio",
     {1, 2, 2, 3},
     2,
     3,
     {{"comp_medio == comparac_PRIMERO_MENOR", true},
      {"comp1 == comparac_PRIMERO_MENOR", false},
      {"comp_medio == comparac_PRIMERO_MENOR", true},
      {"comp1 == comparac_PRIMERO_MENOR", false},
      {"comp == comparac_PRIMERO_MENOR", false}}},
    {"igual al primero",
     {2, 3, 4},
     2,
     1,
     {{"comp1 == comparac_PRIMERO_MENOR", false},
      {"comp1 == comparac_PRIMERO_MENOR", false},
      {"comp == comparac_PRIMERO_MENOR", false}}},
    // The last element must sort after the key.
    {"ultimo igual, lejos", {1, 5, 3}, 3, 1, {{"comp2 == comparac_PRIMERO_MAYOR", false}}},
    // Ends that close the range on different answers.
    {"primero mayor y ultimo menor",
     {5, 1},
     3,
     0,
     {{"comp2 == comparac_PRIMERO_MAYOR", false}, {"comp1 == comp2", false}}},
    {"primero mayor y ultimo igual",
     {5, 3},
     3,
     0,
     {{"comp2 == comparac_PRIMERO_MAYOR", false}, {"comp1 == comp2", false}}},
    {"primero igual y ultimo menor",
     {3, 1},
     3,
     2,
     {{"comp1 == comparac_PRIMERO_MENOR", false},
      {"comp1 == comp2", false},
      {"comp == comparac_PRIMERO_MENOR", false}}},
    // Disorder inside: only an equal probe is seen; the ends alone see none.
    {"desordenada con igual en medio",
     {1, 5, 3, 9},
     5,
     3,
     {{"comp_medio == comparac_PRIMERO_MENOR", true}, {"comp1 == comparac_PRIMERO_MENOR", false}}},
    {"desordenada sin iguales", {1, 9, 2}, 5, 3, {}},
};

TEST_F(Arrcomun, CasosDeInsercion) {
    for (bool modo : {false, true}) {
        pon_modo_prueba(modo);
        for (const auto &c : kCasosInsercion) {
            SCOPED_TRACE(std::string(c.nombre) + (modo ? " (test mode)" : ""));
            Grabada g{c.datos, c.clave};
            EXPECT_EQ(g.inserta(), c.posicion);
            espera(como_reportes(c.reportes, modo));
        }
    }
}

// Comparisons that answer outside the three values, through both searches.
struct CasoFueraDeRango {
    const char *nombre;
    std::vector<int> datos;
    int clave;
    // A plain function pointer, so the lambdas in the table must not capture anything; what they
    // need comes in as the element and the key.
    Forzada forzada;
    ULong busqueda;  // with repeats not allowed
    booleano_t encontrado;
    std::vector<Esperado> reportes_busqueda;
    ULong insercion;
    std::vector<Esperado> reportes_insercion;
};

// An unknown answer moves the lower end, just as "sorts before" does, but counts as found if the
// search closes on it. With {1, 2, 3} and 7 for the middle element, the search goes right, closes
// on 3, which sorts after the key, and finds nothing. With {1, 2} and 9 for the last element, it
// closes on that element and answers position 1, found.
const std::vector<CasoFueraDeRango> kCasosFueraDeRango = {
    {"uno solo", {1}, 1, [](int, int) { return comparac_t{5}; }, 0, CIERTO, {}, 1,
     {{"comp == comparac_PRIMERO_MENOR", false}}},
    {"en medio",
     {1, 2, 3},
     2,
     [](int e, int k) { return e == 2 ? comparac_t{7} : compara_numeros(e, k); },
     VELDO_ULONG_MAX,
     FALSO,
     {{"comp_medio == comparac_PRIMERO_MENOR", false}, {"comp1 == comparac_PRIMERO_MENOR", false}},
     2,
     {{"comp_medio == comparac_PRIMERO_MENOR", true},
      {"comp1 == comparac_PRIMERO_MENOR", false},
      {"comp == comparac_PRIMERO_MENOR", false}}},
    {"el primero",
     {1, 2},
     1,
     [](int e, int k) { return e == 1 ? comparac_t{-4} : compara_numeros(e, k); },
     VELDO_ULONG_MAX,
     FALSO,
     {{"comp1 == comparac_PRIMERO_MENOR", false}},
     1,
     {{"comp1 == comparac_PRIMERO_MENOR", false}, {"comp == comparac_PRIMERO_MENOR", false}}},
    {"el ultimo",
     {1, 2},
     2,
     [](int e, int k) { return e == 2 ? comparac_t{9} : compara_numeros(e, k); },
     1,
     CIERTO,
     {{"comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR", false}},
     1,
     {{"comp2 == comparac_PRIMERO_MAYOR", false}}},
};

TEST_F(Arrcomun, ResultadosFueraDeLosTresValores) {
    for (bool modo : {false, true}) {
        pon_modo_prueba(modo);
        for (const auto &c : kCasosFueraDeRango) {
            SCOPED_TRACE(std::string(c.nombre) + (modo ? " (test mode)" : ""));
            Grabada g{c.datos, c.clave};
            // Has to be in place before either search, because the same recorder serves both. Its
            // log simply runs on from one to the other, which does no harm here, as this test does
            // not look at it.
            g.forzada = c.forzada;
            booleano_t encontrado = 7;
            EXPECT_EQ(g.busca(FALSO, &encontrado), c.busqueda);
            EXPECT_EQ(encontrado, c.encontrado);
            espera(como_reportes(c.reportes_busqueda, modo));
            EXPECT_EQ(g.inserta(), c.insercion);
            espera(como_reportes(c.reportes_insercion, modo));
        }
    }
}

TEST_F(Arrcomun, ArgumentosNulosSeInformanSinUsarlos) {
    Grabada g{{1, 2}, 1};
    booleano_t encontrado = CIERTO;
    EXPECT_EQ(arrcomun_busca(&g, nullptr, nullptr, nullptr, &g, FALSO, &encontrado), VELDO_ULONG_MAX);
    EXPECT_EQ(encontrado, FALSO);
    espera({R("(func_busca) != NULL", kArrcomun), R("(func_get) != NULL", kArrcomun),
            R("(func_num_elems) != NULL", kArrcomun)});
    EXPECT_EQ(arrcomun_dame_posicion_insercion(&g, nullptr, Grabada::num, nullptr, &g), 0u);
    espera({R("(func_compara) != NULL", kArrcomun), R("(func_get) != NULL", kArrcomun)});
    // The second call did receive a valid num callback, so an empty log shows that one missing
    // callback stops the search before it uses those it has.
    EXPECT_TRUE(g.eventos.empty());

    // A null outcome address is reported and never written; the position
    // still comes back.
    EXPECT_EQ(g.busca(FALSO, nullptr), 0u);
    espera({R("(encontrado) != NULL", kArrcomun)});
    // An empty sequence leaves by its own early exit, so the null outcome address is tried there
    // as well.
    Grabada vacia{{}, 1};
    EXPECT_EQ(vacia.busca(FALSO, nullptr), VELDO_ULONG_MAX);
    espera({R("(encontrado) != NULL", kArrcomun)});
}

#if defined(__ELF__)
TEST_F(Arrcomun, ElModoDePruebaSoloSeConsultaAlFallarUnaComprobacionDeRepetidos) {
    int repetidos = 0;
    // Earlier tests in the same process may have moved the counter, so the count starts from zero
    // here.
    g_consultas_modo = 0;
    for (const auto &c : kCasosBusqueda) {
        Grabada g{c.datos, c.clave};
        booleano_t encontrado;
        g.busca(c.admite_repetidos, &encontrado);
        for (const auto &e : c.reportes) repetidos += e.repetidos;
    }
    for (const auto &c : kCasosInsercion) {
        Grabada g{c.datos, c.clave};
        g.inserta();
        for (const auto &e : c.reportes) repetidos += e.repetidos;
    }
    // Throws the reports away: their content is checked by the table tests, and here only the
    // number of queries matters.
    toma();
    // The tables hold four such reports for the key search and three for the insertion, so seven
    // queries are expected. A search that asked once per call, or on checks that pass, would give
    // another count.
    EXPECT_EQ(g_consultas_modo, repetidos);
}
#endif

// --- An independent model. ----------------------------------------------
//
// The two searches written out step by step from their description, over
// any sequence of numbers: it logs each fetch and comparison as the
// recorders do, and each failed check as the report it must make.
struct Modelo {
    ULong n;
    // The sequence is a function of the position, not a container, so the same model can also walk
    // the 0xFFFFFFFF elements of Virtual, which are never stored.
    std::function<long long(ULong)> elemento;
    std::function<comparac_t(long long)> compara_con_clave;
    // Both searches append to the same two logs. Use a fresh model or clear them between calls
    // when each search is to be compared on its own.
    Eventos eventos;
    std::vector<Esperado> reportes;

    static constexpr comparac_t kMenor = comparac_PRIMERO_MENOR;
    static constexpr comparac_t kIguales = comparac_IGUALES;
    static constexpr comparac_t kMayor = comparac_PRIMERO_MAYOR;

    // Fetching is kept apart from comparing so that the searches below can log both ends' fetches
    // before the first comparison, which is the order the callbacks must see.
    long long trae(ULong pos) {
        eventos.push_back("get " + std::to_string(pos));
        return elemento(pos);
    }
    comparac_t compara(long long e) {
        eventos.push_back("cmp " + std::to_string(e));
        return compara_con_clave(e);
    }
    // A failed check is noted and the model carries on, since the searches still have to give an
    // answer after a report. Only the pointer to the text is kept, so it must outlive the model,
    // as string literals do.
    void comprueba(bool cumple, const char *texto, bool repetidos = false) {
        if (!cumple) reportes.push_back({texto, repetidos});
    }
    // The exact midpoint, whatever the size.
    static ULong medio(ULong pos1, ULong pos2) {
        // The sum is taken in 64 bits: for 0x80000000 and 0xFFFFFFFE it is 0x17FFFFFFE and the
        // midpoint 0xBFFFFFFF, while a 32-bit sum would wrap and give 0x3FFFFFFF, below both ends.
        return static_cast<ULong>((static_cast<uint64_t>(pos1) + pos2) / 2);
    }

    // Halves the range with the lower end before the key and the upper end equal to it or after
    // it. An equal probe becomes the upper end, so the search keeps going left and, in an ordered
    // sequence, ends on the first of several equal elements. Disorder and unknown answers break
    // that rule; they are reported and the halving goes on.
    std::pair<ULong, booleano_t> busca(booleano_t admite_repetidos) {
        eventos.push_back("num");
        if (n == 0) return {VELDO_ULONG_MAX, FALSO};
        if (n == 1) {
            const long long e = trae(0);
            return termina_busqueda(0, compara(e));
        }
        ULong pos1 = 0, pos2 = n - 1;
        const long long primero = trae(pos1), ultimo = trae(pos2);
        comparac_t comp1 = compara(primero), comp2 = compara(ultimo);
        while (pos1 != pos2) {
            // Can be true only on the first round: later the lower end takes just the probes that
            // are neither equal nor after the key. The first element then settles the search, as
            // the result if equal, or as proof that the key is absent if it sorts after.
            if (comp1 == kIguales || comp1 == kMayor) {
                // Compares with CIERTO here but with FALSO at the equal probe below. A third value
                // such as 2 therefore gets the strict check at the ends and no check at an equal
                // probe, and the random tests pass 2 to pin this down.
                if (admite_repetidos == CIERTO)
                    comprueba(comp2 == kIguales || comp2 == kMayor,
                              "comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR");
                else
                    comprueba(comp2 == kMayor, "comp2 == comparac_PRIMERO_MAYOR", true);
                pos2 = pos1;
                comp2 = comp1;
                break;
            }
            comprueba(comp1 == kMenor, "comp1 == comparac_PRIMERO_MENOR");
            // The last element sorts before the key, so the key lies beyond the sequence. Closing
            // on that end, with its answer, makes termina_busqueda say "not found" without a
            // single probe.
            if (comp2 == kMenor) {
                pos1 = pos2;
                comp1 = comp2;
                break;
            }
            comprueba(comp2 == kIguales || comp2 == kMayor,
                      "comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR");
            // No position is left between the ends, and the lower one has been passed over, so the
            // upper one, already compared, decides. Leaving here also keeps the midpoint strictly
            // inside the range below, so each round shrinks it.
            if (pos1 + 1 == pos2) {
                pos1 = pos2;
                comp1 = comp2;
                break;
            }
            const ULong pos_medio = medio(pos1, pos2);
            const comparac_t comp_medio = compara(trae(pos_medio));
            if (comp_medio == kIguales) {
                if (admite_repetidos == FALSO) comprueba(comp2 == kMayor, "comp2 == comparac_PRIMERO_MAYOR", true);
                pos2 = pos_medio;
                comp2 = comp_medio;
            } else if (comp_medio == kMayor) {
                comprueba(comp2 == kMayor, "comp2 == comparac_PRIMERO_MAYOR");
                pos2 = pos_medio;
                comp2 = comp_medio;
            } else {
                // Takes in unknown answers as well as "sorts before": they are reported, then
                // treated as if the key lay to the right, so the loop still ends.
                comprueba(comp_medio == kMenor, "comp_medio == comparac_PRIMERO_MENOR");
                pos1 = pos_medio;
                comp1 = comp_medio;
            }
        }
        // Each way out of this loop copies the answer along with the position, so the check holds
        // here whatever the callbacks answer. In the insertion search, two exits move the position
        // alone and it can fail.
        comprueba(comp1 == comp2, "comp1 == comp2");
        return termina_busqueda(pos1, comp1);
    }

    // Only the two "sorts before" and "sorts after" answers mean absent; an unknown one counts as
    // found. A lone element compared as 5 is thus found at position 0.
    static std::pair<ULong, booleano_t> termina_busqueda(ULong pos, comparac_t comp) {
        if (comp == kMenor || comp == kMayor) return {VELDO_ULONG_MAX, FALSO};
        return {pos, CIERTO};
    }

    // Differs from the key search in what an equal probe does: it becomes the lower end, so the
    // search drifts right and the answer falls after the equal elements it has met. The result
    // comes from the lower end, as the place just after it, unless that element itself sorts after
    // the key.
    ULong inserta() {
        eventos.push_back("num");
        if (n == 0) return 0;
        if (n == 1) {
            const long long e = trae(0);
            return termina_insercion(0, compara(e));
        }
        ULong pos1 = 0, pos2 = n - 1;
        const long long primero = trae(pos1), ultimo = trae(pos2);
        comparac_t comp1 = compara(primero), comp2 = compara(ultimo);
        while (pos1 != pos2) {
            if (comp1 == kMayor) {
                comprueba(comp2 == kMayor, "comp2 == comparac_PRIMERO_MAYOR");
                // Moves the position but leaves comp2 as it was, so a last element that does not
                // sort after the key makes the closing comp1 == comp2 check fail too: {5, 1} with
                // key 3 gives two reports and position 0.
                pos2 = pos1;
                break;
            }
            // Runs on each round, so an equal lower end is reported again while the range is still
            // closing. For {2, 3, 4} and key 2 it fails twice, once before and once after the
            // probe at 1, and the closing check adds a third report.
            comprueba(comp1 == kMenor, "comp1 == comparac_PRIMERO_MENOR");
            if (comp2 == kMenor) {
                // comp1 keeps the first element's answer. With {3, 1} and key 3, that "equal"
                // travels to position 1, disagrees with comp2, and the result is 1 + 1 = 2.
                pos1 = pos2;
                break;
            }
            comprueba(comp2 == kMayor, "comp2 == comparac_PRIMERO_MAYOR");
            if (pos1 + 1 == pos2) {
                // Closes on the lower neighbour, where the key search takes the upper one, because
                // the insertion place is counted from the element that stays to the left.
                pos2 = pos1;
                comp2 = comp1;
                break;
            }
            const ULong pos_medio = medio(pos1, pos2);
            const comparac_t comp_medio = compara(trae(pos_medio));
            if (comp_medio == kMayor) {
                pos2 = pos_medio;
                comp2 = comp_medio;
            } else {
                comprueba(comp_medio == kMenor, "comp_medio == comparac_PRIMERO_MENOR", true);
                pos1 = pos_medio;
                comp1 = comp_medio;
            }
        }
        comprueba(comp1 == comp2, "comp1 == comp2");
        return termina_insercion(pos1, comp1);
    }

    // An equal or unknown answer is reported and still handled as "sorts before". The result is at
    // most the number of elements, because pos is at most one less.
    ULong termina_insercion(ULong pos, comparac_t comp) {
        if (comp == kMayor) return pos;
        comprueba(comp == kMenor, "comp == comparac_PRIMERO_MENOR");
        return pos + 1;
    }
};

// The model keeps a reference to datos, so the vector must outlive it and not be a temporary; the
// key and the comparison are copied.
Modelo modelo_de(const std::vector<int> &datos, int clave, Forzada forzada) {
    return Modelo{static_cast<ULong>(datos.size()),
                  [&datos](ULong pos) { return static_cast<long long>(datos[pos]); },
                  [clave, forzada](long long e) {
                      return forzada != nullptr ? forzada(static_cast<int>(e), clave) : compara_numeros(e, clave);
                  },
                  {},
                  {}};
}

// --- Random sequences against the model. --------------------------------

// Answers for the random rounds: the plain comparison, and comparisons that
// answer outside the three values for some elements.
const Forzada kComparaciones[] = {
    nullptr,
    [](int e, int k) { return e == k ? comparac_t{2} : compara_numeros(e, k); },
    [](int e, int k) { return e == k + 1 ? comparac_t{-3} : compara_numeros(e, k); },
    [](int e, int k) { return static_cast<comparac_t>((e * 7 + k) % 5 - 2); },
};

// The order of the values matters: the random test obtains one by casting the round number modulo
// 3.
enum class Forma { ordenada, con_repetidos, desordenada };

// Makes 0 to 40 elements. Ordered sequences climb by 1 or 2, so none repeats; with repeats the
// step may be 0; disordered ones draw from 0 to 20. mayor comes back as the largest value, or 1 if
// that is greater or there are no elements, so keys from 0 to mayor + 1 also fall before and after
// the sequence.
std::vector<int> secuencia(std::mt19937 &azar, Forma forma, int &mayor) {
    std::vector<int> datos(static_cast<size_t>(std::uniform_int_distribution<int>(0, 40)(azar)));
    int v = 1;
    for (int &d : datos) {
        if (forma == Forma::desordenada) {
            d = std::uniform_int_distribution<int>(0, 20)(azar);
            v = std::max(v, d);
        } else {
            v += std::uniform_int_distribution<int>(forma == Forma::ordenada ? 1 : 0, 2)(azar);
            d = v;
        }
    }
    mayor = v;
    return datos;
}

class ArrcomunAleatorio : public Arrcomun {
protected:
    // The numeric containers' in-place sequence over the same numbers.
    struct EnSitio {
        template <class T>
        explicit EnSitio(const std::vector<T> &datos) {
            for (T d : datos) arr_AppendULong(arr, static_cast<ULong>(d));
        }
        // Frees the array it created, so an EnSitio must not be copied, or two objects would
        // destroy the same array.
        ~EnSitio() { arr_DestruyeULong(&arr); }
        // The sequence borrows the array: it must not be used after the EnSitio is gone.
        arrcomun::SecuenciaULong con(ULong clave) const { return {arr, clave}; }
        arr_ulong_t *arr = arr_CreaULong(0);
    };
};

TEST_F(ArrcomunAleatorio, CoincideConElModeloLlamadaALlamada) {
    std::mt19937 azar(20261222);
    for (int vuelta = 0; vuelta < 6000; ++vuelta) {
        const bool modo = vuelta % 2 == 1;
        pon_modo_prueba(modo);
        const Forma forma = static_cast<Forma>(vuelta % 3);
        // The shape changes on each round and the comparison every three, so twelve rounds in a
        // row meet all their pairs. Round 7, for example, has repeats (7 % 3 = 1) and the third
        // comparison (7 / 3 = 2).
        const Forzada forzada = kComparaciones[(vuelta / 3) % 4];
        int mayor = 0;
        const std::vector<int> datos = secuencia(azar, forma, mayor);
        const int clave = std::uniform_int_distribution<int>(0, mayor + 1)(azar);
        SCOPED_TRACE("round " + std::to_string(vuelta));

        for (booleano_t admite : {CIERTO, FALSO, booleano_t{2}}) {
            // The model and the recorder are new for each value of admite, so their logs hold one
            // search each and can be compared whole.
            Modelo m = modelo_de(datos, clave, forzada);
            const auto [posicion, hallado] = m.busca(admite);
            Grabada g{datos, clave};
            g.forzada = forzada;
            booleano_t encontrado = 7;
            EXPECT_EQ(g.busca(admite, &encontrado), posicion);
            EXPECT_EQ(encontrado, hallado);
            EXPECT_EQ(g.eventos, m.eventos);
            espera(como_reportes(m.reportes, modo));
            // The in-place sequence compares its own numbers and takes no callback, so it can
            // match the model only in rounds that use the plain comparison.
            if (forzada == nullptr) {
                EnSitio en_sitio(datos);
                encontrado = 7;
                EXPECT_EQ(arrcomun::busca(en_sitio.con(static_cast<ULong>(clave)), admite, &encontrado), posicion);
                EXPECT_EQ(encontrado, hallado);
                espera(como_reportes(m.reportes, modo));
            }
        }

        Modelo m = modelo_de(datos, clave, forzada);
        const ULong posicion = m.inserta();
        Grabada g{datos, clave};
        g.forzada = forzada;
        EXPECT_EQ(g.inserta(), posicion);
        EXPECT_EQ(g.eventos, m.eventos);
        espera(como_reportes(m.reportes, modo));
        if (forzada == nullptr) {
            EnSitio en_sitio(datos);
            EXPECT_EQ(arrcomun::posicion_insercion(en_sitio.con(static_cast<ULong>(clave))), posicion);
            espera(como_reportes(m.reportes, modo));
        }
    }
}

// The model itself, on ordered sequences, against the standard searches.
TEST_F(ArrcomunAleatorio, ElModeloCoincideConLowerBound) {
    std::mt19937 azar(5);
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        int mayor = 0;
        const std::vector<int> datos = secuencia(azar, Forma::ordenada, mayor);
        const int clave = std::uniform_int_distribution<int>(0, mayor + 1)(azar);
        SCOPED_TRACE("round " + std::to_string(vuelta));
        const auto lb = static_cast<ULong>(std::lower_bound(datos.begin(), datos.end(), clave) - datos.begin());
        const bool presente = std::binary_search(datos.begin(), datos.end(), clave);
        Modelo m = modelo_de(datos, clave, nullptr);
        EXPECT_EQ(m.busca(FALSO), std::make_pair(presente ? lb : VELDO_ULONG_MAX, presente ? CIERTO : FALSO));
        EXPECT_TRUE(m.reportes.empty());
        const ULong insercion = m.inserta();
        // An equal element at the end of a longer sequence gives lb: {1, 2} with key 2 closes on
        // position 0 and answers 1. Otherwise the equal element becomes the lower end and the
        // answer is lb + 1, as with {2, 3, 4} and key 2.
        if (presente) {
            // Next to the equal element, after reporting it.
            EXPECT_TRUE(insercion == lb || insercion == lb + 1) << insercion;
            EXPECT_FALSE(m.reportes.empty());
        } else {
            EXPECT_EQ(insercion, lb);
            EXPECT_TRUE(m.reportes.empty());
        }
    }
}

// --- The fast path against the checking path. ----------------------------

// What one call of a search leaves behind.
struct Huella {
    ULong posicion;
    booleano_t encontrado;
    std::vector<Reporte> reportes;
    // Compared besides the reports themselves, so both paths must report a given breach from the
    // same source line.
    std::vector<ULong> lineas;
    int consultas_modo;
};

void compara_huellas(const Huella &rapida, const Huella &comprobada) {
    EXPECT_EQ(rapida.posicion, comprobada.posicion);
    EXPECT_EQ(rapida.encontrado, comprobada.encontrado);
    EXPECT_EQ(rapida.reportes, comprobada.reportes);
    EXPECT_EQ(rapida.lineas, comprobada.lineas);
    EXPECT_EQ(rapida.consultas_modo, comprobada.consultas_modo);
}

class ArrcomunViaRapida : public ArrcomunAleatorio {
protected:
    // The call receives the found flag by reference and returns the position. An insertion has no
    // flag to set, so its calls ignore the argument; 7 then remains in both footprints and
    // compares equal. Take any pending reports before calling this, or they would be counted as
    // this call's.
    template <class F>
    Huella huella(F llamada) {
#if defined(__ELF__)
        const int antes = g_consultas_modo;
#else
        const int antes = 0;
#endif
        Huella h{};
        h.encontrado = 7;
        h.posicion = llamada(h.encontrado);
        h.reportes = toma();
        for (const auto &r : h.reportes) h.lineas.push_back(r.linea);
#if defined(__ELF__)
        h.consultas_modo = g_consultas_modo - antes;
#else
        h.consultas_modo = antes;
#endif
        return h;
    }

    // Sequences of every shape: ordered, repeated, disordered, nearly
    // ordered, of 0, 1 and 2 elements and of many, over values that include
    // both ends of the range.
    std::vector<ULong> secuencia(std::mt19937 &azar, int vuelta) {
        // Holds the values on both sides of the signed boundary as well as the ends: a comparison
        // made as signed, or by subtraction, would put 0x80000000 before 0x7FFFFFFF.
        static const ULong kExtremos[] = {0, 1, 2, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
        const auto numero = [&azar] {
            return azar() % 2 == 0 ? kExtremos[azar() % 7] : static_cast<ULong>(azar() % 48);
        };
        // Large enough, now and then, for each depth of prefetching, in
        // every shape.
        const bool grande = vuelta % 64 == 0;
        const size_t n = grande ? desde_para_ronda_grande(vuelta / 64) + azar() % 64
                                : (vuelta % 4 == 0 ? azar() % 3 : azar() % 48);
        std::vector<ULong> d(n);
        for (ULong &x : d) x = grande ? static_cast<ULong>(azar()) : numero();
        // Large rounds are multiples of 64, for which vuelta / 4 is a multiple of 16 and would
        // select case 0 every time; dividing by 64 instead takes them through the four shapes.
        switch ((grande ? vuelta / 64 : vuelta / 4) % 4) {
        case 0:  // ascending, no repeats
            std::sort(d.begin(), d.end());
            d.erase(std::unique(d.begin(), d.end()), d.end());
            break;
        case 1:  // ascending with repeats
            std::sort(d.begin(), d.end());
            // Large sequences draw from the full 32-bit range and seldom repeat by chance, so a
            // run of 100 equal elements is planted. The value comes from inside the run, which
            // keeps the order; the sequence must have at least 200 elements.
            if (grande) std::fill(d.begin() + 100, d.begin() + 200, d[150]);
            break;
        case 2:  // nearly ascending: a few pairs swapped
            std::sort(d.begin(), d.end());
            // The size test also protects the modulo from an empty sequence. Both indices may
            // coincide, in which case that swap changes nothing.
            for (int i = 0; i < 2 && d.size() > 1; ++i) std::swap(d[azar() % d.size()], d[azar() % d.size()]);
            break;
        default:  // any order
            break;
        }
        return d;
    }
};

TEST_F(ArrcomunViaRapida, DaLoMismoQueLaViaQueComprueba) {
    std::mt19937 azar(11);
    int rapidas = 0;  // calls that the fast path answered alone
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        pon_modo_prueba(vuelta % 2 == 1);
        const std::vector<ULong> datos = secuencia(azar, vuelta);
        ULong clave = static_cast<ULong>(azar());
        // Three keys in four, when there are elements, lie at an element or one step to either
        // side of it, where the searches decide between neighbours. The arithmetic is unsigned, so
        // 0 minus 1 becomes 0xFFFFFFFF, which is a valid key too.
        if (!datos.empty() && azar() % 4 != 0) clave = datos[azar() % datos.size()] + (azar() % 3) - 1;
        if (azar() % 8 == 0) clave = azar() % 2 == 0 ? 0 : 0xFFFFFFFFu;
        SCOPED_TRACE("round " + std::to_string(vuelta) + ", " + std::to_string(datos.size()) + " elements, key " +
                     std::to_string(clave));
        const EnSitio en_sitio(datos);
        const arrcomun::SecuenciaULong s = en_sitio.con(0);
        const arrcomun::SecuenciaULong sc{s.arr, clave};

        for (booleano_t admite : {CIERTO, FALSO, booleano_t{2}}) {
            // Both paths get the same sequence and key one after the other, each inside huella, so
            // each footprint holds the reports and mode queries of one call.
            const Huella rapida = huella([&](booleano_t &e) { return arrcomun::busca(sc, admite, &e); });
            const Huella comprobada =
                huella([&](booleano_t &e) { return arrcomun::busca_verificando(sc, admite, &e); });
            compara_huellas(rapida, comprobada);
            // Only key searches are counted, three per round and 60000 in all; the insertions
            // below are compared but left out of the figure.
            rapidas += comprobada.reportes.empty();
        }
        const Huella rapida = huella([&](booleano_t &) { return arrcomun::posicion_insercion(sc); });
        const Huella comprobada = huella([&](booleano_t &) { return arrcomun::posicion_insercion_verificando(sc); });
        compara_huellas(rapida, comprobada);
    }
    // Most calls meet no breach; the rest went through the fallback.
    EXPECT_GT(rapidas, 20000);
}

// --- The fast path of pure comparisons against the checking path. ----------

// The string sets' sequences, exact and by prefix in both case modes, over
// strings of a small alphabet in which case pairs, prefixes and empty
// strings are common, so that equal, repeated and disordered elements turn
// up in every shape of sequence; the alphabet holds the lowest and highest
// bytes besides.
class ArrcomunViaPura : public ArrcomunViaRapida {
protected:
    // Words have 0 to 3 letters, so about one in four is empty. No letter is the zero byte, so
    // c_str() carries the whole word; the 7 in the modulo must follow the size of the table.
    static std::string palabra(std::mt19937 &azar) {
        static const char kLetras[] = {'a', 'A', 'b', '\xE1', '\xC1', '\x01', '\xFF'};
        std::string p(azar() % 4, ' ');
        for (char &c : p) c = kLetras[azar() % 7];
        return p;
    }

    // Sorts with the comparison the policy itself uses. Plain byte order could count as disorder
    // under that policy, and the "ascending" shapes would not be ascending for the search.
    template <class Politica>
    static void ordena(std::vector<std::string> &d) {
        std::sort(d.begin(), d.end(), [](const std::string &a, const std::string &b) {
            return plegado::compara<Politica>(a.c_str(), b.c_str()) == comparac_PRIMERO_MENOR;
        });
    }

    template <class Politica>
    std::vector<std::string> secuencia(std::mt19937 &azar, int vuelta) {
        const bool grande = vuelta % 64 == 0;
        const size_t n = grande ? 3000 + azar() % 64 : (vuelta % 4 == 0 ? azar() % 3 : azar() % 40);
        std::vector<std::string> d(n);
        for (auto &p : d) p = grande ? palabra(azar) + palabra(azar) + palabra(azar) : palabra(azar);
        switch ((vuelta / 4) % 4) {
        case 0:  // ascending, no repeats
            ordena<Politica>(d);
            // Uniqueness is also the policy's: of several neighbours it holds equal, even if their
            // bytes differ, only the first is kept, so this shape has no repeats in the eyes of
            // the search.
            d.erase(std::unique(d.begin(), d.end(),
                                [](const std::string &a, const std::string &b) {
                                    return plegado::iguales<Politica>(a.c_str(), b.c_str());
                                }),
                    d.end());
            break;
        case 1:  // ascending with repeats
            ordena<Politica>(d);
            break;
        case 2:  // nearly ascending: a few pairs swapped
            ordena<Politica>(d);
            for (int i = 0; i < 2 && d.size() > 1; ++i) std::swap(d[azar() % d.size()], d[azar() % d.size()]);
            break;
        default:  // any order
            break;
        }
        return d;
    }

    template <class Politica>
    int compara_con_la_via_que_comprueba(unsigned semilla) {
        std::mt19937 azar(semilla);
        int limpias = 0;  // calls that made no report
        for (int vuelta = 0; vuelta < 6000; ++vuelta) {
            pon_modo_prueba(vuelta % 2 == 1);
            const std::vector<std::string> datos = secuencia<Politica>(azar, vuelta);
            std::string clave = palabra(azar);
            if (!datos.empty() && azar() % 2 != 0) {
                clave = datos[azar() % datos.size()];
                // Cuts half of the keys taken from an element to a random length, from empty to
                // whole, so that prefix searches have something to match. The + 1 allows the whole
                // length and avoids a modulo by zero.
                if (azar() % 2 != 0) clave.resize(azar() % (clave.size() + 1));
            }
            SCOPED_TRACE("round " + std::to_string(vuelta) + ", " + std::to_string(datos.size()) +
                         " elements, key \"" + clave + "\"");
            arr_cadena_t *arr = arr_CreaCADENA(0);
            for (const auto &p : datos) arr_AppendCADENA(arr, p.c_str());
            // Both sequences borrow the array and the key's characters, so neither clave nor arr
            // may change or go away until the last search of the round.
            const cadorde::Exacta<Politica, char> exacta{arr, clave.c_str()};
            const cadorde::Prefijo<Politica, char> prefijo{{arr, clave.c_str()}};

            for (booleano_t admite : {CIERTO, FALSO, booleano_t{2}}) {
                for (const bool por_prefijo : {false, true}) {
                    // The exact and the prefix sequence are different types, so the choice at run
                    // time needs a callback that accepts either. That is why the searches come
                    // wrapped in generic lambdas instead of being passed by name.
                    const auto via = [&](auto buscar) {
                        return huella([&](booleano_t &e) {
                            return por_prefijo ? buscar(prefijo, admite, &e) : buscar(exacta, admite, &e);
                        });
                    };
                    const Huella rapida = via([](const auto &s, booleano_t a, booleano_t *e) {
                        return arrcomun::busca(s, a, e);
                    });
                    const Huella comprobada = via([](const auto &s, booleano_t a, booleano_t *e) {
                        return arrcomun::busca_verificando(s, a, e);
                    });
                    compara_huellas(rapida, comprobada);
                    // Counts key searches without reports: 6000 rounds, three values of admite and
                    // two kinds of sequence make 36000, and the test asks for more than a third of
                    // them.
                    limpias += comprobada.reportes.empty();
                }
            }
            const Huella rapida = huella([&](booleano_t &) { return arrcomun::posicion_insercion(exacta); });
            const Huella comprobada =
                huella([&](booleano_t &) { return arrcomun::posicion_insercion_verificando(exacta); });
            compara_huellas(rapida, comprobada);
            // Only here, after the insertion searches, can the array go: exacta and prefijo still
            // point to it until then.
            arr_DestruyeCADENA(&arr);
        }
        return limpias;
    }
};

TEST_F(ArrcomunViaPura, DaLoMismoQueLaViaQueComprueba) {
    // Most calls meet no breach; the rest went through the fallback.
    EXPECT_GT(compara_con_la_via_que_comprueba<plegado::DistingueCaso>(5), 12000);
    EXPECT_GT(compara_con_la_via_que_comprueba<plegado::IgnoraCaso>(6), 12000);
}

// --- The midpoint on the largest sequence. --------------------------------

// 0xFFFFFFFF elements that exist only in the callbacks: the element at pos
// is 2 * pos, carried in the pointer-sized element.
struct Virtual {
    static constexpr size_t kMaxSondas = 34;  // 2 ends and 32 halvings
    ULong n = 0xFFFFFFFFu;
    long long clave;
    Eventos eventos;

    static ULong num(const void *s) {
        auto *v = static_cast<Virtual *>(const_cast<void *>(s));
        v->eventos.push_back("num");
        return v->n;
    }
    // The returned pointer is a number in disguise and must never be dereferenced. The last
    // element is 2 * 0xFFFFFFFE = 0x1FFFFFFFC, so pointers need more than 32 bits to carry it.
    static const void *get(const void *s, ULong pos) {
        auto *v = static_cast<Virtual *>(const_cast<void *>(s));
        v->eventos.push_back("get " + std::to_string(pos));
        // A midpoint that wraps can send the halving round in circles: stop it.
        if (v->eventos.size() > 2 * kMaxSondas) throw std::runtime_error("more probes than halvings");
        return reinterpret_cast<const void *>(static_cast<uintptr_t>(pos) * 2);
    }
    static comparac_t compara(const void *elemento, const void *clave) {
        auto *v = *static_cast<Virtual *const *>(clave);
        const auto e = static_cast<long long>(reinterpret_cast<uintptr_t>(elemento));
        v->eventos.push_back("cmp " + std::to_string(e));
        return compara_numeros(e, v->clave);
    }
    Modelo modelo() const {
        return Modelo{n, [](ULong pos) { return 2 * static_cast<long long>(pos); },
                      [k = clave](long long e) { return compara_numeros(e, k); }, {}, {}};
    }
};

TEST_F(Arrcomun, PuntoMedioExactoEnLaSecuenciaMayor) {
    const long long ultimo = 2 * 0xFFFFFFFELL;
    // Even keys are present and odd ones absent. They cover both ends, the neighbour of the last,
    // and the two sides of position 0x80000000, where the sum of two positions no longer fits in
    // 32 bits.
    for (long long clave : {ultimo, ultimo - 2, ultimo - 1, 2 * 0x80000000LL, 2 * 0x7FFFFFFFLL + 1, 0LL, 1LL}) {
        SCOPED_TRACE(clave);
        Virtual v{0xFFFFFFFFu, clave, {}};
        Virtual *yo = &v;
        Modelo m = v.modelo();
        const auto [posicion, hallado] = m.busca(FALSO);
        booleano_t encontrado = 7;
        ULong p = 0;
        EXPECT_NO_THROW(p = arrcomun_busca(&v, Virtual::compara, Virtual::num, Virtual::get, &yo, FALSO, &encontrado));
        EXPECT_EQ(p, posicion);
        EXPECT_EQ(encontrado, hallado);
        // Checks against arithmetic instead of the model, so an error shared by the model and the
        // search would still show: an even key k sits at position k / 2.
        EXPECT_EQ(encontrado, clave % 2 == 0 ? CIERTO : FALSO);
        if (clave % 2 == 0) {
            EXPECT_EQ(posicion, static_cast<ULong>(clave / 2));
        }
        EXPECT_EQ(v.eventos, m.eventos);
        espera({});

        // Both logs must be emptied: the comparison below is for the insertion alone, and entries
        // left over from the key search would make get reach its limit and throw.
        v.eventos.clear();
        m.eventos.clear();
        const ULong insercion = m.inserta();
        EXPECT_NO_THROW(p = arrcomun_dame_posicion_insercion(&v, Virtual::compara, Virtual::num, Virtual::get, &yo));
        EXPECT_EQ(p, insercion);
        if (clave % 2 != 0) {
            // An odd key goes right after the element one below it: key 1 gives 0 + 1 = 1, between
            // the elements 0 and 2.
            EXPECT_EQ(insercion, static_cast<ULong>(clave / 2 + 1));
        }
        EXPECT_EQ(v.eventos, m.eventos);
        toma();  // an equal key is reported; the model says which
    }
}

// --- Report lines. --------------------------------------------------------

// Checks of the same text in the two searches report from lines of their own.
TEST_F(Arrcomun, CadaBusquedaInformaDesdeSusPropiasLineas) {
    std::map<std::string, std::set<ULong>> de_busqueda, de_insercion;
    // Files the lines under the text of the check, after requiring a nonzero line. The caller must
    // take the reports after each search, or those of one would be filed under the other.
    const auto anota = [](std::map<std::string, std::set<ULong>> &lineas, const std::vector<Reporte> &reportes) {
        for (const auto &r : reportes) {
            EXPECT_NE(r.linea, 0u) << r;
            lineas[r.expresion].insert(r.linea);
        }
    };
    // Each table goes through both searches, not just the one it was written for, so that as many
    // checks as possible fail and reveal their lines.
    for (const auto &c : kCasosBusqueda) {
        Grabada g{c.datos, c.clave};
        booleano_t encontrado;
        g.busca(c.admite_repetidos, &encontrado);
        anota(de_busqueda, toma());
        g.inserta();
        anota(de_insercion, toma());
    }
    for (const auto &c : kCasosInsercion) {
        Grabada g{c.datos, c.clave};
        booleano_t encontrado;
        g.busca(CIERTO, &encontrado);
        anota(de_busqueda, toma());
        g.inserta();
        anota(de_insercion, toma());
    }
    for (const auto &c : kCasosFueraDeRango) {
        Grabada g{c.datos, c.clave};
        g.forzada = c.forzada;
        booleano_t encontrado;
        g.busca(FALSO, &encontrado);
        anota(de_busqueda, toma());
        g.inserta();
        anota(de_insercion, toma());
    }
    booleano_t encontrado;
    // With null callbacks the searches report their argument checks; the table cases never trigger
    // these. encontrado is valid, so it adds no report of its own.
    arrcomun_busca(nullptr, nullptr, nullptr, nullptr, nullptr, FALSO, &encontrado);
    anota(de_busqueda, toma());
    arrcomun_dame_posicion_insercion(nullptr, nullptr, nullptr, nullptr, nullptr);
    anota(de_insercion, toma());

    std::set<std::string> comunes;
    for (const auto &[texto, lineas] : de_busqueda) {
        const auto otra = de_insercion.find(texto);
        if (otra == de_insercion.end()) continue;
        comunes.insert(texto);
        for (ULong l : lineas) EXPECT_EQ(otra->second.count(l), 0u) << texto << " at line " << l;
    }
    // Fixes which texts the two searches were seen to share, so the loop above cannot pass by
    // comparing nothing. comp1 == comp2 is not among them because, as the model shows, it can fail
    // only in the insertion search.
    EXPECT_EQ(comunes, (std::set<std::string>{"comp1 == comparac_PRIMERO_MENOR", "comp2 == comparac_PRIMERO_MAYOR",
                                              "comp_medio == comparac_PRIMERO_MENOR", "(func_get) != NULL",
                                              "(func_num_elems) != NULL"}));
}

}  // namespace
