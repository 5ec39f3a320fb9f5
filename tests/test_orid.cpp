// SPDX-License-Identifier: MIT
// The id-keyed numeric arrays (auloorid, adouorid) through the exported
// interface: one typed suite over both families, then what tells them
// apart: the value handed back by existe_id and equality within the
// tolerance. Persistence is checked call by call and through a real file;
// the C source text writer by writer; a differential run against std::map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "adouorid.h"
#include "auloorid.h"
#include "bits_double.h"
#include "orid_familias.h"
#include "reportes.h"
#include "srcemit.h"
#include "vecbase.h"

namespace {

// Source name carried by reports raised in the shared search code. An insertion of a present id is
// reported under this name, not under the family's own kFuente.
const char *const kArrcomun = "arrcomun (VELDO.DLL)";


// Each family behind one set of names, for the typed suite.
struct ULongs {
    using H = auloorid_t;
    using V = ULong;
    using Arr = arr_ulong_t;
    // Has to match the source text in the library's reports, because propio() builds each expected
    // report from it.
    static constexpr const char *kFuente = "auloorid (VELDO.DLL)";
    // The result is odd for each i (0 gives 7, 2 gives 27), so it can't be mistaken for the 0 that
    // get_id hands back for an absent id.
    static V valor(ULong i) { return i * 10 + 7; }
    static bool mismo(V a, V b) { return a == b; }
    // Supplies the static functions that the suite calls through F and that this struct doesn't
    // spell out, such as inserta, get_id and existe_con_salida.
    ORID_OPERACIONES(auloorid)
    // What existe_id hands back for the id at pos.
    static ULong salida_esperada(const H *, ULong pos) { return pos; }
    using Salida = ULong;
    static Arr *crea_arr() { return arr_CreaULong(0); }
    static void pon(Arr *a, V v) { arr_AppendULong(a, v); }
    static constexpr const char *kTipo = "struct auloorid_t *";
    // Left open after the parenthesis because the generator writes the two function names and the
    // closing ");" as separate calls.
    static constexpr const char *kRetorno = "    return auloorid_crea_generado(";
};

// Same names as ULongs, so that one test body compiles for both. The difference that matters is
// Salida: here existe_id hands back the stored value, so the expected result is read from the
// container at pos.
struct Doubles {
    using H = adouorid_t;
    using V = double;
    using Arr = arr_double_t;
    static constexpr const char *kFuente = "adouorid (VELDO.DLL)";
    // Multiples of 0.25 are exact in binary, so the tests can compare with ==. No whole i gives 0,
    // since that would need i = 6.5; a stored value therefore never looks like the 0 of a failed
    // lookup.
    static V valor(ULong i) { return i * 0.5 - 3.25; }
    // Compares bit patterns: 0.0 and -0.0 count as different, and a NaN matches itself, neither of
    // which holds with ==.
    static bool mismo(V a, V b) { return bits_de(a) == bits_de(b); }
    ORID_OPERACIONES(adouorid)
    static double salida_esperada(const H *h, ULong pos) { return adouorid_get_pos(h, pos); }
    using Salida = double;
    static Arr *crea_arr() { return arr_CreaDouble(0); }
    // Inserting at the current element count is an append.
    static void pon(Arr *a, V v) { arr_InsertarDouble(a, arr_NumElemsDouble(a), v); }
    static constexpr const char *kTipo = "struct adouorid_t *";
    static constexpr const char *kRetorno = "    return adouorid_crea_generado(";
};

// Fixture for the tests that run once per family. Each test starts with an empty container in h_
// and may queue reports, which espera() compares with an expected list and toma() hands over for
// inspection.
template <class F>
class Orid : public ConReportes {
protected:
    using H = typename F::H;
    using V = typename F::V;

    // The base is set up before the container is created, and TearDown goes the other way round,
    // so creating and destroying h_ both happen while the base is active.
    void SetUp() override {
        ConReportes::SetUp();
        entorno_modo_prueba(false);
        h_ = F::crea();
    }
    void TearDown() override {
        // destruye reports a null handle, so the check keeps a test that has already given up h_
        // from raising a report here.
        if (h_ != nullptr) F::destruye(&h_);
        ConReportes::TearDown();
    }

    // Expected report with this family as its source; reports from vecbase or the shared search
    // code are built with R() directly.
    Reporte propio(const char *expresion) const { return R(expresion, F::kFuente); }

    // Reads through numelems and id, both of which check the handle on each call. With lists of
    // unequal length this loop would raise many reports, so the tests use it on containers whose
    // lists match.
    static std::vector<ULong> ids(const H *h) {
        std::vector<ULong> v;
        for (ULong i = 0; i < F::numelems(h); ++i) v.push_back(F::id(h, i));
        return v;
    }
    static std::vector<V> valores(const H *h) {
        std::vector<V> v;
        for (ULong i = 0; i < F::numelems(h); ++i) v.push_back(F::get_pos(h, i));
        return v;
    }
    // Inserts (20, v2), (10, v1), (30, v3).
    void tres() {
        // The middle id goes in first, then one before it and one after it, so storage in arrival
        // order would show up as 20, 10, 30.
        F::inserta(h_, 20, F::valor(2));
        F::inserta(h_, 10, F::valor(1));
        F::inserta(h_, 30, F::valor(3));
    }

