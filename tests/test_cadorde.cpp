// SPDX-License-Identifier: MIT
// The sorted string sets, narrow (acadorde) and wide (acadordeu), through
// the exported interface. Most tests run on both families; the few
// operations that only one family has are tested on it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "plegado.h"
#include "reportes.h"
#include "vecbase.h"
#include "vecbase_vista.h"
#include "vornstr.h"

namespace {

// Tests a narrow and a wide sorted string set, checking contents, return values and reports.
// ADAPTA gives each family's C functions common names, so a typed test takes Estrecha or Ancha as
// F and calls F::inserta or F::busca. The Cadenas fixture builds sets with nuevo(), takes over
// others with adopta() and destroys both kinds at the end. Reports gather until espera() or toma()
// takes them, so each check covers the calls since the last one. Generated text is caught by
// Sumidero, and random tests compare the sets with sorted standard containers.
const char *const kArrcomun = "arrcomun (VELDO.DLL)";
const char *const kVecbase = "vecbase (VORNTOOLS.DLL)";

// One family's interface under common names, so that the tests are written
// once. Strings are given as UTF-16 literals: the narrow family takes each
// unit as a Windows-1252 byte (the tests use only units below 0x100 there).
#define ADAPTA(P, CAR, ARR, SUF, FUENTE)                                                                                 \
    using Reg = P##_t;                                                                                                \
    using C = CAR;                                                                                                    \
    using Arr = ARR;                                                                                                  \
    using Cad = std::basic_string<CAR>;                                                                               \
    static constexpr const char *kFuente = FUENTE;                                                                    \
    static Cad cad(std::u16string_view s) {                                                                           \
        Cad r;                                                                                                        \
        for (char16_t u : s) r += static_cast<CAR>(u);                                                                \
        return r;                                                                                                     \
    }                                                                                                                 \
    static Reg *crea(booleano_t f) { return P##_crea(f); }                                                            \
    static void destruye(Reg **h) { P##_destruye(h); }                                                                \
    static Reg *copia(const Reg *h) { return P##_copia(h); }                                                          \
    static void borra(Reg *h, ULong p) { P##_borra(h, p); }                                                           \
    static ULong busca(const Reg *h, const C *s) { return P##_busca(h, s); }                                          \
    static booleano_t existe(const Reg *h, const C *s, ULong *p) { return P##_existe(h, s, p); }                      \
    static booleano_t prefijo(const Reg *h, const C *s, ULong *p) { return P##_existe_alguno_que_comienza_por(h, s, p); } \
    static const C *get(const Reg *h, ULong p) { return P##_get(h, p); }                                              \
    static C *get_copia(const Reg *h, ULong p) { return P##_get_copia(h, p); }                                        \
    static ULong num(const Reg *h) { return P##_numelems(h); }                                                        \
    static booleano_t distingue(const Reg *h) { return P##_distingue_may_y_min(h); }                                  \
    static booleano_t iguales(const Reg *a, const Reg *b) { return P##_iguales(a, b); }                               \
    static void concatena_no_existentes(Reg *d, const Reg *o) { P##_concatena_no_existentes(d, o); }                  \
    static Reg *iniciales(const Reg *h, uint16_t n) { return P##_cadenas_iniciales(h, n); }                           \
    static Arr *a_arr(const Reg *h) { return P##_convierte_arr_cadena(h); }                                           \
    static Reg *de_arr(const Arr *a, booleano_t f) { return P##_convierte_de_arr_cadena(a, f); }                      \
    static Arr *dame_array(const Reg *h) { return P##_nousar_dame_array(h); }                                         \
    static ULong debug_array(const Reg *h) { return P##_debug_array(h); }                                             \
    static void escribe_c(void *x, const char *n, booleano_t s, const Reg *h, vtipos_fnc_escr_string e,               \
                          vtipos_fnc_escr_string_sin_salto_de_linea es) {                                             \
        P##_escribe_c(x, n, s, h, e, es);                                                                             \
    }                                                                                                                 \
    static void escribe_h(void *x, const char *n, vtipos_fnc_escr_string e,                                           \
                          vtipos_fnc_escr_string_sin_salto_de_linea es) {                                             \
        P##_escribe_h(x, n, e, es);                                                                                   \
    }                                                                                                                 \
    static uint16_t version_c() { return P##_version_c(); }                                                           \
    static uint16_t version_h() { return P##_version_h(); }                                                           \
    static constexpr const char *kPrefijo = #P;                                                                       \
    static void inserta(Reg *h, const C *s) { P##_inserta(h, s); }                                                    \
    static Arr *arr_crea() { return arr_Crea##SUF(0); }                                                               \
    static void arr_append(Arr *a, const C *s) { arr_Append##SUF(a, s); }                                             \
    static const C *arr_get(const Arr *a, ULong p) { return arr_Get##SUF(a, p); }                                     \
    static ULong arr_num(const Arr *a) { return arr_NumElems##SUF(a); }                                               \
    static void arr_destruye(Arr **a) { arr_Destruye##SUF(a); }

// The suffix CADENA is pasted onto the array functions, giving arr_CreaCADENA and its kin.
// libera() stays outside the macro because the two families free a copied string through functions
// with different parameters.
struct Estrecha {
    ADAPTA(acadorde, char, arr_cadena_t, CADENA, "acadorde (VELDO.DLL)")
    static void libera(C **s) { vornstr_destruye(s); }
};

struct Ancha {
    ADAPTA(acadordeu, wchar16_t, arr_cadena_u_t, CADENA_u, "acadordeu (VELDO.DLL)")
    static void libera(C **s) { widestr_nousar_destruye(s, "test", 0); }
};

#undef ADAPTA

// A text sink that records each writer call, and checks the context.
struct Sumidero {
    // Equality covers the flag and the text, so a comparison of whole call lists notices a line
    // sent to the wrong writer.
    struct Llamada {
        bool con_salto;
        std::string texto;
        bool operator==(const Llamada &) const = default;
    };
    std::vector<Llamada> llamadas;

    // The context is the Sumidero handed to escribe_c() or escribe_h() as first argument; anything
    // else there would make this cast wrong. The text is copied into a std::string, so the record
    // does not depend on how long the caller keeps its buffer.
    static void linea(const char *texto, void *contexto) {
        static_cast<Sumidero *>(contexto)->llamadas.push_back({true, texto});
    }
    static void sin_salto(const char *texto, void *contexto) {
        static_cast<Sumidero *>(contexto)->llamadas.push_back({false, texto});
    }
    // A call without line break makes the test fail here, but its text is still listed, so the
    // comparison that follows shows the full output.
    std::vector<std::string> lineas() const {
        std::vector<std::string> v;
        for (const auto &l : llamadas) {
            EXPECT_TRUE(l.con_salto);
            v.push_back(l.texto);
        }
        return v;
    }
};

template <class F>
class Cadenas : public ConReportes {
protected:
    using Reg = typename F::Reg;
    using Cad = typename F::Cad;

    void SetUp() override {
        ConReportes::SetUp();
        entorno_modo_prueba(false);
    }
    // The loop goes by reference because destruye() sets the variable it is given to null. The
    // sets go before the base fixture is taken down.
    void TearDown() override {
        for (Reg *&h : creados_) F::destruye(&h);
        ConReportes::TearDown();
    }

    // A set destroyed at the end of the test.
    Reg *nuevo(booleano_t distingue, std::initializer_list<std::u16string_view> cadenas = {}) {
        Reg *h = F::crea(distingue);
        // Strings go in one at a time in the order given, so the set has to sort them, and two
        // that compare equal raise reports the test must expect. The temporary from cad() lasts
        // until the end of the statement, long enough for the call.
        for (auto s : cadenas) F::inserta(h, F::cad(s).c_str());
        return adopta(h);
    }
    // From here the fixture owns the handle. A test that destroys an adopted set itself would null
    // just its own copy of the pointer, and TearDown() would destroy the set a second time.
    Reg *adopta(Reg *h) {
        creados_.push_back(h);
        return h;
    }

    static std::vector<Cad> contenido(const Reg *h) {
        std::vector<Cad> v;
        for (ULong i = 0; i < F::num(h); ++i) v.emplace_back(F::get(h, i));
        return v;
    }
    static std::vector<Cad> lista(std::initializer_list<std::u16string_view> cadenas) {
        std::vector<Cad> v;
        for (auto s : cadenas) v.push_back(F::cad(s));
        return v;
    }
    static Reporte del_conjunto(const std::string &texto) { return R(texto, F::kFuente); }

private:
    std::vector<Reg *> creados_;
};

using Familias = ::testing::Types<Estrecha, Ancha>;
class NombreFamilia {
public:
    template <class F>
    static std::string GetName(int) {
        return F::kPrefijo;
    }
};
TYPED_TEST_SUITE(Cadenas, Familias, NombreFamilia);

TYPED_TEST(Cadenas, ConjuntoVacio) {
    using F = TypeParam;
    auto *h = this->nuevo(CIERTO);
    const auto a = F::cad(u"a");
    // 7 is no possible answer for an empty set, so reading back VELDO_ULONG_MAX proves that the
    // call wrote the position even though it found nothing.
    ULong pos = 7;
    EXPECT_EQ(F::num(h), 0u);
    EXPECT_EQ(F::busca(h, a.c_str()), VELDO_ULONG_MAX);
    EXPECT_EQ(F::existe(h, a.c_str(), &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    pos = 7;
    EXPECT_EQ(F::prefijo(h, a.c_str(), &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    for (booleano_t flag : {CIERTO, FALSO}) {
        auto *iniciales = this->adopta(F::iniciales(this->nuevo(flag), 3));
        EXPECT_EQ(F::num(iniciales), 0u);
        EXPECT_EQ(F::distingue(iniciales), flag);
    }
}

TYPED_TEST(Cadenas, InsertaEnOrdenYBuscaExacto) {
    using F = TypeParam;
    auto *h = this->nuevo(CIERTO, {u"gama", u"alfa", u"beta", u"\u00E1rbol", u"Zeta"});
    // Order goes by character code, not by dictionary: 'Z' is 0x5A, 'a' is 0x61 and the accented
    // letter is 0xE1, so Zeta comes first and the accented word last.
    EXPECT_EQ(this->contenido(h), this->lista({u"Zeta", u"alfa", u"beta", u"gama", u"\u00E1rbol"}));
    ULong pos = 0;
    EXPECT_EQ(F::existe(h, F::cad(u"beta").c_str(), &pos), CIERTO);
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(F::busca(h, F::cad(u"\u00E1rbol").c_str()), 4u);
    EXPECT_EQ(F::existe(h, F::cad(u"bet").c_str(), &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);  // not where it would go
    EXPECT_EQ(F::existe(h, F::cad(u"gama").c_str(), nullptr), CIERTO);
}

TYPED_TEST(Cadenas, ModoDeMayusculas) {
    using F = TypeParam;
    auto *ignora = this->nuevo(FALSO, {u"alfa", u"\u00D1and\u00FA"});
    EXPECT_EQ(F::busca(ignora, F::cad(u"ALFA").c_str()), 0u);
    // Case is ignored for accented letters too: 0xD1 and 0xF1 are one letter in two cases, and so
    // are 0xFA and 0xDA.
    EXPECT_EQ(F::busca(ignora, F::cad(u"\u00F1AND\u00DA").c_str()), 1u);
    // Present under the set's comparison: the search core reports it.
    F::inserta(ignora, F::cad(u"\u00F1AND\u00DA").c_str());
    // The string compares equal to the last one held, which the shared search code reports under
    // its own source name.
    this->espera({R("comp2 == comparac_PRIMERO_MAYOR", kArrcomun)});
    auto *distingue = this->nuevo(CIERTO, {u"alfa", u"ALFA", u"\u00D1and\u00FA", u"\u00F1AND\u00DA"});
    EXPECT_EQ(this->contenido(distingue), this->lista({u"ALFA", u"alfa", u"\u00D1and\u00FA", u"\u00F1AND\u00DA"}));
    EXPECT_EQ(F::busca(distingue, F::cad(u"Alfa").c_str()), VELDO_ULONG_MAX);
}

TYPED_TEST(Cadenas, BuscaPorPrefijoElPrimeroDeLaRacha) {
    using F = TypeParam;
    struct Caso {
        booleano_t flag;
        std::u16string_view prefijo;
        booleano_t hallado;
        ULong pos;
    };
    // The strings starting with bet occupy positions 1 to 3, and the first of them is the answer.
    // BETU, ignoring case, skips beta and betonera and gives 3. An empty prefix fits any string,
    // hence 0, while gamas is longer than gama and finds nothing.
    const Caso casos[] = {
        {CIERTO, u"bet", CIERTO, 1},
        {CIERTO, u"x", FALSO, VELDO_ULONG_MAX},
        {CIERTO, u"BET", FALSO, VELDO_ULONG_MAX},
        {FALSO, u"BET", CIERTO, 1},
        {FALSO, u"BETU", CIERTO, 3},
        {CIERTO, u"", CIERTO, 0},
        {CIERTO, u"gama", CIERTO, 4},
        {CIERTO, u"gamas", FALSO, VELDO_ULONG_MAX},
        {CIERTO, u"a", CIERTO, 0},
    };
    for (const Caso &c : casos) {
        // In order: alfa beta betonera betun gama.
        auto *h = this->nuevo(c.flag, {u"alfa", u"beta", u"betun", u"betonera", u"gama"});
        ULong pos = 7;
        EXPECT_EQ(F::prefijo(h, F::cad(c.prefijo).c_str(), &pos), c.hallado);
        EXPECT_EQ(pos, c.pos);
        EXPECT_EQ(F::prefijo(h, F::cad(c.prefijo).c_str(), nullptr), c.hallado);
    }
}

TYPED_TEST(Cadenas, CadenasIniciales) {
    using F = TypeParam;
    struct Caso {
        booleano_t flag;
        std::initializer_list<std::u16string_view> entrada;
        uint16_t longitud;
        std::initializer_list<std::u16string_view> salida;
    };
    // Each string is cut to the given length and equal cuts are merged. With length 1 and case
    // ignored, Alfa and alto give A and a, and the first in order, A, stays. Length 0 turns both
    // strings of its case into one empty string; a length beyond the end, such as 5 for two
    // letters, keeps the string whole.
    const Caso casos[] = {
        {CIERTO, {u"alfa", u"alto", u"beta", u"bis"}, 2, {u"al", u"be", u"bi"}},
        {FALSO, {u"Alfa", u"alto"}, 1, {u"A"}},
        {CIERTO, {u"a", u"ab", u"abc"}, 2, {u"a", u"ab"}},
        {CIERTO, {u"a", u"b"}, 0, {u""}},
        {FALSO, {u"\u00D1u", u"\u00F1a"}, 5, {u"\u00F1a", u"\u00D1u"}},
    };
    for (const Caso &c : casos) {
        auto *h = this->nuevo(c.flag, c.entrada);
        // Kept to show that cutting works on copies and leaves the source set alone.
        const auto antes = this->contenido(h);
        auto *iniciales = this->adopta(F::iniciales(h, c.longitud));
        EXPECT_EQ(this->contenido(iniciales), this->lista(c.salida));
        EXPECT_EQ(F::distingue(iniciales), c.flag);
        EXPECT_EQ(this->contenido(h), antes);
    }
}

TYPED_TEST(Cadenas, CadenasInicialesDeUnArrayDesordenadoSeInforman) {
    using F = TypeParam;
    // "b" before "a": the arrays are the set's own, lent for internal use.
    auto *h = this->nuevo(CIERTO);
    // Appending straight to the inner array bypasses the sorted insertion. Cutting to one letter
    // then gives b followed by a; the second is neither greater than the last one kept nor equal
    // to it, so it is reported and left out, and the result is just b.
    F::arr_append(F::dame_array(h), F::cad(u"bx").c_str());
    F::arr_append(F::dame_array(h), F::cad(u"ay").c_str());
    auto *iniciales = this->adopta(F::iniciales(h, 1));
    const auto reportes = this->toma();
    ASSERT_EQ(reportes.size(), 1u);
    EXPECT_EQ(reportes[0].expresion, "comp == comparac_IGUALES");
    EXPECT_EQ(reportes[0].fuente, F::kFuente);
    // The narrow family names the whole source string.
    EXPECT_EQ(reportes[0].con_mensaje, (std::is_same_v<F, Estrecha>));
    if (reportes[0].con_mensaje) {
        EXPECT_EQ(reportes[0].mensaje, "ay");
    }
    EXPECT_EQ(this->contenido(iniciales), this->lista({u"b"}));
}

TYPED_TEST(Cadenas, ConcatenaLosQueFaltan) {
    using F = TypeParam;
    auto *destino = this->nuevo(CIERTO, {u"b", u"c"});
    auto *origen = this->nuevo(CIERTO, {u"a", u"b"});
    // Borrowed pointers, not copies: they are compared below to show that inserting a before them
    // moves the entries but not the stored characters.
    const auto *b = F::get(destino, 0);
    const auto *c = F::get(destino, 1);
    F::concatena_no_existentes(destino, origen);
    EXPECT_EQ(this->contenido(destino), this->lista({u"a", u"b", u"c"}));
    // The strings it held stay where they were stored.
    EXPECT_EQ(F::get(destino, 1), b);
    EXPECT_EQ(F::get(destino, 2), c);
    EXPECT_EQ(this->contenido(origen), this->lista({u"a", u"b"}));
    // Source and destination are one set here; each string is already present, so nothing is added
    // and nothing reported.
    F::concatena_no_existentes(destino, destino);
    EXPECT_EQ(this->contenido(destino), this->lista({u"a", u"b", u"c"}));
    // Different case modes: reported; destino's comparison rules.
    auto *ignora = this->nuevo(FALSO, {u"A"});
    // The source holds B, a, b in that order. B is new; a equals the A already there and b equals
    // the B just added, so one string is inserted and one report, on the modes, is raised.
    F::concatena_no_existentes(ignora, this->nuevo(CIERTO, {u"a", u"B", u"b"}));
    this->espera({this->del_conjunto("destino->distinguir_may_y_min == origen->distinguir_may_y_min")});
    EXPECT_EQ(this->contenido(ignora), this->lista({u"A", u"B"}));
}

TYPED_TEST(Cadenas, Iguales) {
    using F = TypeParam;
    EXPECT_EQ(F::iguales(this->nuevo(FALSO, {u"ABC"}), this->nuevo(FALSO, {u"abc"})), CIERTO);
    EXPECT_EQ(F::iguales(this->nuevo(CIERTO, {u"ABC"}), this->nuevo(CIERTO, {u"abc"})), FALSO);
    EXPECT_EQ(F::iguales(this->nuevo(CIERTO, {u"a"}), this->nuevo(CIERTO, {u"a", u"b"})), FALSO);
    EXPECT_EQ(F::iguales(this->nuevo(CIERTO), this->nuevo(CIERTO)), CIERTO);
    // Different modes: reported, then compared under the first set's.
    EXPECT_EQ(F::iguales(this->nuevo(FALSO, {u"ABC"}), this->nuevo(CIERTO, {u"abc"})), CIERTO);
    this->espera({this->del_conjunto("acadorde1->distinguir_may_y_min == acadorde2->distinguir_may_y_min")});
}

TYPED_TEST(Cadenas, CopiaYConversiones) {
    using F = TypeParam;
    auto *h = this->nuevo(FALSO, {u"b", u"a"});
    auto *copia = this->adopta(F::copia(h));
    F::inserta(copia, F::cad(u"c").c_str());
    EXPECT_EQ(F::distingue(copia), FALSO);
    EXPECT_EQ(this->contenido(h), this->lista({u"a", u"b"}));

    auto *plano = F::arr_crea();
    for (auto s : {u"c", u"a", u"B"}) F::arr_append(plano, F::cad(s).c_str());
    // The plain array is read, not sorted in place: its first string is still c afterwards.
    // Ignoring case gives a, B, c; telling case apart gives B, a, c, as capitals have the lower
    // codes.
    auto *ordenado = this->adopta(F::de_arr(plano, FALSO));
    EXPECT_EQ(this->contenido(ordenado), this->lista({u"a", u"B", u"c"}));
    EXPECT_EQ(F::arr_get(plano, 0), F::cad(u"c"));
    EXPECT_EQ(F::distingue(ordenado), FALSO);
    EXPECT_EQ(this->contenido(this->adopta(F::de_arr(plano, CIERTO))), this->lista({u"B", u"a", u"c"}));
    F::arr_destruye(&plano);

    // The returned array belongs to the caller and is separate from the set, which keeps its three
    // strings after the array is destroyed.
    auto *vuelta = F::a_arr(ordenado);
    ASSERT_EQ(F::arr_num(vuelta), 3u);
    EXPECT_EQ(F::arr_get(vuelta, 1), F::cad(u"B"));
    F::arr_destruye(&vuelta);
    EXPECT_EQ(F::num(ordenado), 3u);
    // A bad array is vecbase's report, and gives an empty set.
    auto *de_nulo = this->adopta(F::de_arr(nullptr, CIERTO));
    this->espera({R("(h) != NULL", kVecbase)});
    EXPECT_EQ(F::num(de_nulo), 0u);
}

TYPED_TEST(Cadenas, LecturaPrestadaYCopiaPropia) {
    using F = TypeParam;
    auto *h = this->nuevo(CIERTO, {u"uno"});
    // A copy belongs to the caller and must go through the family's libera(); the pointer from
    // get() is lent by the set and must not be freed.
    auto *copia = F::get_copia(h, 0);
    EXPECT_EQ(typename F::Cad(copia), F::cad(u"uno"));
    EXPECT_NE(copia, F::get(h, 0));
    F::libera(&copia);
    EXPECT_EQ(F::get(h, 1), nullptr);
    this->espera({R("pos < num_elems", kVecbase)});
}

TYPED_TEST(Cadenas, BorraYDestruye) {
    using F = TypeParam;
    // Created without nuevo() because this test destroys the set itself; an adopted handle would
    // be destroyed again in TearDown().
    auto *h = F::crea(CIERTO);
    for (auto s : {u"a", u"b", u"c"}) F::inserta(h, F::cad(s).c_str());
    F::borra(h, 1);
    EXPECT_EQ(this->contenido(h), this->lista({u"a", u"c"}));
    // Position 2 held c until b was removed; with two strings left it is one past the end, so the
    // call reports and changes nothing.
    F::borra(h, 2);
    this->espera({R("pos < num_elems", kVecbase)});
    EXPECT_EQ(this->contenido(h), this->lista({u"a", u"c"}));
    F::destruye(&h);
    EXPECT_EQ(h, nullptr);
    // A null address and the address of a nulled variable give the same text here, which is why
    // two equal reports are expected.
    F::destruye(nullptr);
    F::destruye(&h);
    this->espera({this->del_conjunto("(acadorde) != NULL"), this->del_conjunto("(acadorde) != NULL")});
}

TYPED_TEST(Cadenas, ManejadorNuloSeInformaEnLaLineaDeCadaOperacion) {
    using F = TypeParam;
    typename F::Reg *nulo = nullptr;
    auto *bueno = this->nuevo(CIERTO, {u"a"});
    const auto a = F::cad(u"a");
    ULong pos = 3;
    // The lambda captures nothing, so it converts to the plain function pointers escribe_c()
    // takes. It returns void, as FAIL() requires.
    auto escribe = [](const char *, void *) { FAIL() << "nothing to write"; };
    F::inserta(nulo, a.c_str());
    F::borra(nulo, 0);
    EXPECT_EQ(F::busca(nulo, a.c_str()), VELDO_ULONG_MAX);
    EXPECT_EQ(F::existe(nulo, a.c_str(), &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    EXPECT_EQ(F::prefijo(nulo, a.c_str(), nullptr), FALSO);
    EXPECT_EQ(F::get(nulo, 0), nullptr);
    EXPECT_EQ(F::get_copia(nulo, 0), nullptr);
    EXPECT_EQ(F::num(nulo), 0u);
    EXPECT_EQ(F::distingue(nulo), FALSO);
    EXPECT_EQ(F::copia(nulo), nullptr);
    EXPECT_EQ(F::iniciales(nulo, 1), nullptr);
    EXPECT_EQ(F::a_arr(nulo), nullptr);
    EXPECT_EQ(F::dame_array(nulo), nullptr);
    EXPECT_EQ(F::debug_array(nulo), VELDO_ULONG_MAX);
    F::escribe_c(nullptr, "f", FALSO, nulo, escribe, escribe);
    F::destruye(nullptr);
    F::destruye(&nulo);
    const auto reportes = this->toma();
    std::set<ULong> lineas;
    for (const Reporte &r : reportes) {
        EXPECT_EQ(r, this->del_conjunto("(acadorde) != NULL"));
        lineas.insert(r.linea);
    }
    // Fifteen operations take the null handle and destruye() is tried in two ways. The count of
    // distinct lines shows that even those two ways report from different lines.
    EXPECT_EQ(reportes.size(), 17u);
    EXPECT_EQ(lineas.size(), reportes.size());

    // Two-handle operations check each handle in turn.
    EXPECT_EQ(F::iguales(nulo, nulo), FALSO);
    F::concatena_no_existentes(nulo, bueno);
    F::concatena_no_existentes(bueno, nulo);
    const Reporte r = this->del_conjunto("(acadorde) != NULL");
    // iguales() accounts for two of these, one for each null argument, and each concatenation for
    // one.
    this->espera({r, r, r, r});
    EXPECT_EQ(this->contenido(bueno), this->lista({u"a"}));
}

TYPED_TEST(Cadenas, RegistroSinArraySeInforma) {
    using F = TypeParam;
    // The record's layout: the case flag, then the string array.
    struct {
        booleano_t distinguir_may_y_min;
        void *arrCadena;
    } roto{CIERTO, nullptr};
    // This record sits on the stack, so it must stay out of destruye() and adopta(); the second
    // half of the test uses one made by crea() for that.
    auto *h = reinterpret_cast<typename F::Reg *>(&roto);
    F::inserta(h, F::cad(u"a").c_str());
    EXPECT_EQ(F::num(h), 0u);
    EXPECT_EQ(F::busca(h, F::cad(u"a").c_str()), VELDO_ULONG_MAX);
    const Reporte sin_array = this->del_conjunto("(acadorde->arrCadena) != NULL");
    this->espera({sin_array, sin_array, sin_array});
    // Destroying it frees the record itself.
    auto *record = F::crea(CIERTO);
    auto *arr = F::dame_array(record);
    F::arr_destruye(&arr);
    // Destroying the array nulls the local variable arr, while the record still holds the old
    // address. It is cleared by hand so that destruye() meets a null array and not a freed one.
    reinterpret_cast<decltype(roto) *>(record)->arrCadena = nullptr;
    F::destruye(&record);
    this->espera({sin_array});
    EXPECT_EQ(record, nullptr);
}

TYPED_TEST(Cadenas, CadenaNulaSeInformaYSeTomaVacia) {
    using F = TypeParam;
    auto *h = this->nuevo(CIERTO);
    // Null is reported and then treated as the empty string, so the insertion stores one, the
    // exact search finds it at 0 and the prefix search matches it.
    F::inserta(h, nullptr);
    EXPECT_EQ(this->contenido(h), this->lista({u""}));
    EXPECT_EQ(F::busca(h, nullptr), 0u);
    EXPECT_EQ(F::existe(h, nullptr, nullptr), CIERTO);
    EXPECT_EQ(F::prefijo(h, nullptr, nullptr), CIERTO);
    const Reporte cadena = this->del_conjunto("(cadena) != NULL");
    this->espera({cadena, cadena, cadena, this->del_conjunto("(prefijo) != NULL")});
}

TYPED_TEST(Cadenas, BanderaQueNoEsCiertoNiFalso) {
    using F = TypeParam;
    const Reporte bandera = this->del_conjunto("distinguir_may_y_min == CIERTO || distinguir_may_y_min == FALSO");
    auto *h = this->nuevo(2, {u"b", u"B"});
    this->espera({bandera});
    // Ordering and prefixes take it as telling case apart...
    EXPECT_EQ(this->contenido(h), this->lista({u"B", u"b"}));
    EXPECT_EQ(F::prefijo(h, F::cad(u"b").c_str(), nullptr), CIERTO);
    EXPECT_EQ(F::distingue(h), 2u);
    // ...equality only takes CIERTO itself so.
    auto *otro = this->nuevo(2, {u"b", u"b"});
    // The second b equals the first in either mode, so the search code reports it; it is stored
    // all the same.
    this->espera({bandera, R("comp == comparac_PRIMERO_MENOR", kArrcomun)});
    // B, b against b, b: equal when case is ignored, which is how iguales() takes a flag other
    // than CIERTO.
    EXPECT_EQ(F::iguales(h, otro), CIERTO);
    auto *plano = F::arr_crea();
    F::arr_append(plano, F::cad(u"a").c_str());
    // The low byte of 0x100 is zero, so a check that looked at one byte would take the flag for
    // FALSO and report nothing.
    this->adopta(F::de_arr(plano, 0x100));
    F::arr_destruye(&plano);
    this->espera({bandera});
    // The generated text, like equality, writes FALSO for it.
    Sumidero sumidero;
    F::escribe_c(&sumidero, "f", FALSO, h, Sumidero::linea, Sumidero::sin_salto);
    // Six opening lines, one for each of the two strings and three closing ones; the call that
    // creates the set is the fifth, at index 4.
    ASSERT_EQ(sumidero.llamadas.size(), 11u);
    EXPECT_EQ(sumidero.llamadas[4].texto, "    acadorde = " + std::string(F::kPrefijo) + "_crea(FALSO);");
}

// A set large enough that its searches fetch the strings of the next probes
// ahead finds what a model finds, exactly and by prefix, in either case mode,
// with no report.
TYPED_TEST(Cadenas, UnConjuntoGrandeBuscaComoElModelo) {
    using F = TypeParam;
    using Cad = typename F::Cad;
    std::mt19937 azar(31);
    // Three to eleven lower-case letters. Without capitals, ignoring case changes neither order
    // nor equality, so one model serves both modes.
    auto palabra = [&] {
        Cad s;
        for (size_t n = 3 + azar() % 9; n > 0; --n) s += static_cast<typename F::C>('a' + azar() % 26);
        return s;
    };
    std::set<Cad> modelo;
    while (modelo.size() < 40000) modelo.insert(palabra());
    // Shuffled so that the conversion has real sorting to do. The seed is fixed, so a failure
    // comes back on the next run.
    std::vector<Cad> desordenadas(modelo.begin(), modelo.end());
    std::shuffle(desordenadas.begin(), desordenadas.end(), azar);
    auto *arr = F::arr_crea();
    for (const Cad &p : desordenadas) F::arr_append(arr, p.c_str());
    const std::vector<Cad> en_orden(modelo.begin(), modelo.end());
    for (booleano_t flag : {CIERTO, FALSO}) {
        SCOPED_TRACE(flag);
        auto *h = F::de_arr(arr, flag);
        ASSERT_EQ(F::num(h), en_orden.size());
        for (int i = 0; i < 3000; ++i) {
            const Cad clave = i % 2 == 0 ? en_orden[azar() % en_orden.size()] : palabra();
            const auto it = std::lower_bound(en_orden.begin(), en_orden.end(), clave);
            const bool esta = it != en_orden.end() && *it == clave;
            ULong pos = 0;
            ASSERT_EQ(F::existe(h, clave.c_str(), &pos) != FALSO, esta) << i;
            ASSERT_EQ(pos, esta ? static_cast<ULong>(it - en_orden.begin()) : VELDO_ULONG_MAX) << i;
            const Cad prefijo = clave.substr(0, 2);
            // Words sharing a prefix stand together, and the first word not below the prefix is
            // the start of that run if there is one. Testing this one word is therefore enough.
            const auto desde = std::lower_bound(en_orden.begin(), en_orden.end(), prefijo);
            const bool hay = desde != en_orden.end() && desde->compare(0, prefijo.size(), prefijo) == 0;
            ASSERT_EQ(F::prefijo(h, prefijo.c_str(), &pos) != FALSO, hay) << i;
            ASSERT_EQ(pos, hay ? static_cast<ULong>(desde - en_orden.begin()) : VELDO_ULONG_MAX) << i;
        }
        F::destruye(&h);
    }
    F::arr_destruye(&arr);
}

TYPED_TEST(Cadenas, AleatorioFrenteASet) {
    using F = TypeParam;
    using Cad = typename F::Cad;
    using C = typename F::C;
    // A small alphabet with case pairs: strings collide, share prefixes and
    // differ only in case often.
    const std::vector<char16_t> alfabeto =
        std::is_same_v<F, Estrecha>
            ? std::vector<char16_t>{'a', 'A', 'b', 0xD1, 0xF1, 'z', 0xFF, 0x9F}
            : std::vector<char16_t>{'a', 'A', 'b', 0xD1, 0xF1, 0x3A3, 0x3C3, 0x3C2, 0x212A, 0xD800, 0xFFFF};
    for (booleano_t flag : {CIERTO, FALSO}) {
        SCOPED_TRACE(flag);
        std::mt19937 azar(7 + flag);
        auto palabra = [&](size_t max) {
            Cad s;
            // The length runs from 0 to max inclusive, so empty strings turn up too. The wide
            // alphabet has several forms of one letter, such as the sigmas 0x3A3, 0x3C3 and 0x3C2.
            for (size_t n = azar() % (max + 1); n > 0; --n) s += static_cast<C>(alfabeto[azar() % alfabeto.size()]);
            return s;
        };
        // Turns the run-time flag into a type. The test body is a generic lambda, compiled once
        // for each policy, because compara() and comienza_por() take the policy as a template
        // argument.
        const auto con_politica = [&](auto accion) {
            return flag ? accion(plegado::DistingueCaso{}) : accion(plegado::IgnoraCaso{});
        };
        con_politica([&](auto politica) {
            using P = decltype(politica);
            struct Orden {
                // The model sorts with plegado::compara(), so std::set treats two strings as one
                // when neither is less: ignoring case, a and A share a place and the spelling
                // inserted first stays.
                bool operator()(const Cad &a, const Cad &b) const {
                    return plegado::compara<P>(a.c_str(), b.c_str()) == comparac_PRIMERO_MENOR;
                }
            };
            using Modelo = std::set<Cad, Orden>;
            Modelo modelo;
            auto *h = this->nuevo(flag);
            auto contenido_modelo = [](const Modelo &m) { return std::vector<Cad>(m.begin(), m.end()); };
            for (int paso = 0; paso < 4000; ++paso) {
                const Cad s = palabra(5);
                // Of eight equally likely draws, two find or insert, one deletes, one looks up a
                // prefix, one a string, one joins a second set, one shortens and one copies.
                switch (azar() % 8) {
                case 0:
                case 1: {
                    ULong pos;
                    const bool presente = F::existe(h, s.c_str(), &pos) == CIERTO;
                    ASSERT_EQ(presente, modelo.count(s) != 0);
                    // Inserting happens only when the string is absent, since a duplicate would be
                    // reported and stored. The position is compared with the model's, found by
                    // counting from its start.
                    if (presente) {
                        ASSERT_EQ(pos, static_cast<ULong>(std::distance(modelo.begin(), modelo.find(s))));
                    } else {
                        F::inserta(h, s.c_str());
                        modelo.insert(s);
                    }
                    break;
                }
                case 2:
                    // An empty model would make the remainder below divide by zero. Both
                    // containers share one order, so the same index names the same string in both.
                    if (!modelo.empty()) {
                        const ULong pos = azar() % static_cast<ULong>(modelo.size());
                        F::borra(h, pos);
                        modelo.erase(std::next(modelo.begin(), pos));
                    }
                    break;
                case 3: {
                    // lower_bound() gives the first string not less than s, which opens the run of
                    // strings starting with s if there is such a run. With ab and b held and the
                    // prefix b, it gives b at position 1.
                    const auto it = modelo.lower_bound(s);
                    const bool hay = it != modelo.end() && plegado::comienza_por<P>(it->c_str(), s.c_str());
                    ULong pos;
                    ASSERT_EQ(F::prefijo(h, s.c_str(), &pos), hay ? CIERTO : FALSO);
                    ASSERT_EQ(pos, hay ? static_cast<ULong>(std::distance(modelo.begin(), it)) : VELDO_ULONG_MAX);
                    break;
                }
                case 4: {
                    const auto it = modelo.find(s);
                    ASSERT_EQ(F::busca(h, s.c_str()),
                              it == modelo.end() ? VELDO_ULONG_MAX
                                                 : static_cast<ULong>(std::distance(modelo.begin(), it)));
                    break;
                }
                case 5: {
                    auto *otro = F::crea(flag);
                    Modelo otro_modelo;
                    for (int i = 0; i < 5; ++i) {
                        const Cad t = palabra(4);
                        // The model decides first, so otro is given no string twice and raises no
                        // reports of its own.
                        if (otro_modelo.insert(t).second) F::inserta(otro, t.c_str());
                    }
                    F::concatena_no_existentes(h, otro);
                    // Inserting a range into std::set keeps the elements already there and adds
                    // the others, which is what concatena_no_existentes() must do.
                    modelo.insert(otro_modelo.begin(), otro_modelo.end());
                    F::destruye(&otro);
                    break;
                }
                case 6: {
                    const auto longitud = static_cast<uint16_t>(azar() % 4);
                    Modelo iniciales;
                    // The model is walked in order, so when several cuts compare equal the
                    // earliest string's spelling stays. With length 0 a filled set shrinks to one
                    // empty string, and an empty set stays empty.
                    for (const Cad &t : modelo) iniciales.insert(t.substr(0, longitud));
                    auto *r = F::iniciales(h, longitud);
                    ASSERT_EQ(this->contenido(r), contenido_modelo(iniciales));
                    F::destruye(&r);
                    break;
                }
                default: {
                    auto *copia = F::copia(h);
                    auto *arr = F::a_arr(h);
                    auto *vuelta = F::de_arr(arr, flag);
                    ASSERT_EQ(F::iguales(copia, h), CIERTO);
                    ASSERT_EQ(F::iguales(vuelta, h), CIERTO);
                    ASSERT_EQ(this->contenido(vuelta), contenido_modelo(modelo));
                    if (!modelo.empty()) {
                        // One string fewer is enough to break equality; this also guards against
                        // an iguales() that answers CIERTO to anything.
                        F::borra(copia, 0);
                        ASSERT_EQ(F::iguales(copia, h), FALSO);
                    }
                    F::arr_destruye(&arr);
                    F::destruye(&copia);
                    F::destruye(&vuelta);
                }
                }
                ASSERT_EQ(F::num(h), modelo.size());
                if (paso % 200 == 0) {
                    ASSERT_EQ(this->contenido(h), contenido_modelo(modelo));
                }
            }
        });
    }
}

// --- Source text. ---------------------------------------------------------

TYPED_TEST(Cadenas, EscribeC) {
    using F = TypeParam;
    const std::string p = F::kPrefijo;
    // The narrow family writes a C string literal with the quote escaped. The wide one writes an
    // array with one entry per unit and a closing 0, where the double quote needs no escape.
    const std::string literal_a = std::is_same_v<F, Estrecha> ? "\"a\\\"b\"" : "(const wchar16_t[]){'a', '\"', 'b', 0}";
    const std::string literal_x = std::is_same_v<F, Estrecha> ? "\"x\"" : "(const wchar16_t[]){'x', 0}";
    struct Caso {
        booleano_t flag, es_static;
        bool vacio;
        std::string cabecera, crea;
    };
    // static is written for CIERTO alone: the third case passes 5 and gets the same text as FALSO,
    // with the blank after the parenthesis left in place. That case also covers an empty set.
    const Caso casos[] = {
        {CIERTO, CIERTO, false, "CONSTRUCTOR(static struct " + p + "_t *, hazlo, (void))", "CIERTO"},
        {FALSO, FALSO, false, "CONSTRUCTOR( struct " + p + "_t *, hazlo, (void))", "FALSO"},
        {CIERTO, 5, true, "CONSTRUCTOR( struct " + p + "_t *, hazlo, (void))", "CIERTO"},
    };
    for (const Caso &c : casos) {
        auto *h = this->nuevo(c.flag);
        if (!c.vacio)
            for (auto s : {u"x", u"a\"b"}) F::inserta(h, F::cad(s).c_str());
        Sumidero sumidero;
        F::escribe_c(&sumidero, "hazlo", c.es_static, h, Sumidero::linea, Sumidero::sin_salto);
        std::vector<std::string> esperado = {c.cabecera, "{", "    struct " + p + "_t *acadorde;", "    ",
                                             "    acadorde = " + p + "_crea(" + c.crea + ");", "    "};
        if (!c.vacio) {
            // Expected in the set's order, though x was inserted first: 'a' is below 'x'.
            esperado.push_back("    " + p + "_inserta(acadorde, " + literal_a + ");");
            esperado.push_back("    " + p + "_inserta(acadorde, " + literal_x + ");");
        }
        for (const char *l : {"    ", "    return acadorde;", "}"}) esperado.emplace_back(l);
        EXPECT_EQ(sumidero.lineas(), esperado);
    }
}

TYPED_TEST(Cadenas, EscribeHYVersiones) {
    using F = TypeParam;
    Sumidero sumidero;
    F::escribe_h(&sumidero, "hazlo", Sumidero::linea, Sumidero::sin_salto);
    // The declaration starts with the writer that adds no line break, so the semicolon, sent to
    // the other one, ends the same line.
    const std::vector<Sumidero::Llamada> esperado = {
        {false, "CONSTRUCTOR( struct " + std::string(F::kPrefijo) + "_t *, hazlo, (void))"}, {true, ";"}};
    EXPECT_EQ(sumidero.llamadas, esperado);
    EXPECT_EQ(F::version_c(), 1u);
    EXPECT_EQ(F::version_h(), 1u);
}

TYPED_TEST(Cadenas, EscritoresNulosSeInforman) {
    using F = TypeParam;
    auto *h = this->nuevo(CIERTO, {u"a"});
    Sumidero sumidero;
    const Reporte sin_linea = this->del_conjunto("(fncptr_ctxt_escr_string) != NULL");
    const Reporte sin_salto = this->del_conjunto("(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL");
    // The writer without line break must be given, although escribe_c does
    // not use it: its absence is reported, and the whole text written.
    Sumidero completo;
    F::escribe_c(&completo, "f", FALSO, h, Sumidero::linea, Sumidero::sin_salto);
    F::escribe_c(&sumidero, "f", FALSO, h, Sumidero::linea, nullptr);
    this->espera({sin_salto});
    EXPECT_EQ(sumidero.lineas(), completo.lineas());
    EXPECT_EQ(sumidero.llamadas.size(), 10u);
    sumidero.llamadas.clear();
    // Both absences are reported in one call, so the check of the first does not end the checking.
    F::escribe_c(&sumidero, "f", FALSO, h, nullptr, nullptr);
    this->espera({sin_linea, sin_salto});
    F::escribe_c(&sumidero, "f", FALSO, h, nullptr, Sumidero::sin_salto);
    this->espera({sin_linea});
    F::escribe_h(&sumidero, "f", nullptr, Sumidero::sin_salto);
    this->espera({sin_linea});
    EXPECT_TRUE(sumidero.llamadas.empty());
    // The name is the calling program's own and goes into the text
    // unchanged, whatever the compiler it is meant for accepts; a null one
    // is reported and nothing is written.
    for (const char *nombre : {"", "9a", "$f", "f\\u00e1", "f(void);int g"}) {
        F::escribe_c(&sumidero, nombre, FALSO, h, Sumidero::linea, Sumidero::sin_salto);
        F::escribe_h(&sumidero, nombre, Sumidero::linea, Sumidero::sin_salto);
        const std::string cabecera = "CONSTRUCTOR( struct " + std::string(F::kPrefijo) + "_t *, " + nombre + ", (void))";
        // Ten calls come from escribe_c() and two from escribe_h(), so index 10 is the first of
        // the header text, the one without line break.
        ASSERT_EQ(sumidero.llamadas.size(), 12u);
        EXPECT_EQ(sumidero.llamadas[0].texto, cabecera);
        EXPECT_EQ(sumidero.llamadas[10], (Sumidero::Llamada{false, cabecera}));
        sumidero.llamadas.clear();
    }
    F::escribe_c(&sumidero, nullptr, FALSO, h, Sumidero::linea, Sumidero::sin_salto);
    F::escribe_h(&sumidero, nullptr, Sumidero::linea, Sumidero::sin_salto);
    this->espera({this->del_conjunto("(nombre) != NULL"), this->del_conjunto("(nombre) != NULL")});
    EXPECT_TRUE(sumidero.llamadas.empty());
}

// A handle of the other width: the lookups that read the strings in place
// report the inner array's kind, as vecbase reports it, and find nothing;
// an insertion inserts nothing.
class OtroAncho : public ConReportes {};

TEST_F(OtroAncho, LasBusquedasEnSitioInformanDelTipoYNoEncuentran) {
    const Reporte tipo = R("h->tipo == tipo", "vecbase (VORNTOOLS.DLL)");
    const std::u16string alfa = u"alfa", a = u"a", delta = u"delta";
    // The pointer is only cast, not copied, so the u16string must outlive the call.
    const auto ancha = [](const std::u16string &s) { return reinterpret_cast<const wchar16_t *>(s.c_str()); };
    acadordeu_t *ancho = acadordeu_crea(CIERTO);
    acadorde_t *estrecho = acadorde_crea(FALSO);
    for (const char *s : {"alfa", "beta", "gama"}) {
        acadordeu_inserta(ancho, ancha(std::u16string(s, s + 4)));
        acadorde_inserta(estrecho, s);
    }
    // Two names for each record: the casts make no new sets, and destruction below goes through
    // the original handles with their own types.
    auto *ancho_como_estrecho = reinterpret_cast<acadorde_t *>(ancho);
    auto *estrecho_como_ancho = reinterpret_cast<acadordeu_t *>(estrecho);
    ULong pos = 7;
    EXPECT_EQ(acadorde_busca(ancho_como_estrecho, "alfa"), VELDO_ULONG_MAX);
    EXPECT_EQ(acadorde_existe(ancho_como_estrecho, "alfa", &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    pos = 7;
    EXPECT_EQ(acadorde_existe_alguno_que_comienza_por(ancho_como_estrecho, "a", &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    acadorde_inserta(ancho_como_estrecho, "delta");
    espera({tipo, tipo, tipo, tipo});
    EXPECT_EQ(acadordeu_busca(estrecho_como_ancho, ancha(alfa)), VELDO_ULONG_MAX);
    pos = 7;
    EXPECT_EQ(acadordeu_existe(estrecho_como_ancho, ancha(alfa), &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    EXPECT_EQ(acadordeu_existe_alguno_que_comienza_por(estrecho_como_ancho, ancha(a), nullptr), FALSO);
    // The wide insertion returns a position, so its refusal shows as VELDO_ULONG_MAX; for the
    // narrow one the count below is the proof.
    EXPECT_EQ(acadordeu_inserta(estrecho_como_ancho, ancha(delta)), VELDO_ULONG_MAX);
    espera({tipo, tipo, tipo, tipo});
    EXPECT_EQ(acadordeu_numelems(ancho), 3u);
    EXPECT_EQ(acadorde_numelems(estrecho), 3u);
    acadordeu_destruye(&ancho);
    acadorde_destruye(&estrecho);
}

// --- What only one family has. ------------------------------------------

class Acadorde : public Cadenas<Estrecha> {};

TEST_F(Acadorde, ConcatenaInformaDeCadaPresenteConLaCadena) {
    auto *destino = nuevo(CIERTO, {u"b", u"c"});
    acadorde_concatena(destino, nuevo(CIERTO, {u"a", u"b"}));
    // Unlike concatena_no_existentes(), this function reports each string already present and
    // names it in the message; it is still not added twice.
    espera({RM("copiar_todos_los_elementos == FALSO", Estrecha::kFuente, "b")});
    EXPECT_EQ(contenido(destino), lista({u"a", u"b", u"c"}));
    acadorde_concatena(destino, destino);
    const auto reportes = toma();
    ASSERT_EQ(reportes.size(), 3u);
    // Joined to itself, the set finds its three strings present and reports them in order, one
    // letter at a time.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(reportes[i], RM("copiar_todos_los_elementos == FALSO", Estrecha::kFuente, std::string(1, "abc"[i])));
    EXPECT_EQ(contenido(destino), lista({u"a", u"b", u"c"}));
}

TEST_F(Acadorde, VaciaYSigueSirviendo) {
    auto *h = nuevo(CIERTO, {u"a", u"b"});
    acadorde_vacia(h);
    EXPECT_EQ(acadorde_numelems(h), 0u);
    acadorde_inserta(h, "c");
    EXPECT_EQ(contenido(h), lista({u"c"}));
    acadorde_vacia(nullptr);
    espera({del_conjunto("(acadorde) != NULL")});
}

class Acadordeu : public Cadenas<Ancha> {};

TEST_F(Acadordeu, InsertaDevuelveLaPosicionPorSusDosNombres) {
    for (auto inserta : {acadordeu_inserta, acadordeu_inserta_y_dame_posicion_insercion}) {
        auto *h = nuevo(CIERTO);
        EXPECT_EQ(inserta(h, Ancha::cad(u"c").c_str()), 0u);
        // a pushes c from 0 to 1, so b then lands between them at 1.
        EXPECT_EQ(inserta(h, Ancha::cad(u"a").c_str()), 0u);
        EXPECT_EQ(inserta(h, Ancha::cad(u"b").c_str()), 1u);
        EXPECT_EQ(contenido(h), lista({u"a", u"b", u"c"}));
        EXPECT_EQ(inserta(nullptr, Ancha::cad(u"b").c_str()), VELDO_ULONG_MAX);
        espera({del_conjunto("(acadorde) != NULL")});
        // A string the array refuses (its strings at their 4 GiB, by the
        // accounting started there) has no position: nothing was inserted.
        vecbase::Cuentas &cuentas = acadordeu_nousar_dame_array(h)->cuentas;
        // Brings the count exactly to the limit, which is still accepted, so that one more string
        // exceeds it. If the limit were 100 and 30 were in use, 70 would be added.
        const std::uint64_t relleno = vecbase::kTotalCadenasMaximo - cuentas.vivos;
        cuentas.vivos += relleno;
        EXPECT_EQ(inserta(h, Ancha::cad(u"d").c_str()), VELDO_ULONG_MAX);
        espera({R("total_cadenas <= kTotalCadenasMaximo", kVecbase)});
        // Put back before the set is used or destroyed, so that the count again matches the
        // strings it holds.
        cuentas.vivos -= relleno;
        EXPECT_EQ(contenido(h), lista({u"a", u"b", u"c"}));
    }
}

}  // namespace
