// The ordered searches: the exact sequence of callback calls, the results and
// reports on the edge cases, and a differential check against
// std::lower_bound on random sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "arrcomun.h"
#include "reportes.h"
#include "runmode.h"
#include "vecbase.h"

namespace {

const char *const kArrcomun = "arrcomun (VELDO.DLL)";
const char *const kMensaje = "\xBF" "Estas insertando elementos repetidos en un array ordenado que no los permite?";

// The test mode, as the searches see it.
bool g_modo_prueba = false;

}  // namespace

#if defined(__ELF__)
namespace {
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

// A sequence of ints seen through callbacks that log every call.
struct Grabada {
    Grabada(std::vector<int> d, int k) : datos(std::move(d)), clave(k) {}

    std::vector<int> datos;
    int clave;
    std::vector<std::string> eventos;
    std::vector<comparac_t> respuestas;  // every comparison result, in order
    comparac_t (*forzada)(int, int) = nullptr;

    static ULong num(const void *s) {
        auto *g = static_cast<Grabada *>(const_cast<void *>(s));
        g->eventos.push_back("num");
        return static_cast<ULong>(g->datos.size());
    }
    static const void *get(const void *s, ULong pos) {
        auto *g = static_cast<Grabada *>(const_cast<void *>(s));
        g->eventos.push_back("get " + std::to_string(pos));
        return &g->datos[pos];
    }
    static comparac_t compara(const void *elemento, const void *clave) {
        const int e = *static_cast<const int *>(elemento);
        auto *g = *static_cast<Grabada *const *>(clave);
        g->eventos.push_back("cmp " + std::to_string(e));
        const comparac_t c = g->forzada != nullptr ? g->forzada(e, g->clave)
                                                   : (e < g->clave ? comparac_PRIMERO_MENOR
                                                                   : (e > g->clave ? comparac_PRIMERO_MAYOR
                                                                                   : comparac_IGUALES));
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
    Grabada g{{10, 20, 30, 40, 50, 60, 70, 80}, 45};
    EXPECT_EQ(g.inserta(), 4u);
    EXPECT_EQ(g.eventos, (Eventos{"num", "get 0", "get 7", "cmp 10", "cmp 80", "get 3", "cmp 40", "get 5",
                                  "cmp 60", "get 4", "cmp 50"}));
}

TEST_F(Arrcomun, SecuenciasCortasNoLeenDeMas) {
    Grabada vacia{{}, 1};
    booleano_t encontrado = CIERTO;
    EXPECT_EQ(vacia.busca(FALSO, &encontrado), VELDO_ULONG_MAX);
    EXPECT_EQ(encontrado, FALSO);
    EXPECT_EQ(vacia.inserta(), 0u);
    EXPECT_EQ(vacia.eventos, (Eventos{"num", "num"}));

    Grabada uno{{7}, 7};
    EXPECT_EQ(uno.busca(FALSO, &encontrado), 0u);
    EXPECT_EQ(uno.eventos, (Eventos{"num", "get 0", "cmp 7"}));
}

// Expected reports: a plain one, or one about repeated elements, which
// carries the message in test mode.
struct Esperado {
    const char *expresion;
    bool repetidos;
};

struct CasoBusqueda {
    const char *nombre;
    std::vector<int> datos;
    int clave;
    booleano_t admite_repetidos;
    ULong posicion;
    booleano_t encontrado;
    std::vector<Esperado> reportes;
};

struct CasoInsercion {
    const char *nombre;
    std::vector<int> datos;
    int clave;
    ULong posicion;
    std::vector<Esperado> reportes;
};

std::vector<Reporte> como_reportes(const std::vector<Esperado> &esperados, bool modo_prueba) {
    std::vector<Reporte> r;
    for (const auto &e : esperados)
        r.push_back(e.repetidos && modo_prueba ? RM(e.expresion, kArrcomun, kMensaje) : R(e.expresion, kArrcomun));
    return r;
}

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
};

TEST_F(Arrcomun, CasosDeBusqueda) {
    for (bool modo : {false, true}) {
        pon_modo_prueba(modo);
        for (const auto &c : kCasosBusqueda) {
            SCOPED_TRACE(std::string(c.nombre) + (modo ? " (test mode)" : ""));
            Grabada g{c.datos, c.clave};
            booleano_t encontrado = 7;
            EXPECT_EQ(g.busca(c.admite_repetidos, &encontrado), c.posicion);
            EXPECT_EQ(encontrado, c.encontrado);
            espera(como_reportes(c.reportes, modo));
        }
    }
}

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

TEST_F(Arrcomun, ResultadoFueraDeLosTresValores) {
    Grabada g{{1}, 1};
    g.forzada = [](int, int) { return comparac_t{5}; };
    booleano_t encontrado = FALSO;
    EXPECT_EQ(g.busca(FALSO, &encontrado), 0u);
    EXPECT_EQ(encontrado, CIERTO);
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
    EXPECT_TRUE(g.eventos.empty());

    // A null outcome address is reported and never written; the position
    // still comes back.
    EXPECT_EQ(g.busca(FALSO, nullptr), 0u);
    espera({R("(encontrado) != NULL", kArrcomun)});
    Grabada vacia{{}, 1};
    EXPECT_EQ(vacia.busca(FALSO, nullptr), VELDO_ULONG_MAX);
    espera({R("(encontrado) != NULL", kArrcomun)});
}

#if defined(__ELF__)
TEST_F(Arrcomun, ElModoDePruebaSoloSeConsultaAlFallarUnaComprobacionDeRepetidos) {
    int repetidos = 0;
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
    toma();
    EXPECT_EQ(g_consultas_modo, repetidos);
}
#endif

// --- Differential check on random sequences. ---------------------------

struct Observado {
    ULong posicion;
    booleano_t encontrado;
    std::vector<Reporte> reportes;
};

class ArrcomunAleatorio : public Arrcomun {
protected:
    // The same search through the numeric containers' in-place sequence.
    Observado busca_en_sitio(const std::vector<int> &datos, int clave, booleano_t admite) {
        arr_ulong_t *arr = arr_CreaULong(0);
        for (int d : datos) arr_AppendULong(arr, static_cast<ULong>(d));
        Observado o{};
        o.posicion = arrcomun::busca(arrcomun::SecuenciaULong{arr, static_cast<ULong>(clave)}, admite, &o.encontrado);
        o.reportes = toma();
        arr_DestruyeULong(&arr);
        return o;
    }
    ULong inserta_en_sitio(const std::vector<int> &datos, int clave, std::vector<Reporte> &reportes) {
        arr_ulong_t *arr = arr_CreaULong(0);
        for (int d : datos) arr_AppendULong(arr, static_cast<ULong>(d));
        const ULong p = arrcomun::posicion_insercion(arrcomun::SecuenciaULong{arr, static_cast<ULong>(clave)});
        reportes = toma();
        arr_DestruyeULong(&arr);
        return p;
    }
};

int cuenta_iguales(const std::vector<comparac_t> &respuestas) {
    return static_cast<int>(std::count(respuestas.begin(), respuestas.end(), comparac_IGUALES));
}

TEST_F(ArrcomunAleatorio, CoincideConLowerBound) {
    std::mt19937 azar(20261222);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        const bool modo = vuelta % 2 == 1;
        pon_modo_prueba(modo);
        const bool con_repetidos = vuelta % 3 != 0;
        std::vector<int> datos;
        const int n = std::uniform_int_distribution<int>(0, 40)(azar);
        int v = 1;  // the key ranges over 0 .. v + 1: before, among and after the elements
        for (int i = 0; i < n; ++i) {
            v += con_repetidos ? std::uniform_int_distribution<int>(0, 2)(azar)
                               : std::uniform_int_distribution<int>(1, 3)(azar);
            datos.push_back(v);
        }
        const int clave = std::uniform_int_distribution<int>(0, v + 1)(azar);
        SCOPED_TRACE("round " + std::to_string(vuelta));
        const auto lb = std::lower_bound(datos.begin(), datos.end(), clave) - datos.begin();
        const auto ub = std::upper_bound(datos.begin(), datos.end(), clave) - datos.begin();
        const bool presente = lb != ub;
        const Reporte repetido = modo ? RM("comp2 == comparac_PRIMERO_MAYOR", kArrcomun, kMensaje)
                                      : R("comp2 == comparac_PRIMERO_MAYOR", kArrcomun);

        for (booleano_t admite : {CIERTO, FALSO}) {
            Grabada g{datos, clave};
            booleano_t encontrado = 7;
            const ULong p = g.busca(admite, &encontrado);
            EXPECT_EQ(p, presente ? static_cast<ULong>(lb) : VELDO_ULONG_MAX);
            EXPECT_EQ(encontrado, presente ? CIERTO : FALSO);
            // Without repeats allowed, each equal probe after the first is a
            // repetition seen, and reported once.
            const auto reportes = toma();
            const int esperados = admite == CIERTO ? 0 : std::max(0, cuenta_iguales(g.respuestas) - 1);
            EXPECT_EQ(reportes, std::vector<Reporte>(static_cast<size_t>(esperados), repetido));
            const Observado en_sitio = busca_en_sitio(datos, clave, admite);
            EXPECT_EQ(en_sitio.posicion, p);
            EXPECT_EQ(en_sitio.encontrado, encontrado);
            EXPECT_EQ(en_sitio.reportes, reportes);
        }

        Grabada g{datos, clave};
        const ULong p = g.inserta();
        const auto reportes = toma();
        if (!presente) {
            EXPECT_EQ(p, static_cast<ULong>(lb));
            EXPECT_TRUE(reportes.empty()) << ::testing::PrintToString(reportes);
        } else {
            // Lands next to an equal element: inserting there keeps the order.
            EXPECT_GE(p, static_cast<ULong>(lb));
            EXPECT_LE(p, static_cast<ULong>(ub));
            EXPECT_FALSE(reportes.empty());
        }
        std::vector<Reporte> en_sitio;
        EXPECT_EQ(inserta_en_sitio(datos, clave, en_sitio), p);
        EXPECT_EQ(en_sitio, reportes);
    }
}

TEST_F(ArrcomunAleatorio, SecuenciasDesordenadasDanPosicionYSeInforman) {
    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 500; ++vuelta) {
        std::vector<int> datos(static_cast<size_t>(std::uniform_int_distribution<int>(2, 30)(azar)));
        for (int &d : datos) d = std::uniform_int_distribution<int>(0, 20)(azar);
        const int clave = std::uniform_int_distribution<int>(0, 20)(azar);
        Grabada g{datos, clave};
        booleano_t encontrado;
        const ULong p = g.busca(FALSO, &encontrado);
        // Whatever the order, a found position holds an equal element.
        if (encontrado == CIERTO) {
            EXPECT_EQ(datos[p], clave);
        } else {
            EXPECT_EQ(p, VELDO_ULONG_MAX);
        }
        const auto reportes = toma();
        const Observado en_sitio = busca_en_sitio(datos, clave, FALSO);
        EXPECT_EQ(en_sitio.posicion, p);
        EXPECT_EQ(en_sitio.reportes, reportes);
        Grabada h{datos, clave};
        EXPECT_LE(h.inserta(), datos.size());
        toma();
    }
}

}  // namespace