    H *h_ = nullptr;
};

using Familias = ::testing::Types<ULongs, Doubles>;
class NombresFamilia {
public:
    template <class T>
    static std::string GetName(int) {
        // GoogleTest appends this to the suite name, giving Orid/auloorid and Orid/adouorid in
        // place of Orid/0 and Orid/1.
        return std::is_same_v<T, ULongs> ? "auloorid" : "adouorid";
    }
};
TYPED_TEST_SUITE(Orid, Familias, NombresFamilia);

// Checks that ids are kept sorted and that each value moves with its id: valor(1), inserted
// second, must be found at position 0 beside id 10.
TYPED_TEST(Orid, GuardaEnOrdenDeIdYLeePorIdYPorPosicion) {
    using F = TypeParam;
    EXPECT_EQ(F::numelems(this->h_), 0u);
    this->tres();
    EXPECT_EQ(this->ids(this->h_), (std::vector<ULong>{10, 20, 30}));
    EXPECT_EQ(F::id(this->h_, 2), 30u);
    EXPECT_EQ(F::get_pos(this->h_, 0), F::valor(1));
    EXPECT_EQ(F::get_id(this->h_, 30), F::valor(3));
    EXPECT_EQ(F::posicion(this->h_, 20), 1u);
    EXPECT_EQ(F::existe(this->h_, 20), CIERTO);
    EXPECT_EQ(F::existe(this->h_, 25), FALSO);
}

TYPED_TEST(Orid, ExisteIdDevuelveLoDeLaFamiliaYNoTocaLaVariableSiFalta) {
    using F = TypeParam;
    this->tres();
    typename F::Salida salida{};
    EXPECT_EQ(F::existe_con_salida(this->h_, 20, &salida), CIERTO);
    // Id 20 is at position 1. For ULongs the output is that position, 1, and not the stored 27;
    // for Doubles it is the stored value, -2.25.
    EXPECT_EQ(salida, F::salida_esperada(this->h_, 1));
    // A sentinel that no lookup here would produce. Id 15 falls between 10 and 20, so a search
    // that wrote its insertion point or a default before failing would overwrite it.
    const typename F::Salida testigo = static_cast<typename F::Salida>(4242);
    salida = testigo;
    EXPECT_EQ(F::existe_con_salida(this->h_, 15, &salida), FALSO);
    EXPECT_EQ(salida, testigo);
    typename F::H *vacio = F::crea();
    EXPECT_EQ(F::existe_con_salida(vacio, 15, &salida), FALSO);
    EXPECT_EQ(salida, testigo);
    F::destruye(&vacio);
}

// With a signed comparison 0x80000000 and 0xFFFFFFFF would be negative and sort before 1. The
// expected order holds only if ids are compared as unsigned.
TYPED_TEST(Orid, IdsSinSigno) {
    using F = TypeParam;
    F::inserta(this->h_, 0xFFFFFFFFu, F::valor(1));
    F::inserta(this->h_, 1, F::valor(2));
    F::inserta(this->h_, 0x80000000u, F::valor(3));
    EXPECT_EQ(this->ids(this->h_), (std::vector<ULong>{1, 0x80000000u, 0xFFFFFFFFu}));
    EXPECT_EQ(F::get_id(this->h_, 0xFFFFFFFFu), F::valor(1));
}

TYPED_TEST(Orid, BorraPresentesYUnAusenteSeInformaSinBorrarNiLeer) {
    using F = TypeParam;
    this->tres();
    F::borra_id(this->h_, 20);
    EXPECT_EQ(this->ids(this->h_), (std::vector<ULong>{10, 30}));
    EXPECT_EQ(this->valores(this->h_), (std::vector<typename F::V>{F::valor(1), F::valor(3)}));
    // An absent id gives one report per call and a neutral result: nothing removed, value 0,
    // position VELDO_ULONG_MAX. Each espera() settles the reports of the step before it, so a
    // missing or extra report is pinned to one call.
    const Reporte falta = this->propio("encontrado == CIERTO");
    F::borra_id(this->h_, 20);
    this->espera({falta});
    EXPECT_EQ(F::numelems(this->h_), 2u);
    EXPECT_EQ(F::get_id(this->h_, 20), 0);
    this->espera({falta});
    EXPECT_EQ(F::posicion(this->h_, 20), VELDO_ULONG_MAX);
    this->espera({falta});
    // Past the last id and on an empty container alike.
    F::borra_id(this->h_, 0xFFFFFFFFu);
    this->espera({falta});
    F::vacia(this->h_);
    F::borra_id(this->h_, 1);
    EXPECT_EQ(F::get_id(this->h_, 1), 0);
    this->espera({falta, falta});
}

// Inserting a duplicate is reported but not refused, so the count grows to four. The three reports
// must come in this order. Only the ids are compared, which leaves open which of the two 20s holds
// the new value.
TYPED_TEST(Orid, InsertarUnIdPresenteSeInformaYLoAnyadeJuntoAlIgual) {
    using F = TypeParam;
    this->tres();
    F::inserta(this->h_, 20, F::valor(9));
    this->espera({R("comp_medio == comparac_PRIMERO_MENOR", kArrcomun), R("comp1 == comparac_PRIMERO_MENOR", kArrcomun),
                  R("comp == comparac_PRIMERO_MENOR", kArrcomun)});
    EXPECT_EQ(this->ids(this->h_), (std::vector<ULong>{10, 20, 20, 30}));
}

TYPED_TEST(Orid, IgualesPorParesSinImportarElOrdenDeInsercion) {
    using F = TypeParam;
    this->tres();
    typename F::H *otro = F::crea();
    F::inserta(otro, 30, F::valor(3));
    F::inserta(otro, 10, F::valor(1));
    F::inserta(otro, 20, F::valor(2));
    EXPECT_EQ(F::iguales(this->h_, otro), CIERTO);
    F::borra_id(otro, 20);
    // Same ids again, but one value is now far outside any small tolerance: 2007 against 27, or
    // 96.75 against -2.25.
    F::inserta(otro, 20, F::valor(200));
    EXPECT_EQ(F::iguales(this->h_, otro), FALSO);
    F::borra_id(otro, 20);
    // Here the value and its position match and only the id differs, 21 against 20, so a
    // comparison of values alone would wrongly pass.
    F::inserta(otro, 21, F::valor(2));
    EXPECT_EQ(F::iguales(this->h_, otro), FALSO);
    F::destruye(&otro);
}

// The copy must have lists of its own: adding to it leaves the source at 3 elements. It also shows
// that an emptied container can be filled again and that destruye sets the caller's pointer to
// null.
TYPED_TEST(Orid, CopiaIndependienteVaciaYDestruye) {
    using F = TypeParam;
    this->tres();
    typename F::H *copia = F::copia(this->h_);
    EXPECT_EQ(F::iguales(copia, this->h_), CIERTO);
    F::inserta(copia, 40, F::valor(4));
    EXPECT_EQ(F::numelems(this->h_), 3u);
    F::vacia(copia);
    EXPECT_EQ(F::numelems(copia), 0u);
    F::inserta(copia, 5, F::valor(5));
    EXPECT_EQ(this->ids(copia), (std::vector<ULong>{5}));
    F::destruye(&copia);
    EXPECT_EQ(copia, nullptr);
}

// Callbacks for crea_generado. They take no argument, so the lists they return have to live in
// static members. These are shared by the tests of one family, and each test must set ids and
// valores before building.
template <class F>
struct Generado {
    static inline std::vector<ULong> ids;
    static inline std::vector<typename F::V> valores;
    // Records the calls as decimal digits, 1 for ids and 2 for values. Ids then values gives 0 ->
    // 1 -> 12; the other order would give 21, and a repeated ids call 112.
    static inline int llamadas = 0;
    static arr_ulong_t *da_ids() {
        llamadas = llamadas * 10 + 1;
        // A new array on each call. The tests never destroy it themselves once crea_generado has
        // received it.
        arr_ulong_t *a = arr_CreaULong(0);
        for (ULong v : ids) arr_AppendULong(a, v);
        return a;
    }
    static typename F::Arr *da_valores() {
        llamadas = llamadas * 10 + 2;
        auto *a = F::crea_arr();
        for (auto v : valores) F::pon(a, v);
        return a;
    }
    // These stand for a callback that runs but yields no array, a different case from passing a
    // null callback.
    static arr_ulong_t *nulo_ids() { return nullptr; }
    static typename F::Arr *nulo_valores() { return nullptr; }
};

TYPED_TEST(Orid, CreaGeneradoTomaLasListasComoVienen) {
    using F = TypeParam;
    using G = Generado<F>;
    // Unsorted on purpose: crea_generado keeps the order it is given, so the ids come back as 3,
    // 1, 2. Sorting them is left to whoever supplies the lists.
    G::ids = {3, 1, 2};
    G::valores = {F::valor(0), F::valor(1), F::valor(2)};
    G::llamadas = 0;
    typename F::H *g = F::crea_generado(G::da_ids, G::da_valores);
    EXPECT_EQ(G::llamadas, 12);  // ids first, then values, each once
    EXPECT_EQ(this->ids(g), (std::vector<ULong>{3, 1, 2}));
    F::destruye(&g);

    // Lists of different lengths: reported when built, and again on entry
    // to each later operation, which still runs safely.
    G::valores.pop_back();
    g = F::crea_generado(G::da_ids, G::da_valores);
    const Reporte distintos = this->propio("num_valores == num_ids");
    this->espera({distintos});
    // With 3 ids and 2 values the count is that of the ids. This call and the destruye below each
    // raise the mismatch report once more.
    EXPECT_EQ(F::numelems(g), 3u);
    this->espera({distintos});
    F::destruye(&g);
    this->espera({distintos});

    // Null callbacks give two reports, yet the result is still a valid empty container that has to
    // be destroyed.
    g = F::crea_generado(nullptr, nullptr);
    this->espera({this->propio("(fncptr_ids) != NULL"), this->propio("(fncptr_valores) != NULL")});
    EXPECT_EQ(F::numelems(g), 0u);
    F::destruye(&g);

    // A callback that gives no array: reported, and an empty one in its place.
    g = F::crea_generado(G::nulo_ids, G::nulo_valores);
    this->espera({this->propio("(array->ids) != NULL"), this->propio("(array->valores) != NULL")});
    // The replacement arrays must be real ones, so the container has to accept an insertion and
    // find it again.
    F::inserta(g, 4, F::valor(4));
    EXPECT_EQ(F::get_id(g, 4), F::valor(4));
    F::destruye(&g);
}

// Ids past the end of shorter values: auloorid_existe_id finds the id by the
// ids alone and reads no value, so only the handle check reports; adouorid's
// reads the value it hands back, which vecbase reports out of range.
TYPED_TEST(Orid, ExisteIdConMasIdsQueValoresSoloLeeLoQueDevuelve) {
    using F = TypeParam;
    using G = Generado<F>;
    G::ids = {1, 2, 3};
    G::valores = {F::valor(1), F::valor(2)};
    typename F::H *g = F::crea_generado(G::da_ids, G::da_valores);
    const Reporte distintos = this->propio("num_valores == num_ids");
    this->espera({distintos});
    typename F::Salida salida{};
    // Id 3 is at position 2, while the values end at position 1. The search succeeds for both
    // families; only the one that reads the value goes out of range.
    EXPECT_EQ(F::existe_con_salida(g, 3, &salida), CIERTO);
    if constexpr (std::is_same_v<F, ULongs>) {
        this->espera({distintos});
        EXPECT_EQ(salida, 2u);
    } else {
        this->espera({distintos, R("pos < num_elems", "vecbase (VORNTOOLS.DLL)")});
    }
    F::destruye(&g);
    this->espera({distintos});
}

// Every operation that takes the handle, once, on a handle that it cannot
// use, with the nothing that each gives back then.
template <class F>
void cada_operacion_sin_efecto(typename F::H *h) {
    typename F::Salida salida{};
    // Ten operations run from here to copia. The callers rely on that number: a null handle gives
    // one report for each, a record with two null arrays gives two. Adding an operation changes
    // the totals 12, 11 and 20 checked below.
    F::inserta(h, 1, F::valor(1));
    F::borra_id(h, 1);
    EXPECT_EQ(F::existe_con_salida(h, 1, &salida), FALSO);
    EXPECT_EQ(F::get_id(h, 1), 0);
    EXPECT_EQ(F::get_pos(h, 0), 0);
    EXPECT_EQ(F::id(h, 0), 0u);
    EXPECT_EQ(F::posicion(h, 1), VELDO_ULONG_MAX);
    EXPECT_EQ(F::numelems(h), 0u);
    F::vacia(h);
    EXPECT_EQ(F::copia(h), nullptr);
}

TYPED_TEST(Orid, ManejadorNuloSeInformaNoHaceNadaYCadaOperacionEnSuLinea) {
    using F = TypeParam;
    typename F::H *nulo = nullptr;
    cada_operacion_sin_efecto<F>(nulo);
    // First a valid address holding a null handle, then a null address. Both must be reported, and
    // neither may be followed.
    F::destruye(&nulo);
    F::destruye(nullptr);
    std::set<ULong> lineas;
    const auto reportes = this->toma();
    for (const Reporte &r : reportes) {
        // Reports from different lines all compare equal to the one expected here, so the line
        // numbers are gathered in a set and checked apart.
        EXPECT_EQ(r, this->propio("(array) != NULL"));
        lineas.insert(r.linea);
    }
    // Ten operations plus two destruye calls make 12 reports. The two destruye reports share a
    // line, which leaves 11 distinct lines and shows that each operation does its own check.
    EXPECT_EQ(reportes.size(), 12u);
    EXPECT_EQ(lineas.size(), 11u);  // destroy checks the address and the record at one place
    // iguales checks both of its arguments, so a null on either side gives FALSO and one report.
    EXPECT_EQ(F::iguales(nulo, this->h_), FALSO);
    EXPECT_EQ(F::iguales(this->h_, nulo), FALSO);
    this->espera({this->propio("(array) != NULL"), this->propio("(array) != NULL")});
}

// A zeroed or broken record (a null array in it) is reported as vecbase
// reports a null array when counting, and every operation then does
// nothing; one null array beside a real one is a count mismatch as well.
TYPED_TEST(Orid, RegistroConArraysNulosSeInformaComoAlContar) {
    using F = TypeParam;
    // Laid over the handle type with a cast, so its two pointers have to sit where the library
    // keeps ids and valores. A change in that record's layout must be repeated here.
    struct Roto {
        void *ids;
        void *valores;
    };
    const Reporte nulo = R("(h) != NULL", "vecbase (VORNTOOLS.DLL)");
    Roto cero{nullptr, nullptr};
    auto *h = reinterpret_cast<typename F::H *>(&cero);
    cada_operacion_sin_efecto<F>(h);
    typename F::Salida salida{};
    // Ten operations, each counting both null arrays, give 2 * 10 = 20 reports.
    this->espera(std::vector<Reporte>(20, nulo));
    EXPECT_EQ(F::iguales(h, this->h_), FALSO);
    this->espera({nulo, nulo});
    // inserta and vacia ran on this record too; the pointers must still be null, so no array was
    // created in it on the way.
    EXPECT_EQ(cero.ids, nullptr);
    EXPECT_EQ(cero.valores, nullptr);

    typename F::Arr *valores = F::crea_arr();
    for (ULong i = 0; i < 3; ++i) F::pon(valores, F::valor(i));
    Roto medio{nullptr, valores};
    h = reinterpret_cast<typename F::H *>(&medio);
    // The missing ids count as 0 against 3 values, so each of the two calls reports the null array
    // first and the mismatch after it.
    EXPECT_EQ(F::numelems(h), 0u);
    EXPECT_EQ(F::existe_con_salida(h, 10, &salida), FALSO);
    this->espera({nulo, this->propio("num_valores == num_ids"), nulo, this->propio("num_valores == num_ids")});
    // The record lives on the stack and is never passed to destruye, so the test still owns this
    // array and has to free it with the function for its type.
    if constexpr (std::is_same_v<typename F::Arr, arr_ulong_t>)
        arr_DestruyeULong(&valores);
    else
        arr_DestruyeDouble(&valores);
}

// --- Persistence -------------------------------------------------------------

// The stream calls, as they come, with the lists they carry.
struct Llamada {
    std::string que;
    std::vector<uint64_t> datos;  // ulongs, or doubles' bits
    bool operator==(const Llamada &o) const { return que == o.que && datos == o.datos; }
};
// Found by GoogleTest when a comparison fails; it prints the call and the length of its list, such
// as arr_ulong[2].
void PrintTo(const Llamada &l, std::ostream *os) { *os << l.que << "[" << l.datos.size() << "]"; }

// Plays the stream for both directions: its address goes through the library as the void pointer,
// and the callbacks below cast it back. Writers only append to llamadas, readers also hand out the
// prepared lists.
struct Registro {
    std::vector<Llamada> llamadas;
    // What the readers hand out, in order.
    uint8_t version = 0;
    std::vector<ULong> ids;
    std::vector<ULong> valores_ulong;
    std::vector<double> valores_double;
    // Tells the two ulong reads of an auloorid apart, since both go through the same callback. It
    // isn't reset by clearing llamadas, so each container to be read needs a fresh Registro.
    int lecturas_ulong = 0;
};
Registro &reg(void *f) { return *static_cast<Registro *>(f); }

void graba_uchar(uint8_t v, void *f) { reg(f).llamadas.push_back({"uchar", {v}}); }
void graba_arr_ulong(const arr_ulong *a, void *f) {
    Llamada l{"arr_ulong", {}};
    for (ULong i = 0; i < arr_NumElemsULong(a); ++i) l.datos.push_back(arr_GetULong(a, i));
    reg(f).llamadas.push_back(l);
}
void graba_arr_double(const arr_double *a, void *f) {
    Llamada l{"arr_double", {}};
    // Stored as bits so that -0.0 is told from 0.0 when the calls are compared.
    for (ULong i = 0; i < arr_NumElemsDouble(a); ++i) l.datos.push_back(bits_de(arr_GetDouble(a, i)));
    reg(f).llamadas.push_back(l);
}
uint8_t lee_uchar(void *f) {
    reg(f).llamadas.push_back({"lee_uchar", {}});
    return reg(f).version;
}
arr_ulong *lee_arr_ulong(void *f) {
    reg(f).llamadas.push_back({"lee_arr_ulong", {}});
    // The first read gets the ids and later ones the ulong values. An adouorid makes just one
    // ulong read, its values coming through lee_arr_double.
    const auto &v = reg(f).lecturas_ulong++ == 0 ? reg(f).ids : reg(f).valores_ulong;
    arr_ulong_t *a = arr_CreaULong(0);
    for (ULong x : v) arr_AppendULong(a, x);
    return a;
}
arr_double *lee_arr_double(void *f) {
    reg(f).llamadas.push_back({"lee_arr_double", {}});
    arr_double_t *a = arr_CreaDouble(0);
    for (double x : reg(f).valores_double) arr_InsertarDouble(a, arr_NumElemsDouble(a), x);
    return a;
}

class Persistencia : public ConReportes {};

TEST_F(Persistencia, AuloSeGrabaComoVersionIdsYValores) {
    auloorid_t *h = auloorid_crea();
    Registro r;
    auloorid_graba(h, &r, graba_uchar, graba_arr_ulong);
    // An empty container still writes the version byte and both lists; a reader that expects three
    // items would otherwise lose its place in the stream.
    EXPECT_EQ(r.llamadas, (std::vector<Llamada>{{"uchar", {0}}, {"arr_ulong", {}}, {"arr_ulong", {}}}));
    auloorid_inserta(h, 20, 200);
    auloorid_inserta(h, 10, 100);
    r.llamadas.clear();
    auloorid_graba(h, &r, graba_uchar, graba_arr_ulong);
    EXPECT_EQ(r.llamadas, (std::vector<Llamada>{{"uchar", {0}}, {"arr_ulong", {10, 20}}, {"arr_ulong", {100, 200}}}));

    r.llamadas.clear();
    // All callbacks are checked before the first is used, so a missing one leaves the stream
    // untouched instead of half written.
    auloorid_graba(h, &r, nullptr, nullptr);
    espera({R("(fncptr_graba_uchar) != NULL", "auloorid (VELDO.DLL)"),
            R("(fncptr_graba_arr_ulong) != NULL", "auloorid (VELDO.DLL)")});
    EXPECT_TRUE(r.llamadas.empty());
    auloorid_graba(nullptr, &r, graba_uchar, graba_arr_ulong);
    espera({R("(array) != NULL", "auloorid (VELDO.DLL)")});
    EXPECT_TRUE(r.llamadas.empty());
    auloorid_destruye(&h);
}

TEST_F(Persistencia, AdouSeGrabaConSuEscritorDeDoubles) {
    adouorid_t *h = adouorid_crea();
    // Ids 7 and 3 go in reversed, so the values must be written as 2.5, -0.0 to stay paired with
    // 3, 7. The negative zero shows that the sign bit reaches the writer.
    adouorid_inserta(h, 7, -0.0);
    adouorid_inserta(h, 3, 2.5);
    Registro r;
    adouorid_graba(h, &r, graba_uchar, graba_arr_ulong, graba_arr_double);
    EXPECT_EQ(r.llamadas, (std::vector<Llamada>{{"uchar", {0}}, {"arr_ulong", {3, 7}},
                                                {"arr_double", {bits_de(2.5), bits_de(-0.0)}}}));
    r.llamadas.clear();
    // The double writer would be called last, yet without it not even the version byte is written.
    adouorid_graba(h, &r, graba_uchar, graba_arr_ulong, nullptr);
    espera({R("(fncptr_graba_arr_double) != NULL", "adouorid (VELDO.DLL)")});
    EXPECT_TRUE(r.llamadas.empty());
    adouorid_destruye(&h);
}

TEST_F(Persistencia, LeerHaceLasLlamadasDelEscritorYConstruye) {
    Registro r;
    r.ids = {10, 20};
    r.valores_ulong = {100, 200};
    auloorid_t *h = auloorid_lee(&r, lee_uchar, lee_arr_ulong);
    EXPECT_EQ(r.llamadas, (std::vector<Llamada>{{"lee_uchar", {}}, {"lee_arr_ulong", {}}, {"lee_arr_ulong", {}}}));
    EXPECT_EQ(auloorid_get_id(h, 20), 200u);
    auloorid_destruye(&h);

    Registro d;
    d.version = 1;  // reported, then read as version 0
    d.ids = {1, 2};
    // One value for two ids. The container is still built and counts 2 elements, with the mismatch
    // reported on reading, on counting and on destroying.
    d.valores_double = {0.5};
    adouorid_t *hd = adouorid_lee(&d, lee_uchar, lee_arr_ulong, lee_arr_double);
    espera({R("version == 0", "adouorid (VELDO.DLL)"), R("num_valores == num_ids", "adouorid (VELDO.DLL)")});
    EXPECT_EQ(d.llamadas,
              (std::vector<Llamada>{{"lee_uchar", {}}, {"lee_arr_ulong", {}}, {"lee_arr_double", {}}}));
    EXPECT_EQ(adouorid_numelems(hd), 2u);
    espera({R("num_valores == num_ids", "adouorid (VELDO.DLL)")});
    adouorid_destruye(&hd);
    espera({R("num_valores == num_ids", "adouorid (VELDO.DLL)")});

    Registro nada;
    // The version reader is valid but must not be called, since reading a byte before giving up
    // would move the stream. The result is an empty container that the caller still destroys.
    hd = adouorid_lee(&nada, lee_uchar, nullptr, nullptr);
    espera({R("(fncptr_lee_arr_ulong) != NULL", "adouorid (VELDO.DLL)"),
            R("(fncptr_lee_arr_double) != NULL", "adouorid (VELDO.DLL)")});
    EXPECT_TRUE(nada.llamadas.empty());
    EXPECT_EQ(adouorid_numelems(hd), 0u);
    adouorid_destruye(&hd);
    h = auloorid_lee(&nada, nullptr, lee_arr_ulong);
    espera({R("(fncptr_lee_uchar) != NULL", "auloorid (VELDO.DLL)")});
    EXPECT_TRUE(nada.llamadas.empty());
    auloorid_destruye(&h);
}

// A file stream: each list as its count, then its elements, little-endian.
void escribe_bytes(FILE *f, uint64_t v, int n) {
    // Writes the n low bytes, lowest first, whatever the byte order of the machine: 0x1234 with n
    // = 2 gives 34 12.
    for (int i = 0; i < n; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}
uint64_t lee_bytes(FILE *f, int n) {
    uint64_t v = 0;
    // Widened to 64 bits before the shift, because with n = 8 the last byte moves by 56 bits, more
    // than an int can hold.
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<unsigned>(std::fgetc(f)) & 0xFF) << (8 * i);
    return v;
}
FILE *fichero(void *f) { return static_cast<FILE *>(f); }
void f_graba_uchar(uint8_t v, void *f) { escribe_bytes(fichero(f), v, 1); }
void f_graba_arr_ulong(const arr_ulong *a, void *f) {
    // The count goes first so that the reader knows where the list ends. A list of n ulongs takes
    // 4 + 4n bytes, one of n doubles 4 + 8n.
    escribe_bytes(fichero(f), arr_NumElemsULong(a), 4);
    for (ULong i = 0; i < arr_NumElemsULong(a); ++i) escribe_bytes(fichero(f), arr_GetULong(a, i), 4);
}
void f_graba_arr_double(const arr_double *a, void *f) {
    escribe_bytes(fichero(f), arr_NumElemsDouble(a), 4);
    for (ULong i = 0; i < arr_NumElemsDouble(a); ++i) escribe_bytes(fichero(f), bits_de(arr_GetDouble(a, i)), 8);
}
uint8_t f_lee_uchar(void *f) { return static_cast<uint8_t>(lee_bytes(fichero(f), 1)); }
arr_ulong *f_lee_arr_ulong(void *f) {
    arr_ulong_t *a = arr_CreaULong(0);
    const auto n = static_cast<ULong>(lee_bytes(fichero(f), 4));
    for (ULong i = 0; i < n; ++i) arr_AppendULong(a, static_cast<ULong>(lee_bytes(fichero(f), 4)));
    return a;
}
arr_double *f_lee_arr_double(void *f) {
    arr_double_t *a = arr_CreaDouble(0);
    const auto n = static_cast<ULong>(lee_bytes(fichero(f), 4));
    // The array starts empty and grows by one each pass, so position i is its end and the order of
    // the file is kept.
    for (ULong i = 0; i < n; ++i) arr_InsertarDouble(a, i, de_bits(lee_bytes(fichero(f), 8)));
    return a;
}

// Every kind of double that must survive a round trip bit for bit.
std::vector<double> doubles_extremos() {
    using L = std::numeric_limits<double>;
    // The NaNs are built from bits because a literal can't choose their sign, payload or quiet
    // bit. Along with signed zeros, subnormals and infinities they would expose a writer that goes
    // through decimal text or arithmetic.
    return {0.0,         -0.0,        1.0,         -2.5,         0.1,          1.0 / 3.0,         L::max(),
            -L::max(),   L::min(),    -L::min(),   L::denorm_min(), -L::denorm_min(), L::epsilon(),  L::infinity(),
            -L::infinity(), de_bits(0x7FF8000000000000u), de_bits(0xFFF8000000000001u), de_bits(0x7FF0000000000001u),
            de_bits(0x7FFFFFFFFFFFFFFFu), 123456789.123456789, 0x1.fffffffffffffp-1023};
}

TEST_F(Persistencia, IdaYVueltaPorUnFicheroBitABit) {
    const auto ruta = std::filesystem::temp_directory_path() / ("veldo_orid_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bin");
    auloorid_t *u = auloorid_crea();
    adouorid_t *d = adouorid_crea();
    const auto extremos = doubles_extremos();
    for (ULong i = 0; i < extremos.size(); ++i) {
        // The ulong ids fall as i grows, so each insertion goes to the front, while the ids of the
        // doubles rise and each goes to the end. Both ends of the sorted insertion are exercised.
        auloorid_inserta(u, 0xFFFFFFFFu - i * 7919, 0xFFFFFFFFu - i);
        adouorid_inserta(d, i * 7919, extremos[i]);
    }
    // Binary mode matters: in text mode some platforms translate byte 0x0A, which would change
    // counts and values.
    FILE *f = std::fopen(ruta.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Both containers share the file with nothing between them, so the second can be read only if
    // the first reader stops exactly at its end. With 21 elements they take 177 and 261 bytes.
    auloorid_graba(u, f, f_graba_uchar, f_graba_arr_ulong);
    adouorid_graba(d, f, f_graba_uchar, f_graba_arr_ulong, f_graba_arr_double);
    std::fclose(f);
    f = std::fopen(ruta.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    auloorid_t *u2 = auloorid_lee(f, f_lee_uchar, f_lee_arr_ulong);
    adouorid_t *d2 = adouorid_lee(f, f_lee_uchar, f_lee_arr_ulong, f_lee_arr_double);
    // Nothing may be left over: the readers must have consumed all that the writers produced.
    EXPECT_EQ(std::fgetc(f), EOF);
    std::fclose(f);
    std::filesystem::remove(ruta);
    EXPECT_EQ(auloorid_iguales(u, u2), CIERTO);
    // Stops the test if the count is wrong, since the loop below reads d2 at each position of the
    // original.
    ASSERT_EQ(adouorid_numelems(d2), extremos.size());
    for (ULong i = 0; i < extremos.size(); ++i) {
        EXPECT_EQ(adouorid_id(d2, i), adouorid_id(d, i));
        // Compared by bits because iguales allows a tolerance and == fails for NaN.
        EXPECT_EQ(bits_de(adouorid_get_pos(d2, i)), bits_de(adouorid_get_pos(d, i))) << i;
    }
    EXPECT_EQ(adouorid_iguales(d, d2), CIERTO);  // NaNs of one bit pattern are equal
    auloorid_destruye(&u);
    auloorid_destruye(&u2);
    adouorid_destruye(&d);
    adouorid_destruye(&d2);
}

// --- C source text -----------------------------------------------------------

struct Texto {
    std::vector<std::string> escrituras;  // "L:" line writer, "S:" without line break
    std::string todo;
};
void linea(const char *t, void *c) {
    static_cast<Texto *>(c)->escrituras.push_back(std::string("L:") + t);
    static_cast<Texto *>(c)->todo += std::string(t) + "\n";
}
void sin_salto(const char *t, void *c) {
    static_cast<Texto *>(c)->escrituras.push_back(std::string("S:") + t);
    static_cast<Texto *>(c)->todo += t;
}

TYPED_TEST(Orid, EscribeCTerminaConLaFuncionQueReconstruye) {
    using F = TypeParam;
    // The empty container comes first, then the same one with three elements: the closing function
    // must be identical, since it depends on the name and type and not on the contents.
    for (bool lleno : {false, true}) {
        if (lleno) this->tres();
        Texto t;
        F::escribe_c(this->h_, &t, "tabla", CIERTO, linea, sin_salto);
        const std::string tipo = F::kTipo;
        const std::vector<std::string> cola{"S:CONSTRUCTOR(static " + tipo + ", tabla, (void))",
                                            "L:",
                                            "L:{",
                                            std::string("S:") + F::kRetorno,
                                            "S:tabla_ids",
                                            "S:, ",
                                            "S:tabla_valores",
                                            "L:);",
                                            "L:}"};
        // Strictly greater, because the last check in the loop also reads the entry just before
        // the tail.
        ASSERT_GT(t.escrituras.size(), cola.size());
        EXPECT_EQ(std::vector<std::string>(t.escrituras.end() - static_cast<long>(cola.size()), t.escrituras.end()), cola);
        // Both definitions come first, each followed by the separation.
        EXPECT_NE(t.todo.find("tabla_ids(void)\n{"), std::string::npos);
        EXPECT_LT(t.todo.find("tabla_ids(void)"), t.todo.find("tabla_valores(void)"));
        size_t separaciones = 0;
        // Counts a closing brace followed by an empty line. The two list functions end that way;
        // the final function ends the text with a single line break and so isn't counted, which
        // gives 2.
        for (size_t p = t.todo.find("}\n\n"); p != std::string::npos; p = t.todo.find("}\n\n", p + 1)) ++separaciones;
        EXPECT_EQ(separaciones, 2u);
        EXPECT_EQ(t.escrituras[t.escrituras.size() - cola.size() - 1], "L:");
    }
    Texto t;
    F::escribe_c(this->h_, &t, "otra", FALSO, linea, sin_salto);
    // Without static the space before the type stays, so the head begins with "CONSTRUCTOR( ". The
    // empty line call after the head supplies the break before the brace.
    EXPECT_NE(t.todo.find("CONSTRUCTOR( " + std::string(F::kTipo) + ", otra, (void))\n{"), std::string::npos);
}

TYPED_TEST(Orid, EscribeHEsLaCabezaYUnPuntoYComa) {
    using F = TypeParam;
    Texto t;
    // Takes no container, as the declaration depends only on the name and the family's type.
    F::escribe_h(&t, "tabla", linea, sin_salto);
    EXPECT_EQ(t.escrituras, (std::vector<std::string>{"S:CONSTRUCTOR( " + std::string(F::kTipo) + ", tabla, (void))", "L:;"}));
    t.escrituras.clear();
    F::escribe_h(&t, "tabla", nullptr, sin_salto);  // the line writer is not called when null
    EXPECT_EQ(t.escrituras.size(), 1u);
}

TYPED_TEST(Orid, EscribirInformaDeEscritoresNulosYDeNombresQueNoSonIdentificadores) {
    using F = TypeParam;
    this->tres();
    Texto t;
    F::escribe_c(this->h_, &t, "tabla", CIERTO, nullptr, nullptr);
    this->espera({this->propio("(fncptr_ctxt_escr_string) != NULL"),
                  this->propio("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL")});
    F::escribe_h(&t, "tabla", linea, nullptr);
    this->espera({this->propio("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL")});
    // The name is the calling program's own and goes into the text
    // unchanged; a null one is reported and nothing is written.
    F::escribe_c(this->h_, &t, nullptr, CIERTO, linea, sin_salto);
    F::escribe_h(&t, nullptr, linea, sin_salto);
    this->espera({this->propio("(nombre) != NULL"), this->propio("(nombre) != NULL")});
    // Covers the four calls above together: where a writer or the name is missing, the other
    // writer isn't used either.
    EXPECT_TRUE(t.escrituras.empty());
    // None of these is a plain identifier, and the empty string is not treated like a null name.
    // Each must appear letter for letter in the declaration and in both function names.
    for (const char *nombre : {"", "9a", "$t", "t\\u00e1", "x(void);int y"}) {
        F::escribe_h(&t, nombre, linea, sin_salto);
        EXPECT_EQ(t.escrituras, (std::vector<std::string>{"S:CONSTRUCTOR( " + std::string(F::kTipo) + ", " + nombre + ", (void))", "L:;"}));
        t.escrituras.clear();
        F::escribe_c(this->h_, &t, nombre, CIERTO, linea, sin_salto);
        // The tail has nine calls; leaving out the last two and taking the three before them gives
        // the two names with the comma between.
        const std::vector<std::string> cola(t.escrituras.end() - 5, t.escrituras.end() - 2);
        EXPECT_EQ(cola, (std::vector<std::string>{std::string("S:") + nombre + "_ids", "S:, ", std::string("S:") + nombre + "_valores"}));
        t.escrituras.clear();
    }
    F::escribe_c(nullptr, &t, "tabla", CIERTO, linea, sin_salto);
    this->espera({this->propio("(array) != NULL")});
    EXPECT_TRUE(t.escrituras.empty());
}

// Copies each string, so the result stays valid after the array is emptied or destroyed.
std::vector<std::string> cadenas(arr_cadena_t *a) {
    std::vector<std::string> v;
    for (ULong i = 0; i < arr_NumElemsCADENA(a); ++i) v.push_back(arr_GetCADENA(a, i));
    return v;
}

TEST(OridTexto, CabecerasYVersiones) {
    arr_cadena_t *a = arr_CreaCADENA(0);
    auloorid_anyade_includes(a);
    EXPECT_EQ(cadenas(a), (std::vector<std::string>{"auloorid.hge", "a_ulong.h"}));
    // The includes are appended without looking for repeats, so a second call takes the list from
    // 2 to 4 entries.
    auloorid_anyade_includes(a);
    EXPECT_EQ(cadenas(a).size(), 4u);
    arr_ReduceTamanyoCADENA(a, 0);
    adouorid_anyade_includes(a);
    EXPECT_EQ(cadenas(a), (std::vector<std::string>{"adouorid.h", "adouorid.hge", "a_double.h", "a_ulong.h"}));
    arr_DestruyeCADENA(&a);
    EXPECT_EQ(auloorid_version_c(), aulongen_version_c());
    // The version is a sum, so a change in either element generator changes it too. With the
    // totals fixed below, 6 = 1 + 1 + 4.
    EXPECT_EQ(adouorid_version_c(), aulongen_version_c() + adoubgen_version_c() + 4);
    EXPECT_EQ(auloorid_version_c(), 1u);
    EXPECT_EQ(adouorid_version_c(), 6u);
    EXPECT_EQ(auloorid_version_h(), 0u);
    EXPECT_EQ(adouorid_version_h(), 0u);
}

// --- What tells the double family apart --------------------------------------

class Adouorid : public ConReportes {};

// Each case puts one value under the same id in two containers, so only the comparison of the
// values decides the result.
TEST_F(Adouorid, IgualesConTolerancia) {
    struct Caso {
        double a, b;
        booleano_t iguales;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A difference of 1e-9 passes and 0.1 does not. Near 1e20 neighbouring doubles are 16384
    // apart, so even the next one is unequal. Equal infinities can't be settled by subtraction,
    // since inf - inf is NaN; they need a check before it.
    for (const Caso &c : std::vector<Caso>{{1.0, 1.000000001, CIERTO},
                                           {1.0, 1.1, FALSO},
                                           {0.0, -0.0, CIERTO},
                                           {1e20, 1e20 + 16384.0, FALSO},  // the tolerance is absolute
                                           {nan, nan, CIERTO},             // one bit pattern
                                           {nan, -nan, FALSO},
                                           {nan, 0.0, FALSO},
                                           {inf, inf, CIERTO},
                                           {inf, -inf, FALSO}}) {
        adouorid_t *a = adouorid_crea();
        adouorid_t *b = adouorid_crea();
        adouorid_inserta(a, 1, c.a);
        adouorid_inserta(b, 1, c.b);
        EXPECT_EQ(adouorid_iguales(a, b), c.iguales) << c.a << " " << c.b;
        adouorid_destruye(&a);
        adouorid_destruye(&b);
    }
}

// --- Differential run against std::map ----------------------------------------

TYPED_TEST(Orid, AleatorioFrenteAMap) {
    using F = TypeParam;
    // The fixed seed repeats the same run with one standard library. The distribution's algorithm
    // is left to the implementation, so another library may draw other ids.
    std::mt19937 azar(7);
    // An unsigned key makes the map sort as the container must, so the rank of a key in the map is
    // its expected position.
    std::map<uint32_t, typename F::V> modelo;
    const auto id = [&] {
        // Only 602 ids are possible: 0 to 300, and one time in four their mirror below 0xFFFFFFFF.
        // The narrow range makes hits and misses both frequent, and the high ids test the unsigned
        // order.
        const ULong v = std::uniform_int_distribution<ULong>(0, 300)(azar);
        return azar() % 4 == 0 ? 0xFFFFFFFFu - v : v;
    };
    const Reporte falta = this->propio("encontrado == CIERTO");
    for (int paso = 0; paso < 20000; ++paso) {
        const ULong k = id();
        const auto it = modelo.find(k);
        const bool esta = it != modelo.end();
        switch (azar() % 7) {
        case 0:
        case 1:
            // Present ids are skipped, since the container would report and keep a duplicate,
            // which the map can't represent.
            if (!esta) {
                const auto v = F::valor(azar() % 1000);
                F::inserta(this->h_, k, v);
                modelo[k] = v;
            }
            break;
        case 2:
            F::borra_id(this->h_, k);
            // it was found before the removal and the map hasn't changed since, so it is still
            // valid to erase.
            if (esta)
                modelo.erase(it);
            else
                this->espera({falta});
            break;
        case 3:
            ASSERT_EQ(F::existe(this->h_, k), esta ? CIERTO : FALSO) << k;
            break;
        case 4: {
            const auto v = F::get_id(this->h_, k);
            if (esta)
                ASSERT_TRUE(F::mismo(v, it->second));
            else
                this->espera({falta});
            break;
        }
        case 5: {
            const ULong pos = F::posicion(this->h_, k);
            // The distance from the start is the number of smaller keys, which is the position in
            // the sorted container.
            if (esta)
                ASSERT_EQ(pos, static_cast<ULong>(std::distance(modelo.begin(), it)));
            else
                this->espera({falta});
            break;
        }
        default:
            // Reached in one step of seven and taken once in 200 of those, about 14 times in 20000
            // steps. The container thus has time to fill between two emptyings.
            if (azar() % 200 == 0) {
                F::vacia(this->h_);
                modelo.clear();
            }
        }
        ASSERT_EQ(F::numelems(this->h_), modelo.size());
        // The size is compared at each step, the whole contents only every 1000 to keep the run
        // short. 19999 is named because the last step isn't a multiple of 1000.
        if (paso % 1000 == 0 || paso == 19999) {
            ULong pos = 0;
            for (const auto &[clave, valor] : modelo) {
                ASSERT_EQ(F::id(this->h_, pos), clave);
                ASSERT_TRUE(F::mismo(F::get_pos(this->h_, pos), valor));
                ++pos;
            }
        }
    }
}

}  // namespace
