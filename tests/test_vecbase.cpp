// SPDX-License-Identifier: MIT
// The dynamic arrays: every positional operation on each of the five kinds,
// the ownership of strings, the free and copy callbacks of pointer arrays,
// sorting under any comparison, equality and the linear searches, the
// reports on bad input with the safe result, the debugging dump, and a
// differential run of every kind against std::vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reportes.h"
#include "vecbase.h"
#include "vecbase_vista.h"
#include "vornstr.h"

namespace {

// Module name that V puts beside the expression in the expected reports of the tests below.
const char *const kVecbase = "vecbase (VORNTOOLS.DLL)";

// Builds one expected report from the text of the condition that failed. The text must be written
// as the library spells it, so "(h) != NULL" and "h->tipo == tipo" are two different expectations;
// tests list these in call order and hand them to espera.
Reporte V(const char *expresion) { return R(expresion, kVecbase); }

using Ancha = std::basic_string<wchar16_t>;

// ASCII text as wide code units.
Ancha A(std::string_view texto) {
    Ancha ancha;
    // The step through unsigned char avoids sign extension: where char is signed, the byte 0xE9
    // would otherwise widen to 0xFFE9 instead of 0x00E9.
    for (char c : texto) ancha.push_back(static_cast<wchar16_t>(static_cast<unsigned char>(c)));
    return ancha;
}

// The value goes through a variadic call, so its type must match the conversion in the format
// exactly; that is why the caller with a wide unit passes unsigned{c}. The result is cut at 63
// characters, enough for the longest use here, a double under %.17g.
std::string formatea(const char *formato, auto valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, valor);
    return texto;
}

// ---------------------------------------------------------------------------
// One description per kind, so that the tests below are written once.

struct KCadena {
    using H = arr_cadena_t;
    using C = char;
    using Valor = std::string;
    using Crudo = const char *;
    // Serves twice: as the type's name in the test suite and as the word the dump must print in
    // its heading, as in "array CADENA, 3 elements". Changing it for nicer test names would break
    // the dump test.
    static constexpr const char *kNombre = "CADENA";
    static H *crea(ULong n) { return arr_CreaCADENA(n); }
    static void destruye(H **h) { arr_DestruyeCADENA(h); }
    static H *copia(const H *h) { return arr_CopiaCADENA(h); }
    static ULong num(const H *h) { return arr_NumElemsCADENA(h); }
    static Crudo get(const H *h, ULong pos) { return arr_GetCADENA(h, pos); }
    // Takes a string value, so a null pointer can't be passed this way; inserta_crudo and
    // agrega_crudo below exist for that case.
    static void inserta(H *h, ULong pos, const Valor &v) { arr_InsertarCADENA(h, pos, v.c_str()); }
    static void agrega(H *h, const Valor &v) { arr_AppendCADENA(h, v.c_str()); }
    static void borra(H *h, ULong pos) { arr_BorrarCADENA(h, pos); }
    static void reduce(H *h, ULong n) { arr_ReduceTamanyoCADENA(h, n); }
    // Turns the lent pointer into a value, so comparisons are by text and not by address. A null
    // becomes the visible text "<null>", because building a std::string from a null pointer is
    // undefined.
    static Valor lee(Crudo c) { return c != nullptr ? c : "<null>"; }
    // Different indices give different texts, but text order is not index order: "s10" sorts
    // before "s2". Sorting tests therefore sort a model of the same texts instead of counting
    // upwards.
    static Valor muestra(unsigned i) { return "s" + std::to_string(i); }
    static Valor vacio() { return {}; }
    // Adds quotes and no escapes, which is enough for the samples, made of a letter and digits. A
    // sample holding a quote, a backslash or a control character would need the dump's escapes
    // here too.
    static std::string en_volcado(const Valor &v) { return "\"" + v + "\""; }
    // String-only operations.
    static void agrega_crudo(H *h, const char *c) { arr_AppendCADENA(h, c); }
    static void inserta_crudo(H *h, ULong pos, const char *c) { arr_InsertarCADENA(h, pos, c); }
    // The result belongs to the caller, who gives it back through libera_copia; the pointer from
    // get stays the property of the array.
    static char *get_copia(const H *h, ULong pos) { return arr_GetCopiaCADENA(h, pos); }
    static void libera_copia(char **c) { vornstr_destruye(c); }
    static void ordena(H *h, arr_fnc_compara_cadena f) { arr_QSortCADENA(h, f); }
    static booleano_t son_iguales(const H *a, const H *b, arr_fnc_iguales_cadena f) {
        return arr_SonIgualesCADENA(a, b, f);
    }
    static Valor texto(std::string_view t) { return Valor(t); }
};

// The same set of members as KCadena over wchar16_t, so that the string tests compile unchanged
// for both. A member added to one of the two for a shared test has to be added to the other.
struct KCadenaU {
    using H = arr_cadena_u_t;
    using C = wchar16_t;
    using Valor = Ancha;
    using Crudo = const wchar16_t *;
    static constexpr const char *kNombre = "CADENA_u";
    static H *crea(ULong n) { return arr_CreaCADENA_u(n); }
    static void destruye(H **h) { arr_DestruyeCADENA_u(h); }
    static H *copia(const H *h) { return arr_CopiaCADENA_u(h); }
    static ULong num(const H *h) { return arr_NumElemsCADENA_u(h); }
    static Crudo get(const H *h, ULong pos) { return arr_GetCADENA_u(h, pos); }
    static void inserta(H *h, ULong pos, const Valor &v) { arr_InsertarCADENA_u(h, pos, v.c_str()); }
    static void agrega(H *h, const Valor &v) { arr_AppendCADENA_u(h, v.c_str()); }
    static void borra(H *h, ULong pos) { arr_BorrarCADENA_u(h, pos); }
    static void reduce(H *h, ULong n) { arr_ReduceTamanyoCADENA_u(h, n); }
    static Valor lee(Crudo c) { return c != nullptr ? Valor(c) : A("<null>"); }
    // Ends in U+00E9, which the dump writes as an escape.
    static Valor muestra(unsigned i) { return A("w" + std::to_string(i)) + static_cast<wchar16_t>(0xE9); }
    static Valor vacio() { return {}; }
    static std::string en_volcado(const Valor &v) {
        std::string texto = "u\"";
        for (wchar16_t c : v) texto += c < 0x7F ? std::string(1, static_cast<char>(c)) : formatea("\\u%04X", unsigned{c});
        return texto + "\"";
    }
    static void agrega_crudo(H *h, const wchar16_t *c) { arr_AppendCADENA_u(h, c); }
    static void inserta_crudo(H *h, ULong pos, const wchar16_t *c) { arr_InsertarCADENA_u(h, pos, c); }
    static wchar16_t *get_copia(const H *h, ULong pos) { return arr_GetCopiaCADENA_u(h, pos); }
    static void libera_copia(wchar16_t **c) { widestr_nousar_destruye(c, "test_vecbase", __LINE__); }
    static void ordena(H *h, arr_fnc_compara_cadena_u f) { arr_QSortCADENA_u(h, f); }
    static booleano_t son_iguales(const H *a, const H *b, arr_fnc_iguales_cadena_u f) {
        return arr_SonIgualesCADENA_u(a, b, f);
    }
    static Valor texto(std::string_view t) { return A(t); }
};

// Has agrega and fija, so it takes the optional branches guarded by ConAgrega and ConFija, and it
// also runs in the VecbaseConSet suite.
struct KULong {
    using H = arr_ulong_t;
    using Valor = ULong;
    using Crudo = ULong;
    static constexpr const char *kNombre = "ULong";
    static H *crea(ULong n) { return arr_CreaULong(n); }
    static void destruye(H **h) { arr_DestruyeULong(h); }
    static H *copia(const H *h) { return arr_CopiaULong(h); }
    static ULong num(const H *h) { return arr_NumElemsULong(h); }
    static Crudo get(const H *h, ULong pos) { return arr_GetULong(h, pos); }
    static void inserta(H *h, ULong pos, Valor v) { arr_InsertarULong(h, pos, v); }
    static void agrega(H *h, Valor v) { arr_AppendULong(h, v); }
    static void fija(H *h, ULong pos, Valor v) { arr_SetULong(h, pos, v); }
    static void borra(H *h, ULong pos) { arr_BorrarULong(h, pos); }
    static void reduce(H *h, ULong n) { arr_ReduceTamanyoULong(h, n); }
    static Valor lee(Crudo c) { return c; }
    // Spread over the whole 32 bits.
    static Valor muestra(unsigned i) { return (i + 1) * 2654435761u; }
    static Valor vacio() { return 0; }
    static std::string en_volcado(Valor v) { return std::to_string(v); }
};

// Leaves out agrega and fija, so ConAgrega and ConFija are false for it and the shared tests skip
// or replace those steps. Appending a double is done by inserting at the position equal to the
// count.
struct KDouble {
    using H = arr_double_t;
    using Valor = double;
    using Crudo = double;
    static constexpr const char *kNombre = "Double";
    static H *crea(ULong n) { return arr_CreaDouble(n); }
    static void destruye(H **h) { arr_DestruyeDouble(h); }
    static H *copia(const H *h) { return arr_CopiaDouble(h); }
    static ULong num(const H *h) { return arr_NumElemsDouble(h); }
    static Crudo get(const H *h, ULong pos) { return arr_GetDouble(h, pos); }
    static void inserta(H *h, ULong pos, Valor v) { arr_InsertarDouble(h, pos, v); }
    static void borra(H *h, ULong pos) { arr_BorrarDouble(h, pos); }
    static void reduce(H *h, ULong n) { arr_ReduceTamanyoDouble(h, n); }
    static Valor lee(Crudo c) { return c; }
    // Most of these values have no exact binary form, yet comparing them with == is right: the
    // array has to hand back the same bits it was given, with no arithmetic in between.
    static Valor muestra(unsigned i) { return 0.1 * (i + 1); }
    static Valor vacio() { return 0.0; }
    // Seventeen significant digits are enough to tell any two different finite doubles apart, so
    // the expected text pins down the exact value.
    static std::string en_volcado(Valor v) { return formatea("%.17g", v); }
};

struct KPuntero {
    using H = arr_puntero_t;
    using Valor = void *;
    using Crudo = void *;
    static constexpr const char *kNombre = "Puntero";
    static H *crea(ULong n) { return arr_CreaPunteroConTipo(n); }
    // The sample pointers point at nothing: no element is ever freed here.
    static void destruye(H **h) { arr_DestruyeEstructurasConstConTipo(h); }
    // With a null callback the pointers themselves are copied, so the contents of copy and source
    // compare equal by address. A copying callback would have to read the samples, which point at
    // nothing.
    static H *copia(const H *h) { return arr_CopiaEstructurasConTipo(h, nullptr); }
    static ULong num(const H *h) { return arr_NumElemsPuntero(h); }
    static Crudo get(const H *h, ULong pos) { return arr_GetPunteroConTipo(h, pos); }
    static void inserta(H *h, ULong pos, Valor v) { arr_InsertarPunteroConTipo(h, pos, v); }
    static void agrega(H *h, Valor v) { arr_AppendPunteroConTipo(h, v); }
    static void fija(H *h, ULong pos, Valor v) { arr_SetPunteroConTipo(h, pos, v); }
    static void borra(H *h, ULong pos) { arr_BorrarPuntero(h, pos); }
    static void reduce(H *h, ULong n) { arr_ReduceTamanyoEstructurasConTipoConst(h, n); }
    static Valor lee(Crudo c) { return c; }
    // Index 0 gives the address 16, index 1 gives 32, and so on. Adding one keeps the samples
    // different from null, which is the value of an empty element, so a lost element can't pass
    // for a sample.
    static Valor muestra(unsigned i) { return reinterpret_cast<void *>(static_cast<std::uintptr_t>(i + 1) * 16); }
    static Valor vacio() { return nullptr; }
    static std::string en_volcado(Valor v) { return formatea("%p", v); }
};

// True when the kind offers agrega; of the five, KDouble does not. Tests ask with if constexpr, so
// the missing member is not even compiled for that kind.
template <class K>
concept ConAgrega = requires(typename K::H *h) { K::agrega(h, K::muestra(0)); };
// True for KULong and KPuntero, the two kinds that can overwrite an element in place.
template <class K>
concept ConFija = requires(typename K::H *h) { K::fija(h, 0u, K::muestra(0)); };

// An array of the kind under test, owned by the fixture, plus two arrays of
// other kinds to pass where the kind is wrong.
template <class K>
class VecbaseTipo : public ConReportes {
protected:
    using H = typename K::H;
    using Valor = typename K::Valor;

    // A test may have destroyed h_ already or never created it, and destroying a null handle is
    // itself reported, hence the check. The arrays go before the base class finishes, so a report
    // raised by destroying them comes before the base's own TearDown.
    void TearDown() override {
        if (h_ != nullptr) K::destruye(&h_);
        arr_DestruyeULong(&ulong_);
        arr_DestruyeDouble(&double_);
        ConReportes::TearDown();
    }

    // Builds the expected contents from the same indices that con takes, so a test can state an
    // array's state as a short list of numbers.
    static std::vector<Valor> muestras(std::initializer_list<unsigned> indices) {
        std::vector<Valor> valores;
        for (unsigned i : indices) valores.push_back(K::muestra(i));
        return valores;
    }

    // h_ holding the samples of these indices, appended through Insertar.
    H *con(std::initializer_list<unsigned> indices) {
        // Replaces h_ without destroying what it held. A test that calls con more than once has to
        // destroy the earlier array through &this->h_ first, as the loop over incoherent
        // comparisons does.
        h_ = K::crea(0);
        // Inserting at the current count appends, which works for all five kinds, including the
        // one without agrega.
        for (unsigned i : indices) K::inserta(h_, K::num(h_), K::muestra(i));
        return h_;
    }

    // Reads through num and get and keeps values, not lent pointers. For strings the result is
    // therefore a copy of the texts that stays valid after the array changes or is destroyed.
    static std::vector<Valor> contenido(const H *h) {
        std::vector<Valor> valores;
        const ULong n = K::num(h);
        for (ULong i = 0; i < n; ++i) valores.push_back(K::lee(K::get(h, i)));
        return valores;
    }

    // A handle of another kind, seen as one of this kind.
    H *ajeno() {
        // The unsigned long array would be the right kind for KULong, so that kind gets the double
        // array instead. The cast only changes the static type; the array still carries its real
        // kind, which is what the library has to notice.
        if constexpr (std::is_same_v<H, arr_ulong_t>)
            return reinterpret_cast<H *>(double_);
        else
            return reinterpret_cast<H *>(ulong_);
    }
    // Both arrays must still hold the one element they were built with. The 77 differs from the
    // zero of a blank element, so clearing the array or overwriting that value would show.
    void espera_ajenos_intactos() {
        EXPECT_EQ(arr_NumElemsULong(ulong_), 1u);
        EXPECT_EQ(arr_GetULong(ulong_, 0), 77u);
        EXPECT_EQ(arr_NumElemsDouble(double_), 1u);
        EXPECT_EQ(arr_GetDouble(double_, 0), 0.0);
    }

    // Owned by the fixture. A test that destroys it early must pass &h_ itself, so that the
    // variable becomes null; destroying through a local copy of the handle would leave TearDown
    // with a dangling one.
    H *h_ = nullptr;
    // Built anew for every test, since the fixture object is. The element is set to 77 after
    // creation, because a created array starts with blank elements.
    arr_ulong_t *ulong_ = [] {
        arr_ulong_t *u = arr_CreaULong(1);
        arr_SetULong(u, 0, 77);
        return u;
    }();
    arr_double_t *double_ = arr_CreaDouble(1);
};

using Tipos = ::testing::Types<KCadena, KCadenaU, KULong, KDouble, KPuntero>;

// Gives the typed suites readable names, so a test runs as VecbaseTipo/CADENA instead of
// VecbaseTipo/0 and can be filtered by kind.
struct NombreTipo {
    template <class K>
    static std::string GetName(int) {
        return K::kNombre;
    }
};
TYPED_TEST_SUITE(VecbaseTipo, Tipos, NombreTipo);

// Blank means zero for numbers, null for pointers and the empty text for strings. A string array
// that held nulls would fail here, because lee turns a null into "<null>" and not into an empty
// text.
TYPED_TEST(VecbaseTipo, CreaNElementosVacios) {
    using K = TypeParam;
    for (ULong n : {0u, 1u, 5u}) {
        typename K::H *h = K::crea(n);
        EXPECT_EQ(this->contenido(h), std::vector<typename K::Valor>(n, K::vacio())) << n;
        K::destruye(&h);
        // Destroying takes the address of the variable and clears it, so the caller is not left
        // with a stale handle.
        EXPECT_EQ(h, nullptr);
    }
}

TYPED_TEST(VecbaseTipo, InsertaEnCabezaMedioYFinal) {
    using K = TypeParam;
    // With samples written by index, the array goes from empty to 1, then 1 3, then 0 1 3 and
    // finally 0 1 2 3. The last insertion has neighbours on both sides that must keep their order.
    auto *h = this->con({});
    K::inserta(h, 0, K::muestra(1));  // into the empty array
    K::inserta(h, 1, K::muestra(3));  // pos == count appends
    K::inserta(h, 0, K::muestra(0));  // front
    K::inserta(h, 2, K::muestra(2));  // middle
    EXPECT_EQ(this->contenido(h), this->muestras({0, 1, 2, 3}));
    if constexpr (ConAgrega<K>) {
        K::agrega(h, K::muestra(4));
        EXPECT_EQ(this->contenido(h), this->muestras({0, 1, 2, 3, 4}));
    }
}

TYPED_TEST(VecbaseTipo, BorraCabezaMedioYFinal) {
    using K = TypeParam;
    auto *h = this->con({0, 1, 2, 3, 4});
    K::borra(h, 0);
    EXPECT_EQ(this->contenido(h), this->muestras({1, 2, 3, 4}));
    // Position 3 is the last of the four that are left, so nothing has to move down; the next
    // removal, at 1, takes one from the middle and has to close the gap.
    K::borra(h, 3);
    EXPECT_EQ(this->contenido(h), this->muestras({1, 2, 3}));
    K::borra(h, 1);
    EXPECT_EQ(this->contenido(h), this->muestras({1, 3}));
    // Two elements are left, so the second of these calls removes one that is first and last at
    // once and leaves the array empty without destroying it.
    K::borra(h, 0);
    K::borra(h, 0);
    EXPECT_EQ(K::num(h), 0u);
}

TYPED_TEST(VecbaseTipo, ReduceTamanyoConservaLosPrimeros) {
    using K = TypeParam;
    auto *h = this->con({0, 1, 2, 3, 4});
    // Reducing to the current count is accepted and changes nothing; the first refused value is
    // count plus one.
    K::reduce(h, 5);
    EXPECT_EQ(this->contenido(h), this->muestras({0, 1, 2, 3, 4}));
    K::reduce(h, 2);
    EXPECT_EQ(this->contenido(h), this->muestras({0, 1}));
    K::reduce(h, 0);
    EXPECT_EQ(K::num(h), 0u);
    // Still usable once emptied.
    K::inserta(h, 0, K::muestra(7));
    EXPECT_EQ(this->contenido(h), this->muestras({7}));
}

TYPED_TEST(VecbaseTipo, CopiaEsIndependiente) {
    using K = TypeParam;
    auto *h = this->con({0, 1, 2});
    typename K::H *copia = K::copia(h);
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia, h);
    // The source is altered and then destroyed before the copy is read. If the two shared storage,
    // the copy would show sample 5, or would read memory already released.
    K::borra(h, 0);
    K::inserta(h, 0, K::muestra(5));
    // Goes through the fixture's own variable and not through the local h, so that it becomes null
    // and TearDown does not destroy the array a second time.
    K::destruye(&this->h_);
    EXPECT_EQ(this->contenido(copia), this->muestras({0, 1, 2}));
    K::destruye(&copia);

    // Copying an empty array has to give a working array with a life of its own: inserting into
    // the copy must leave the source at zero elements.
    typename K::H *vacio = K::crea(0);
    typename K::H *copia_vacia = K::copia(vacio);
    EXPECT_EQ(K::num(copia_vacia), 0u);
    K::inserta(copia_vacia, 0, K::muestra(1));
    EXPECT_EQ(K::num(vacio), 0u);
    K::destruye(&vacio);
    K::destruye(&copia_vacia);
}

// Runs the same calls on a null handle and on an array of the wrong kind. Reads must give zero or
// null, a copy must be null, and changes must do nothing, with one report per call.
TYPED_TEST(VecbaseTipo, HandleNuloOAjenoSeInformaYNoHaceNada) {
    using K = TypeParam;
    using Crudo = typename K::Crudo;
    struct Caso {
        typename K::H *h;
        const char *reporte;
    };
    for (const Caso caso : {Caso{nullptr, "(h) != NULL"}, Caso{this->ajeno(), "h->tipo == tipo"}}) {
        SCOPED_TRACE(caso.reporte);
        typename K::H *h = caso.h;
        std::vector<Reporte> esperados;
        EXPECT_EQ(K::num(h), 0u);
        EXPECT_EQ(K::get(h, 0), Crudo{});
        EXPECT_EQ(K::copia(h), nullptr);
        K::inserta(h, 0, K::muestra(1));
        K::borra(h, 0);
        K::reduce(h, 0);
        // Six calls were made above: num, get, copia, inserta, borra and reduce. Their other
        // arguments are in order, so the handle is the one thing to report. A call added to that
        // group needs this count raised.
        esperados.assign(6, V(caso.reporte));
        if constexpr (ConAgrega<K>) {
            K::agrega(h, K::muestra(1));
            esperados.push_back(V(caso.reporte));
        }
        if constexpr (ConFija<K>) {
            K::fija(h, 0, K::muestra(1));
            esperados.push_back(V(caso.reporte));
        }
        this->espera(esperados);
    }
    this->espera_ajenos_intactos();
}

TYPED_TEST(VecbaseTipo, PosicionFueraDeRangoSeInformaYNoCambiaNada) {
    using K = TypeParam;
    using Crudo = typename K::Crudo;
    auto *h = this->con({0, 1});
    // With two elements, position 2 is the first one refused for reading, removing and
    // overwriting, while an insertion still accepts it as the end and is refused from 3 on.
    // Reducing follows the insertion's limit.
    EXPECT_EQ(K::get(h, 2), Crudo{});
    // The largest value catches a check written as pos + 1 <= count, which would wrap to zero and
    // let the position through.
    EXPECT_EQ(K::get(h, VELDO_ULONG_MAX), Crudo{});
    this->espera({V("pos < num_elems"), V("pos < num_elems")});
    K::inserta(h, 3, K::muestra(9));
    K::inserta(h, VELDO_ULONG_MAX, K::muestra(9));
    this->espera({V("pos <= num_elems"), V("pos <= num_elems")});
    K::borra(h, 2);
    this->espera({V("pos < num_elems")});
    K::reduce(h, 3);
    this->espera({V("n <= num_elems")});
    if constexpr (ConFija<K>) {
        K::fija(h, 2, K::muestra(9));
        this->espera({V("pos < num_elems")});
    }
    EXPECT_EQ(this->contenido(h), this->muestras({0, 1}));
}

// Three levels can be wrong: no variable at all, a variable holding null, and a handle of another
// kind. Each has its own report text, which shows that the variable is checked before it is read
// and the handle before its kind is.
TYPED_TEST(VecbaseTipo, DestruyeSinVariableConVariableNulaOAjena) {
    using K = TypeParam;
    K::destruye(nullptr);
    this->espera({V("(h) != NULL")});
    typename K::H *nulo = nullptr;
    K::destruye(&nulo);
    this->espera({V("(*h) != NULL")});
    typename K::H *otro = this->ajeno();
    K::destruye(&otro);
    this->espera({V("(*h)->tipo == tipo")});
    // A refused array is neither destroyed nor is the variable cleared, so the caller still has
    // the handle to an array that exists.
    EXPECT_EQ(otro, this->ajeno());
    this->espera_ajenos_intactos();
}

TYPED_TEST(VecbaseTipo, NoPasaDelMaximoDeElementos) {
    using K = TypeParam;
    // A count above the limit is refused without a null result: the handle is an empty array that
    // can be counted and destroyed. Had it been null, both calls would add reports that the next
    // list does not expect.
    typename K::H *h = K::crea(VELDO_ULONG_MAX);
    this->espera({V("n <= ARR_MAX_ELEMS")});
    EXPECT_EQ(K::num(h), 0u);
    K::destruye(&h);

    // A full array, faked through the layout: no insertion may touch it.
    auto *lleno = this->con({0});
    // The true count has to be put back before anything walks or destroys the array, because only
    // one element really exists behind the false count.
    const ULong real = lleno->num;
    lleno->num = 0xFFFFFFFEu;
    // The first insertion is at the end and the second at the front. The limit must be checked
    // before elements are shifted, since moving a tail of some four thousand million would run far
    // outside the memory of a one-element array.
    K::inserta(lleno, 0xFFFFFFFEu, K::muestra(1));
    K::inserta(lleno, 0, K::muestra(1));
    std::vector<Reporte> esperados(2, V("num_elems < ARR_MAX_ELEMS"));
    if constexpr (ConAgrega<K>) {
        K::agrega(lleno, K::muestra(1));
        esperados.push_back(V("num_elems < ARR_MAX_ELEMS"));
    }
    EXPECT_EQ(lleno->num, 0xFFFFFFFEu);
    lleno->num = real;
    this->espera(esperados);
    EXPECT_EQ(this->contenido(lleno), this->muestras({0}));
}

TYPED_TEST(VecbaseTipo, LaVistaLeeLoMismoQueGet) {
    using K = TypeParam;
    auto *h = this->con({3, 1, 4, 1, 5});
    // An ASSERT, because the loop below reads elems directly up to this count and a wrong count
    // would take it past the end. For strings the loop compares addresses, so the view must give
    // the very string that get lends.
    ASSERT_EQ(h->num, K::num(h));
    for (ULong i = 0; i < h->num; ++i) EXPECT_EQ(h->elems[i], K::get(h, i)) << i;
}

TYPED_TEST(VecbaseTipo, DebugarrDevuelveLaCuentaYEscribeCadaElemento) {
    using K = TypeParam;
    auto *h = this->con({0, 1, 2});
    // The dump goes to stderr, so it is captured there. One capture can be open at a time, and
    // each must be closed by fetching its text before the next one starts.
    testing::internal::CaptureStderr();
    const ULong devuelto = debugarr_elems(h);
    const std::string escrito = testing::internal::GetCapturedStderr();
    EXPECT_EQ(devuelto, 3u);
#if !defined(_WIN32)
    EXPECT_NE(escrito.find(std::string("array ") + K::kNombre + ", 3 elements\n"), std::string::npos) << escrito;
    // One line break for the heading and one for each of the three elements. Together with the
    // searches below, this rules out extra lines that a search alone would miss.
    EXPECT_EQ(std::count(escrito.begin(), escrito.end(), '\n'), 4) << escrito;
    for (unsigned i = 0; i < 3; ++i) {
        const std::string linea = "[" + std::to_string(i) + "] " + K::en_volcado(K::muestra(i)) + "\n";
        EXPECT_NE(escrito.find(linea), std::string::npos) << linea << " in\n" << escrito;
    }
#endif
    K::reduce(h, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(debugarr_elems(h), 0u);
    // The text is not needed, but the call is: it ends the capture and gives stderr back to the
    // tests that follow.
    testing::internal::GetCapturedStderr();
}

// Set exists for unsigned longs and pointers only.
template <class K>
class VecbaseConSet : public VecbaseTipo<K> {};
using TiposConSet = ::testing::Types<KULong, KPuntero>;
// Deriving from VecbaseTipo brings in its helpers and not its tests; just the tests written for
// VecbaseConSet run in this suite.
TYPED_TEST_SUITE(VecbaseConSet, TiposConSet, NombreTipo);

TYPED_TEST(VecbaseConSet, FijaSustituyeElElemento) {
    using K = TypeParam;
    auto *h = this->con({0, 1, 2});
    K::fija(h, 1, K::muestra(9));
    K::fija(h, 2, K::muestra(8));
    EXPECT_EQ(this->contenido(h), this->muestras({0, 9, 8}));
}

// Random insertions, removals, overwrites and reductions, each checked
// against the same step on a std::vector, including refused positions.
TYPED_TEST(VecbaseTipo, AleatorioFrenteAVector) {
    using K = TypeParam;
    // The fixed seed makes a failing step repeatable with the same standard library. Adding or
    // removing a draw anywhere in the loop changes all later steps.
    std::mt19937 azar(20240611);
    // The bound is included: hasta(n) gives n + 1 values, the valid insertion positions with the
    // end among them. An existing element is hasta(n - 1), which needs n above zero, or the
    // unsigned subtraction wraps.
    auto hasta = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n)(azar); };
    std::vector<typename K::Valor> modelo;
    auto *h = this->con({});
    for (int paso = 0; paso < 4000; ++paso) {
        const auto n = static_cast<ULong>(modelo.size());
        const auto valor = K::muestra(hasta(1000));
        // Of ten equally likely values, four add an element, two remove one, one overwrites, one
        // may reduce and two try refused positions. Adding outweighs removing, so the array tends
        // to grow between reductions.
        switch (hasta(9)) {
            case 0:
            case 1:
            case 2: {
                const ULong pos = hasta(n);
                K::inserta(h, pos, valor);
                modelo.insert(modelo.begin() + pos, valor);
                break;
            }
            case 3:
                if constexpr (ConAgrega<K>) {
                    K::agrega(h, valor);
                } else {
                    K::inserta(h, n, valor);
                }
                modelo.push_back(valor);
                break;
            case 4:
            case 5:
                // Leaves the switch when there is nothing to remove; n - 1 would wrap and give a
                // huge position.
                if (n == 0) break;
                {
                    const ULong pos = hasta(n - 1);
                    K::borra(h, pos);
                    modelo.erase(modelo.begin() + pos);
                }
                break;
            case 6:
                if constexpr (ConFija<K>) {
                    if (n == 0) break;
                    const ULong pos = hasta(n - 1);
                    K::fija(h, pos, valor);
                    modelo[pos] = valor;
                }
                break;
            case 7:
                // A further draw lets about one in 21 of these steps go ahead, some 19 in the
                // whole run. The cut goes to any size down to zero, so doing it more often would
                // keep the array too short to be of use.
                if (hasta(20) == 0) {
                    const ULong nuevo = hasta(n);
                    K::reduce(h, nuevo);
                    modelo.resize(nuevo);
                }
                break;
            case 8:
                // With n elements the positions tried are n + 1 to n + 6, all past the accepted
                // end. The model is left as it is, so the count check after the switch also proves
                // that nothing was inserted.
                K::inserta(h, n + 1 + hasta(5), valor);
                this->espera({V("pos <= num_elems")});
                break;
            default:
                // Here n itself is already out of range, so the offsets start at zero. On an empty
                // array this covers removing at position 0.
                K::borra(h, n + hasta(5));
                this->espera({V("pos < num_elems")});
                break;
        }
        ASSERT_EQ(K::num(h), modelo.size()) << "step " << paso;
        // Comparing the contents reads the whole array, so it is done once every 97 steps, while
        // the count is checked after each one.
        if (paso % 97 == 0) {
            ASSERT_EQ(this->contenido(h), modelo) << "step " << paso;
        }
    }
    EXPECT_EQ(this->contenido(h), modelo);
    typename K::H *copia = K::copia(h);
    EXPECT_EQ(this->contenido(copia), modelo);
    K::destruye(&copia);
}

// ---------------------------------------------------------------------------
// String arrays.

template <class C>
comparac_t por_unidades(const C *a, const C *b) {
    // Uses the same character traits as std::basic_string, so its order agrees with operator< on
    // the model's strings. The result of compare may be any negative or positive number and is
    // narrowed here to the three named answers.
    const int r = std::basic_string_view<C>(a).compare(b);
    return r < 0 ? comparac_PRIMERO_MENOR : (r > 0 ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

// Orders by the first code unit only, so that equal keys show stability.
template <class C>
comparac_t por_primera(const C *a, const C *b) {
    // An empty string is fine here: its terminator is read as the first unit.
    return a[0] < b[0] ? comparac_PRIMERO_MENOR : (a[0] > b[0] ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

// Shared by both string kinds, so a test has to set it to zero before it counts.
int g_comparaciones = 0;
// Seeded once for the whole run and not per test, so the answers that al_azar gives also depend on
// which tests ran before.
std::mt19937 g_azar_comparacion(7);

template <class C>
comparac_t cuenta_comparaciones(const C *a, const C *b) {
    ++g_comparaciones;
    return por_unidades(a, b);
}

// No order at all: any value, the three and others, at random.
template <class C>
comparac_t al_azar(const C *, const C *) {
    // The two extreme values matter: code that negates an answer to swap operands would overflow
    // on INT32_MIN, and code that tests for exactly 1 or -1 would misread 7 and -7.
    static const comparac_t kRespuestas[] = {comparac_PRIMERO_MENOR, comparac_IGUALES, comparac_PRIMERO_MAYOR,
                                             INT32_MIN, INT32_MAX, 7, -7};
    return kRespuestas[g_azar_comparacion() % std::size(kRespuestas)];
}

// Always claims that the first operand sorts before the second.
template <class C>
comparac_t siempre_menor(const C *, const C *) {
    // Asked about a pair in both orders, it contradicts itself, so no sorted order can satisfy it.
    // A sort that trusts the callback to stop its scans could run past the end of the array.
    return comparac_PRIMERO_MENOR;
}

// Folds the letters A to Z and leaves other units as they are, so accented letters still count as
// different in upper and lower case.
template <class C>
C minuscula(C c) {
    return c >= 'A' && c <= 'Z' ? static_cast<C>(c - 'A' + 'a') : c;
}

// The difference is tested before the end, and that order bounds the loop. For "abc" and "abcd"
// the fourth units are the terminator and 'd', which differ, so it stops there; equal terminators
// mean both strings ended together.
template <class C>
booleano_t iguales_sin_caso(const C *a, const C *b) {
    for (;; ++a, ++b) {
        if (minuscula(*a) != minuscula(*b)) return FALSO;
        if (*a == C{}) return CIERTO;
    }
}

// An equality that answers with a non-zero value other than CIERTO.
template <class C>
booleano_t iguales_dos(const C *a, const C *b) {
    // The callback answers 2 for equal, while the tests expect CIERTO from the library. That makes
    // sure it takes a non-zero answer as true and gives back its own value, not the callback's.
    return por_unidades(a, b) == comparac_IGUALES ? booleano_t{2} : FALSO;
}

template <class K>
class VecbaseCadena : public VecbaseTipo<K> {
protected:
    using C = typename K::C;
    using Valor = typename K::Valor;

    // The array returned belongs to the test. It must either be destroyed there or be stored in
    // h_, where TearDown will find it.
    typename K::H *de_textos(std::initializer_list<const char *> textos) {
        auto *h = K::crea(0);
        for (const char *t : textos) K::agrega(h, K::texto(t));
        return h;
    }

    // Collects the lent addresses and not the texts. They may be compared after a string is gone
    // but must not be read then; tests use them to show that strings stayed where they were.
    std::vector<const C *> punteros(const typename K::H *h) {
        std::vector<const C *> vistos;
        for (ULong i = 0; i < K::num(h); ++i) vistos.push_back(K::get(h, i));
        return vistos;
    }
};

using TiposCadena = ::testing::Types<KCadena, KCadenaU>;
TYPED_TEST_SUITE(VecbaseCadena, TiposCadena, NombreTipo);

TYPED_TEST(VecbaseCadena, GuardaSuPropiaCopia) {
    using K = TypeParam;
    typename K::Valor fuente = K::texto("abc");
    auto *h = this->con({});
    K::agrega(h, fuente);
    K::inserta(h, 0, fuente);
    // Changes the source after both insertions. An array that had kept the caller's pointer would
    // now read "Xbc".
    fuente[0] = 'X';
    EXPECT_EQ(K::lee(K::get(h, 0)), K::texto("abc"));
    EXPECT_EQ(K::lee(K::get(h, 1)), K::texto("abc"));
    EXPECT_NE(K::get(h, 0), fuente.c_str());
    // Equal texts are stored once per element and not shared, so removing one can't take the other
    // with it.
    EXPECT_NE(K::get(h, 0), K::get(h, 1));
    // Get hands out the array's own string, the same pointer each time.
    EXPECT_EQ(K::get(h, 1), K::get(h, 1));
}

// A string the array lends stays at the same address, with the same text,
// until it is removed or the array emptied, whatever happens to the others:
// insertions and removals around it, sorting, growth of the array and of
// its store, strings from empty to longer than any packed slot, and a
// partial reduction. A copy holds the same text at addresses of its own.
TYPED_TEST(VecbaseCadena, UnaCadenaPrestadaNoSeMueveHastaQuitarla) {
    using K = TypeParam;
    using C = typename K::C;
    std::mt19937 azar(77);
    auto hasta = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n)(azar); };
    auto texto_al_azar = [&] {
        // One text in four may reach 150 units and the rest stay within 14, empty ones included.
        // The mix covers strings packed together, up to 63 units, as well as those long enough for
        // a block of their own.
        std::string t(hasta(3) == 0 ? hasta(150) : hasta(14), ' ');
        for (char &c : t) c = static_cast<char>('a' + hasta(25));
        return K::texto(t);
    };
    // The model keeps the address seen just after insertion next to the text. From then on both
    // have to match at the element's current position.
    struct Guardada {
        typename K::Valor texto;
        const C *direccion;
    };
    std::vector<Guardada> modelo;
    auto *h = this->con({});
    // Checks the address before the text, so a string that moved is reported as moved even when
    // its text is still right.
    auto comprueba = [&](const char *paso) {
        ASSERT_EQ(K::num(h), modelo.size()) << paso;
        for (ULong i = 0; i < K::num(h); ++i) {
            ASSERT_EQ(K::get(h, i), modelo[i].direccion) << paso << " at " << i;
            ASSERT_EQ(K::lee(K::get(h, i)), modelo[i].texto) << paso << " at " << i;
        }
    };
    for (int paso = 0; paso < 3000; ++paso) {
        const auto n = static_cast<ULong>(modelo.size());
        // Of twenty values, ten insert, six remove, and sorting, reducing and copying get one
        // each. The last value does nothing, and so do a removal from an empty array and a
        // reduction with fewer than five elements.
        const unsigned que = hasta(19);
        if (que < 10) {
            const ULong pos = hasta(n);
            const auto t = texto_al_azar();
            K::inserta(h, pos, t);
            modelo.insert(modelo.begin() + pos, {t, K::get(h, pos)});
            comprueba("insert");
        } else if (que < 16 && n != 0) {
            const ULong pos = hasta(n - 1);
            K::borra(h, pos);
            modelo.erase(modelo.begin() + pos);
            comprueba("remove");
        } else if (que == 16) {
            K::ordena(h, por_unidades<C>);
            // The model must use a stable sort. Equal texts, such as two empty strings, sit at
            // different addresses, and those addresses match after sorting only if both sides keep
            // equal elements in their earlier order.
            std::stable_sort(modelo.begin(), modelo.end(),
                             [](const Guardada &a, const Guardada &b) { return a.texto < b.texto; });
            comprueba("sort");
        } else if (que == 17 && n > 4) {
            // With at least five elements this keeps two or more, so it is a partial reduction:
            // the three at the end go and the others must not move.
            K::reduce(h, n - 3);
            modelo.resize(n - 3);
            comprueba("reduce");
        } else if (que == 18) {
            auto *copia = K::copia(h);
            ASSERT_EQ(K::num(copia), n);
            for (ULong i = 0; i < n; ++i) {
                EXPECT_EQ(K::lee(K::get(copia, i)), modelo[i].texto);
                // Empty strings are left out, so an array and its copy are free to lend the same
                // address for them.
                if (!modelo[i].texto.empty()) {
                    EXPECT_NE(K::get(copia, i), modelo[i].direccion);
                }
            }
            K::destruye(&copia);
            comprueba("copy");
        }
    }
    K::reduce(h, 0);
    EXPECT_EQ(K::num(h), 0u);
    K::agrega(h, K::texto("again"));
    EXPECT_EQ(K::lee(K::get(h, 0)), K::texto("again"));
    this->espera_ajenos_intactos();
}

// The store's own accounting under churn that changes the strings' shape:
// whatever was stored before, what the store holds from the allocator stays
// within twice the bytes of the strings it holds plus 64 KiB, the room of
// removed strings serves strings of other sizes, and an array emptied one
// removal at a time holds nothing. Each pattern keeps a population of
// strings while their lengths move: a batch of new strings comes in at
// random places, then the previous batch goes, or, with a population
// given, strings at random until the population is back to it.
TYPED_TEST(VecbaseCadena, ElAlmacenNoPasaDelDobleDeLoQueGuarda) {
    using K = TypeParam;
    using C = typename K::C;
    // One scenario of churn. A poblacion of zero means that each batch replaces the one before;
    // otherwise strings are removed at random until that many are left. Each entry of fases is one
    // batch, with its shortest and longest length, both included.
    struct Patron {
        const char *nombre;
        std::size_t lote;
        std::size_t poblacion;
        std::vector<std::pair<std::size_t, std::size_t>> fases;  // lengths from, to, one batch each
    };
    // The batches are left empty in this table and filled in by the loops below, which refer to
    // the patterns by index; keep the order of the table and the loops in step.
    std::vector<Patron> patrones = {{"each length 1-63", 500, 0, {}},
                                    {"each length 1-300", 500, 0, {}},
                                    {"mix 1-300, then 1-30", 2000, 0, {}},
                                    {"mix 1-300, then 1-30, at random", 500, 2000, {}}};
    // One batch per exact length, so each batch leaves room of a size that the next, one unit
    // longer, does not ask for. The second pattern does the same up to 300 and so passes from
    // packed strings to blocks of their own.
    for (std::size_t l = 1; l <= 63; ++l) patrones[0].fases.push_back({l, l});
    for (std::size_t l = 1; l <= 300; ++l) patrones[1].fases.push_back({l, l});
    for (int i = 0; i < 4; ++i) patrones[2].fases.push_back({1, 300});
    for (int i = 0; i < 12; ++i) patrones[2].fases.push_back({1, 30});
    // Eight batches of 500 make 4000 strings against a population of 2000, so from the fifth batch
    // on strings are removed at random. The forty short batches that follow must make use of the
    // scattered room the long ones leave.
    for (int i = 0; i < 8; ++i) patrones[3].fases.push_back({1, 300});
    for (int i = 0; i < 40; ++i) patrones[3].fases.push_back({1, 30});

    std::mt19937 azar(25);
    for (const Patron &patron : patrones) {
        auto *h = K::crea(0);
        // Runs in parallel with the array: each insertion and removal is repeated here at the same
        // position, which is how the strings of the previous batch are found later.
        std::vector<std::uint64_t> lote_de;  // the batch of each position, as the array holds them
        // Bytes of the strings now held, worked out by the test itself and compared with the
        // array's own figure.
        std::uint64_t vivos = 0;
        auto comprueba = [&](std::uint64_t fase) {
            const vecbase::Cuentas &cuentas = h->cuentas;
            ASSERT_EQ(cuentas.vivos, vivos) << patron.nombre << ", batch " << fase;
            // A batch of 500 one-unit char strings holds 1000 bytes, so up to 67,536 may be
            // reserved. The fixed 64 KiB matters for small arrays; for large ones the factor of
            // two decides.
            ASSERT_LE(cuentas.reservados, 2 * cuentas.vivos + 65536) << patron.nombre << ", batch " << fase;
        };
        // Runs one round more than there are batches. That last round inserts nothing and removes
        // what is left, which leads to the checks on an empty array after the loop.
        for (std::uint64_t fase = 0; fase <= patron.fases.size(); ++fase) {
            if (fase < patron.fases.size()) {
                const auto [desde, hasta] = patron.fases[fase];
                for (std::size_t i = 0; i < patron.lote; ++i) {
                    const std::size_t l = desde + azar() % (hasta - desde + 1);
                    const auto pos = static_cast<ULong>(azar() % (lote_de.size() + 1));
                    K::inserta(h, pos, K::texto(std::string(l, static_cast<char>('a' + i % 26))));
                    lote_de.insert(lote_de.begin() + pos, fase);
                    // The terminator counts, and so does the width of a unit: a text of 5 units
                    // takes 6 bytes as char and 12 with two-byte units.
                    vivos += (l + 1) * sizeof(C);
                }
                comprueba(fase);
            }
            // The length has to be read before the removal, because the lent string is gone
            // afterwards. Array, byte count and batch list change together here, so removals
            // should go through this helper.
            auto quita = [&](ULong pos) {
                vivos -= (K::lee(K::get(h, pos)).size() + 1) * sizeof(C);
                K::borra(h, pos);
                lote_de.erase(lote_de.begin() + pos);
            };
            // With a population, strings go at random until it is reached, and in the last round
            // from the end until none is left. Without one, just the previous batch goes.
            if (patron.poblacion != 0 && fase < patron.fases.size()) {
                while (K::num(h) > patron.poblacion) quita(static_cast<ULong>(azar() % K::num(h)));
            } else if (patron.poblacion != 0) {
                while (K::num(h) != 0) quita(K::num(h) - 1);
            } else {
                // Walks from the end down, so a removal shifts only positions already visited.
                // Testing before decrementing ends the unsigned loop at zero. In the first round
                // there is no earlier batch, and fase - 1 would wrap, hence the check on fase.
                for (ULong pos = K::num(h); pos-- > 0;)
                    if (fase != 0 && lote_de[pos] == fase - 1) quita(pos);
            }
            comprueba(fase);
        }
        EXPECT_EQ(K::num(h), 0u);
        // Emptying one by one must give back the last of the memory and drop the store itself,
        // though the array is still alive and is destroyed only afterwards.
        EXPECT_EQ(h->cuentas.reservados, 0u) << patron.nombre;
        EXPECT_EQ(h->almacen, nullptr) << patron.nombre;
        K::destruye(&h);
    }
    this->espera_ajenos_intactos();
}

// The strings of an array may total kTotalCadenasMaximo bytes, terminators
// included, and no more: a string that would pass it is refused with a
// report, and the array keeps what it held, at the same addresses. The
// accounting is started near the limit instead of storing 4 GiB.
TYPED_TEST(VecbaseCadena, UnaCadenaQuePasaDelTotalSeRechaza) {
    using K = TypeParam;
    using C = typename K::C;
    struct Caso {
        std::size_t longitud;  // packed in a chunk up to 63 units, in a block of its own from 64
        std::uint64_t sitio;   // the bytes left below the total
        bool cabe;
    };
    // For each way of storing, one case leaves exactly the bytes needed and one leaves a byte
    // less: 5 units need room for 6, and 200 for 201. The last case shows that an empty string is
    // accepted with nothing left, so not even its terminator is charged.
    const Caso casos[] = {{5, 6 * sizeof(C), true},      {5, 6 * sizeof(C) - 1, false}, {200, 201 * sizeof(C), true},
                          {200, 201 * sizeof(C) - 1, false}, {0, 0, true}};
    for (const Caso &caso : casos) {
        // One string short enough to be packed and one of 100 units in a block of its own, so both
        // ways of storing are present when the new string is refused.
        auto *h = this->de_textos({"alfa", std::string(100, 'b').c_str()});
        const auto antes = this->punteros(h);
        const vecbase::Cuentas cuentas = h->cuentas;
        // The hook: the other strings are taken to fill all but `sitio`.
        const std::uint64_t relleno = vecbase::kTotalCadenasMaximo - caso.sitio - cuentas.vivos;
        // Moves only the counter and reserves nothing. Afterwards vivos equals the maximum less
        // sitio, so the next string meets the limit as if the array were almost full.
        h->cuentas.vivos += relleno;
        const auto nueva = K::texto(std::string(caso.longitud, 'c'));
        K::inserta(h, 1, nueva);
        if (caso.cabe) {
            ASSERT_EQ(K::num(h), 3u) << caso.longitud;
            EXPECT_EQ(K::lee(K::get(h, 1)), nueva);
            // Takes the accepted string out again, so that accepted and refused cases end with the
            // same two strings and share the checks that follow.
            K::borra(h, 1);
        } else {
            this->espera({V("total_cadenas <= kTotalCadenasMaximo")});
        }
        EXPECT_EQ(this->punteros(h), antes) << caso.longitud;
        // The false amount must come off before the array is compared and destroyed, so that the
        // accounting agrees with the strings really held.
        h->cuentas.vivos -= relleno;
        EXPECT_EQ(h->cuentas.vivos, cuentas.vivos) << caso.longitud;
        // Nothing may stay reserved from the attempt: a refused string must not leave a block
        // behind, and an accepted one must give its room back when removed.
        EXPECT_EQ(h->cuentas.reservados, cuentas.reservados) << caso.longitud;
        K::destruye(&h);
    }
    this->espera_ajenos_intactos();
}

TYPED_TEST(VecbaseCadena, GetCopiaEsIndependiente) {
    using K = TypeParam;
    auto *h = this->con({0, 1});
    auto *copia = K::get_copia(h, 1);
    ASSERT_NE(copia, nullptr);
    // Cast to void pointers so that the comparison is plainly between addresses and a failure
    // prints them as addresses, not as text.
    EXPECT_NE(static_cast<const void *>(copia), static_cast<const void *>(K::get(h, 1)));
    EXPECT_EQ(K::lee(copia), K::muestra(1));
    copia[0] = 'Z';
    EXPECT_EQ(K::lee(K::get(h, 1)), K::muestra(1));
    K::borra(h, 1);  // the copy outlives the array's string
    EXPECT_EQ(copia[0], 'Z');
    K::libera_copia(&copia);
    EXPECT_EQ(copia, nullptr);

    // One element is left after the removal, so position 1 is now out of range; the result is null
    // and there is nothing to release.
    EXPECT_EQ(K::get_copia(h, 1), nullptr);
    EXPECT_EQ(K::get_copia(nullptr, 0), nullptr);
    this->espera({V("pos < num_elems"), V("(h) != NULL")});
}

TYPED_TEST(VecbaseCadena, CadenaNulaSeGuardaVacia) {
    using K = TypeParam;
    auto *h = this->con({0});
    K::agrega_crudo(h, nullptr);
    K::inserta_crudo(h, 0, nullptr);
    // Each null text is reported once and the insertion still takes place with an empty string, so
    // positions stay as the caller expects: empty, sample 0, empty.
    this->espera({V("(cadena) != NULL"), V("(cadena) != NULL")});
    EXPECT_EQ(this->contenido(h), (std::vector<typename K::Valor>{K::vacio(), K::muestra(0), K::vacio()}));
    // A refused position is reported alone, and nothing is stored.
    K::inserta_crudo(h, 9, nullptr);
    this->espera({V("pos <= num_elems")});
    EXPECT_EQ(K::num(h), 3u);
}

TYPED_TEST(VecbaseCadena, QSortOrdenaAscendente) {
    using K = TypeParam;
    std::mt19937 azar(3);
    std::vector<typename K::Valor> modelo;
    auto *h = this->con({});
    for (int i = 0; i < 300; ++i) {
        // Draws 300 times from 100 samples, so repeats are certain. An unstable sort is enough for
        // the model, because equal texts can't be told apart once compared by value.
        modelo.push_back(K::muestra(azar() % 100));
        K::agrega(h, modelo.back());
    }
    K::ordena(h, por_unidades<typename K::C>);
    std::sort(modelo.begin(), modelo.end());
    EXPECT_EQ(this->contenido(h), modelo);
}

TYPED_TEST(VecbaseCadena, QSortEsEstable) {
    using K = TypeParam;
    // The letter is the key and the digit records the order of entry within that letter. In a
    // stable result the digits rise inside each letter; the comparison itself does not look at
    // them.
    auto *h = this->de_textos({"b1", "a1", "c1", "b2", "a2", "b3", "a3", "c2"});
    this->h_ = h;
    K::ordena(h, por_primera<typename K::C>);
    std::vector<typename K::Valor> esperado;
    for (const char *t : {"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2"}) esperado.push_back(K::texto(t));
    EXPECT_EQ(this->contenido(h), esperado);

    // Longer runs, against std::stable_sort on the same keys.
    std::mt19937 azar(11);
    std::vector<typename K::Valor> modelo;
    K::reduce(h, 0);
    for (int i = 0; i < 700; ++i) {
        // Five keys over 700 strings give about 140 with the same key, and the index after the
        // letter keeps the texts distinct, so one swapped pair of equals shows up.
        std::string t(1, static_cast<char>('a' + azar() % 5));
        t += std::to_string(i);
        modelo.push_back(K::texto(t));
        K::agrega(h, modelo.back());
    }
    K::ordena(h, por_primera<typename K::C>);
    std::stable_sort(modelo.begin(), modelo.end(), [](const auto &x, const auto &y) { return x[0] < y[0]; });
    EXPECT_EQ(this->contenido(h), modelo);
}

TYPED_TEST(VecbaseCadena, QSortConComparacionIncoherenteNoPierdeNiRepite) {
    using K = TypeParam;
    using C = typename K::C;
    struct Caso {
        const char *nombre;
        comparac_t (*compara)(const C *, const C *);
    };
    for (const Caso caso : {Caso{"al azar", al_azar<C>}, Caso{"siempre menor", siempre_menor<C>}}) {
        // Under such a comparison no particular order can be expected. What must hold at each size
        // is that the array is a permutation of what it was.
        for (unsigned n : {2u, 3u, 5u, 16u, 17u, 100u, 1000u}) {
            SCOPED_TRACE(std::string(caso.nombre) + ", " + std::to_string(n) + " elements");
            auto *h = this->con({});
            for (unsigned i = 0; i < n; ++i) K::agrega(h, K::muestra(i));
            std::vector<const C *> antes = this->punteros(h);
            std::vector<typename K::Valor> textos = this->contenido(h);
            K::ordena(h, caso.compara);
            std::vector<const C *> despues = this->punteros(h);
            std::vector<typename K::Valor> textos_despues = this->contenido(h);
            // Both sides are sorted before comparing, since the order is free. Equal address lists
            // mean that no string was lost, repeated or replaced by a copy.
            std::sort(antes.begin(), antes.end());
            std::sort(despues.begin(), despues.end());
            std::sort(textos.begin(), textos.end());
            std::sort(textos_despues.begin(), textos_despues.end());
            EXPECT_EQ(despues, antes);  // the very same strings, each once
            EXPECT_EQ(textos_despues, textos);
            // Destroying through h_ is needed here, because con will overwrite that variable in
            // the next round.
            K::destruye(&this->h_);
        }
    }
}

TYPED_TEST(VecbaseCadena, QSortCasosLimite) {
    using K = TypeParam;
    using C = typename K::C;
    auto *h = this->con({});
    g_comparaciones = 0;
    K::ordena(h, cuenta_comparaciones<C>);
    K::agrega(h, K::muestra(0));
    K::ordena(h, cuenta_comparaciones<C>);
    // With no element or a single one there is nothing to compare, so the callback must not be
    // called.
    EXPECT_EQ(g_comparaciones, 0);
    EXPECT_EQ(this->contenido(h), this->muestras({0}));

    K::agrega(h, K::muestra(5));
    // The array now reads 9, 0, 5, which is out of order, so a refused call that sorted anyway
    // would be noticed.
    K::inserta(h, 0, K::muestra(9));
    K::ordena(h, nullptr);
    K::ordena(nullptr, por_unidades<C>);
    K::ordena(reinterpret_cast<typename K::H *>(this->ulong_), por_unidades<C>);
    this->espera({V("(compara) != NULL"), V("(h) != NULL"), V("h->tipo == tipo")});
    EXPECT_EQ(this->contenido(h), this->muestras({9, 0, 5}));
    this->espera_ajenos_intactos();
}

TYPED_TEST(VecbaseCadena, SonIguales) {
    using K = TypeParam;
    using C = typename K::C;
    using Iguales = booleano_t (*)(const C *, const C *);
    // The equality and the expected answer go together. A null callback asks for an exact
    // comparison of the code units.
    struct Caso {
        std::initializer_list<const char *> a, b;
        Iguales iguales;
        booleano_t esperado;
    };
    const Caso casos[] = {
        {{}, {}, iguales_dos<C>, CIERTO},
        {{"x", "yy"}, {"x", "yy"}, iguales_dos<C>, CIERTO},
        {{"x", "yy"}, {"x"}, iguales_dos<C>, FALSO},
        {{"x", "yy"}, {"x", "yz"}, iguales_dos<C>, FALSO},
        {{"x", "yy"}, {"z", "yy"}, iguales_dos<C>, FALSO},
        {{"Abc", "dEF"}, {"aBC", "def"}, iguales_sin_caso<C>, CIERTO},
        {{"Abc", "dEF"}, {"aBC", "def"}, nullptr, FALSO},  // no callback: every code unit
        {{"abc", ""}, {"abc", ""}, nullptr, CIERTO},
        {{"abc"}, {"abcd"}, nullptr, FALSO},
    };
    for (const Caso &caso : casos) {
        auto *a = this->de_textos(caso.a);
        auto *b = this->de_textos(caso.b);
        EXPECT_EQ(K::son_iguales(a, b, caso.iguales), caso.esperado) << K::num(a) << " vs " << K::num(b);
        // Equality must not depend on the order of the arguments, so each pair is tried both ways,
        // and then an array against itself.
        EXPECT_EQ(K::son_iguales(b, a, caso.iguales), caso.esperado);
        EXPECT_EQ(K::son_iguales(a, a, caso.iguales), CIERTO);
        K::destruye(&a);
        K::destruye(&b);
    }
    auto *a = this->de_textos({"x"});
    this->h_ = a;
    EXPECT_EQ(K::son_iguales(nullptr, a, iguales_dos<C>), FALSO);
    EXPECT_EQ(K::son_iguales(a, nullptr, iguales_dos<C>), FALSO);
    EXPECT_EQ(K::son_iguales(nullptr, nullptr, iguales_dos<C>), FALSO);
    EXPECT_EQ(K::son_iguales(a, reinterpret_cast<typename K::H *>(this->ulong_), iguales_dos<C>), FALSO);
    // Five reports come from four calls: with both handles null, each is reported, so the second
    // is checked even after the first has failed.
    this->espera({V("(a) != NULL"), V("(b) != NULL"), V("(a) != NULL"), V("(b) != NULL"), V("b->tipo == tipo")});
}

// ---------------------------------------------------------------------------
// Pointer arrays: who frees and who copies the elements.

class VecbasePuntero : public ConReportes {
protected:
    // Deletes what the arrays did not free. The list is static and outlives the fixture object, so
    // it must be emptied or the next test would delete the same pointers again.
    void TearDown() override {
        for (int *p : vivos_) delete p;
        vivos_.clear();
        ConReportes::TearDown();
    }

    // A live element, freed by the test unless the array frees it first.
    void *nuevo(int valor) {
        vivos_.push_back(new int(valor));
        return vivos_.back();
    }

    // The free callback: records and frees the element, clears the variable.
    static void libera(void **elemento) {
        // Recorded before the variable is cleared, in the order of the calls, so a test can check
        // which elements were freed and in what sequence.
        liberados_.push_back(*elemento);
        auto *p = static_cast<int *>(*elemento);
        // Takes the element off the live list before deleting it, so that TearDown does not delete
        // it a second time.
        std::erase(vivos_, p);
        delete p;
        *elemento = nullptr;
    }

    static void *copia(const void *elemento) {
        // Counts calls with a null element too, so a test can tell that the callback was consulted
        // for it.
        ++copias_;
        if (elemento == nullptr) return nullptr;
        // Adding 1000 marks the copy: a source of 1 gives 1001, which can't be confused with the
        // original. The new object joins the live list, so it is freed even if no array does it.
        vivos_.push_back(new int(*static_cast<const int *>(elemento) + 1000));
        return vivos_.back();
    }

    // Stores the pointers as they are. The elements still belong to the test unless the array is
    // destroyed, reduced or trimmed with libera.
    arr_puntero_t *de(std::initializer_list<void *> elementos) {
        arr_puntero_t *h = arr_CreaPunteroConTipo(0);
        for (void *e : elementos) arr_AppendPunteroConTipo(h, e);
        return h;
    }

    static std::vector<void *> contenido(const arr_puntero_t *h) {
        std::vector<void *> v;
        for (ULong i = 0; i < arr_NumElemsPuntero(h); ++i) v.push_back(arr_GetPunteroConTipo(h, i));
        return v;
    }

    // Static because the callbacks are plain functions with no argument for a context. They keep
    // their contents between tests, so a test clears liberados_ or copias_ itself before it relies
    // on them.
    static inline std::vector<int *> vivos_;
    static inline std::vector<void *> liberados_;
    static inline int copias_ = 0;
};

TEST_F(VecbasePuntero, DestruyeLiberaCadaElementoNoNulo) {
    void *p = nuevo(1);
    void *q = nuevo(2);
    liberados_.clear();
    arr_puntero_t *h = de({p, nullptr, q});
    arr_DestruyeEstructurasConTipo(&h, libera);
    EXPECT_EQ(h, nullptr);
    // Elements are freed from first to last, and the null one is passed over: libera would have
    // recorded it had it been called.
    EXPECT_EQ(liberados_, (std::vector<void *>{p, q}));
    EXPECT_TRUE(vivos_.empty());
}

TEST_F(VecbasePuntero, DestruyeSinLiberaNiConstNoLiberaNada) {
    void *p = nuevo(1);
    liberados_.clear();
    arr_puntero_t *h = de({p, nullptr});
    arr_DestruyeEstructurasConTipo(&h, nullptr);
    EXPECT_EQ(h, nullptr);
    h = de({p});
    arr_DestruyeEstructurasConstConTipo(&h);
    EXPECT_EQ(h, nullptr);
    EXPECT_TRUE(liberados_.empty());
    // Reading the value shows that the element outlived both arrays that held it; TearDown frees
    // it through the live list.
    EXPECT_EQ(*static_cast<int *>(p), 1);
}

TEST_F(VecbasePuntero, BorrarYSetSoloLiberanPorLibera) {
    void *p0 = nuevo(0), *p1 = nuevo(1), *p2 = nuevo(2), *p3 = nuevo(3);
    liberados_.clear();
    // The array goes from p0 p1 p2 null to p0 p2 null, then p0 p2, then p0, then empty. After that
    // p2 comes back and is overwritten by p3, which is all that is left for the final destruction
    // to free.
    arr_puntero_t *h = de({p0, p1, p2, nullptr});
    arr_BorrarEstructuraConTipo(h, 1, libera);
    EXPECT_EQ(liberados_, std::vector<void *>{p1});
    arr_BorrarEstructuraConTipo(h, 2, libera);  // the null element
    arr_BorrarEstructuraConTipo(h, 1, nullptr);  // p2, not freed
    arr_BorrarPuntero(h, 0);                    // p0, not freed
    arr_AppendPunteroConTipo(h, p2);
    arr_SetPunteroConTipo(h, 0, p3);            // p2 overwritten, not freed
    EXPECT_EQ(contenido(h), std::vector<void *>{p3});
    EXPECT_EQ(liberados_, std::vector<void *>{p1});
    // p0, p2 and p3 are alive, since just p1 went through libera. Removing or overwriting without
    // a callback leaves the element to whoever owns it.
    EXPECT_EQ(vivos_.size(), 3u);
    arr_DestruyeEstructurasConTipo(&h, libera);
    EXPECT_EQ(liberados_, (std::vector<void *>{p1, p3}));
}

TEST_F(VecbasePuntero, ReduceTamanyoLiberaSoloLosQuitados) {
    void *p0 = nuevo(0), *p2 = nuevo(2), *p3 = nuevo(3), *p4 = nuevo(4);
    liberados_.clear();
    arr_puntero_t *h = de({p0, nullptr, p2, p3, nullptr, p4});
    // Six elements become five and then four, dropping p4 and a null. The reduction to one with
    // libera then drops null, p2 and p3, and frees the two that are not null, in order.
    arr_ReduceTamanyoEstructurasConTipo(h, 5, nullptr);  // p4 dropped, not freed
    arr_ReduceTamanyoEstructurasConTipoConst(h, 4);     // nothing to free either
    EXPECT_TRUE(liberados_.empty());
    arr_ReduceTamanyoEstructurasConTipo(h, 1, libera);
    EXPECT_EQ(liberados_, (std::vector<void *>{p2, p3}));
    EXPECT_EQ(contenido(h), std::vector<void *>{p0});
    // One element is left, so asking for two is refused; a refused reduction must not call libera.
    arr_ReduceTamanyoEstructurasConTipo(h, 2, libera);
    espera({V("n <= num_elems")});
    EXPECT_EQ(liberados_.size(), 2u);
    arr_DestruyeEstructurasConTipo(&h, libera);
    EXPECT_EQ(liberados_, (std::vector<void *>{p2, p3, p0}));
    // p4 left the array without being freed, so it is the one element still alive, and TearDown
    // deletes it.
    EXPECT_EQ(vivos_, std::vector<int *>{static_cast<int *>(p4)});
}

TEST_F(VecbasePuntero, CopiaLlamaACopiaEnCadaElemento) {
    void *p = nuevo(1), *q = nuevo(2);
    arr_puntero_t *h = de({p, nullptr, q});
    copias_ = 0;
    arr_puntero_t *c = arr_CopiaEstructurasConTipo(h, copia);
    EXPECT_EQ(copias_, 3);
    ASSERT_EQ(arr_NumElemsPuntero(c), 3u);
    EXPECT_EQ(*static_cast<int *>(arr_GetPunteroConTipo(c, 0)), 1001);
    EXPECT_EQ(arr_GetPunteroConTipo(c, 1), nullptr);
    EXPECT_EQ(*static_cast<int *>(arr_GetPunteroConTipo(c, 2)), 1002);
    EXPECT_NE(arr_GetPunteroConTipo(c, 0), p);

    // Without a callback the pointers themselves are copied.
    arr_puntero_t *llana = arr_CopiaEstructurasConTipo(h, nullptr);
    EXPECT_EQ(contenido(llana), contenido(h));
    // This copy shares its pointers with h, so it has to be destroyed without freeing them; h
    // frees them further down.
    arr_DestruyeEstructurasConstConTipo(&llana);

    liberados_.clear();
    arr_DestruyeEstructurasConTipo(&c, libera);
    EXPECT_EQ(liberados_.size(), 2u);
    arr_DestruyeEstructurasConTipo(&h, libera);
    EXPECT_TRUE(vivos_.empty());
}

TEST_F(VecbasePuntero, CreaExReservaSinCrearElementos) {
    for (ULong extra : {0u, 16u, VELDO_ULONG_MAX}) {
        // The first argument is the number of elements and the second the room to reserve. The
        // largest value would overflow when added to the first, yet it must still give a usable
        // array of two nulls.
        arr_puntero_t *h = arr_CreaPunteroConTipoEx(2, extra);
        EXPECT_EQ(contenido(h), (std::vector<void *>{nullptr, nullptr})) << extra;
        // For the largest request just 16 places are demanded, so the reservation may be smaller
        // than what was asked for.
        EXPECT_GE(h->cap, std::min<ULong>(extra, 16u)) << extra;
        // Forty more elements exceed the smaller reservations, so the array has to grow past them
        // and still count 42.
        for (int i = 0; i < 40; ++i) arr_AppendPunteroConTipo(h, nullptr);
        EXPECT_EQ(arr_NumElemsPuntero(h), 42u);
        arr_DestruyeEstructurasConstConTipo(&h);
    }
}

// ---------------------------------------------------------------------------
// Unsigned-long searches and equality, double equality.

booleano_t iguales_modulo_4(ULong a, ULong b) { return a % 4 == b % 4 ? booleano_t{2} : FALSO; }

class VecbaseULong : public ConReportes {
protected:
    void TearDown() override {
        arr_DestruyeULong(&h_);
        ConReportes::TearDown();
    }
    static arr_ulong_t *de(std::initializer_list<ULong> valores) {
        arr_ulong_t *h = arr_CreaULong(0);
        for (ULong v : valores) arr_AppendULong(h, v);
        return h;
    }
    // The value 5 appears twice, for the searches that care about repeats. Modulo 4 the elements
    // are 1, 3, 1, 1, so under that equality only 7 has no equal beside it.
    arr_ulong_t *h_ = de({5, 7, 5, 9});
};

// A large array grows by small steps: it never holds more than a sixteenth
// unused, whether it grows at the end or in the middle.
TEST_F(VecbaseULong, UnArrayGrandeCreceAPasosCortos) {
    for (bool al_final : {true, false}) {
        arr_ulong_t *h = arr_CreaULong(0);
        for (ULong i = 0; i < 300000; ++i) {
            // Position i / 2 never exceeds the current count i, so the insertions in the middle
            // are valid from the first one on.
            arr_InsertarULong(h, al_final ? i : i / 2, i);
            if (h->num >= 2048) {
                // At 2048 elements the capacity may be at most 2048 + 128 + 1 = 2177. Smaller
                // arrays are exempt, and checking after each insertion catches the moment just
                // after a growth, when the unused part is largest.
                ASSERT_LE(h->cap, h->num + h->num / 16 + 1) << h->num << " elements";
            }
        }
        EXPECT_EQ(arr_NumElemsULong(h), 300000u);
        arr_DestruyeULong(&h);
    }
}

TEST_F(VecbaseULong, ExisteExisteUnicoYBuscar) {
    enum Op { Existe, Unico, Buscar };
    // Holds the expected answer, position and reports of one search. In the unique search a
    // repeated value is still found, at its first position, and the repetition is what gets
    // reported.
    struct Caso {
        Op op;
        ULong valor;
        arr_fnc_iguales_ulong iguales;
        booleano_t existe;
        ULong pos;
        std::vector<Reporte> reportes;
    };
    const ULong kNo = VELDO_ULONG_MAX;
    const Caso casos[] = {
        {Existe, 7, nullptr, CIERTO, 1, {}},
        {Existe, 5, nullptr, CIERTO, 0, {}},  // the first of two
        {Existe, 9, nullptr, CIERTO, 3, {}},
        {Existe, 8, nullptr, FALSO, kNo, {}},
        {Existe, 13, iguales_modulo_4, CIERTO, 0, {}},
        {Existe, 2, iguales_modulo_4, FALSO, kNo, {}},
        {Unico, 7, nullptr, CIERTO, 1, {}},
        {Unico, 9, nullptr, CIERTO, 3, {}},
        {Unico, 5, nullptr, CIERTO, 0, {V("num_apariciones <= 1")}},
        {Unico, 8, nullptr, FALSO, kNo, {}},
        {Unico, 11, iguales_modulo_4, CIERTO, 1, {}},
        {Unico, 1, iguales_modulo_4, CIERTO, 0, {V("num_apariciones <= 1")}},
        {Buscar, 9, nullptr, CIERTO, 3, {}},
        {Buscar, 5, nullptr, CIERTO, 0, {}},
        {Buscar, 8, nullptr, FALSO, kNo, {V("existe == CIERTO")}},
        {Buscar, 3, iguales_modulo_4, CIERTO, 1, {}},
        {Buscar, 0, iguales_modulo_4, FALSO, kNo, {V("existe == CIERTO")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::to_string(caso.op) + " " + std::to_string(caso.valor) +
                     (caso.iguales != nullptr ? " mod 4" : ""));
        // This search returns the position itself and treats a missing value as an error, so it is
        // checked apart from the two that answer true or false.
        if (caso.op == Buscar) {
            EXPECT_EQ(arr_BuscarULong(h_, caso.valor, caso.iguales), caso.pos);
            espera(caso.reportes);
            continue;
        }
        auto *f = caso.op == Existe ? arr_ExisteULong : arr_ExisteUnicoULong;
        // A value that no search on four elements can return, so the check on pos also proves that
        // it is written when nothing is found.
        ULong pos = 12345;
        EXPECT_EQ(f(h_, caso.valor, caso.iguales, &pos), caso.existe);
        EXPECT_EQ(pos, caso.pos);
        espera(caso.reportes);
        // The position argument is optional: with null the answer and the reports must be the same
        // as before.
        EXPECT_EQ(f(h_, caso.valor, caso.iguales, nullptr), caso.existe);
        espera(caso.reportes);
    }
}

TEST_F(VecbaseULong, BusquedasEnVacioYConHandleMalo) {
    arr_ulong_t *vacio = arr_CreaULong(0);
    ULong pos = 0;
    EXPECT_EQ(arr_ExisteULong(vacio, 0, nullptr, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    // On an empty array Existe answers without a report, while Buscar reports, because its caller
    // takes it for granted that the value is there.
    EXPECT_EQ(arr_BuscarULong(vacio, 0, nullptr), VELDO_ULONG_MAX);
    espera({V("existe == CIERTO")});
    arr_DestruyeULong(&vacio);

    auto *ajeno = reinterpret_cast<arr_ulong_t *>(arr_CreaDouble(1));
    for (arr_ulong_t *h : {static_cast<arr_ulong_t *>(nullptr), ajeno}) {
        // Put back to zero before each search, since the one before left the not-found value in it
        // and a search that wrote nothing would go unnoticed.
        pos = 0;
        EXPECT_EQ(arr_ExisteULong(h, 0, nullptr, &pos), FALSO);
        EXPECT_EQ(pos, VELDO_ULONG_MAX);
        pos = 0;
        EXPECT_EQ(arr_ExisteUnicoULong(h, 0, nullptr, &pos), FALSO);
        EXPECT_EQ(pos, VELDO_ULONG_MAX);
        EXPECT_EQ(arr_BuscarULong(h, 0, nullptr), VELDO_ULONG_MAX);
        EXPECT_EQ(arr_SonIgualesULong(h, h_), FALSO);
        const char *texto = h == nullptr ? "(h) != NULL" : "h->tipo == tipo";
        // The comparison calls its arguments a and b, so its report names a where the searches
        // name h.
        const char *texto_a = h == nullptr ? "(a) != NULL" : "a->tipo == tipo";
        espera({V(texto), V(texto), V(texto), V(texto_a)});
    }
    // The array has to go back to its real type to be destroyed, as destroying it under the wrong
    // kind is refused.
    auto *d = reinterpret_cast<arr_double_t *>(ajeno);
    arr_DestruyeDouble(&d);
}

TEST_F(VecbaseULong, SonIguales) {
    struct Caso {
        std::initializer_list<ULong> a, b;
        booleano_t esperado;
    };
    // Covers two empty arrays, the largest 32-bit value, a shorter array that is a prefix of the
    // other, and a difference in the last or in the first element.
    const Caso casos[] = {
        {{}, {}, CIERTO},
        {{1, 2, 0xFFFFFFFFu}, {1, 2, 0xFFFFFFFFu}, CIERTO},
        {{1, 2, 3}, {1, 2}, FALSO},
        {{1, 2, 3}, {1, 2, 4}, FALSO},
        {{1, 2, 3}, {0, 2, 3}, FALSO},
    };
    for (const Caso &caso : casos) {
        arr_ulong_t *a = de(caso.a);
        arr_ulong_t *b = de(caso.b);
        EXPECT_EQ(arr_SonIgualesULong(a, b), caso.esperado) << arr_NumElemsULong(a) << " vs " << arr_NumElemsULong(b);
        EXPECT_EQ(arr_SonIgualesULong(b, a), caso.esperado);
        arr_DestruyeULong(&a);
        arr_DestruyeULong(&b);
    }
}

class VecbaseDouble : public ConReportes {
protected:
    static arr_double_t *de(std::initializer_list<double> valores) {
        arr_double_t *h = arr_CreaDouble(0);
        for (double v : valores) arr_InsertarDouble(h, arr_NumElemsDouble(h), v);
        return h;
    }
};

TEST_F(VecbaseDouble, SonIgualesConTolerancia) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double a, b, tolerancia;
        booleano_t esperado;
    };
    // Identical bits have to count as equal apart from the tolerance: subtracting NaN from NaN or
    // infinity from infinity gives NaN, which is within no tolerance. Zero and minus zero differ
    // in their bits and are equal through their difference instead.
    const Caso casos[] = {
        {1.0, 1.0, 0.0, CIERTO},
        {1.0, 1.0 + 1e-8, 1e-7, CIERTO},
        {1.0, 1.0 + 1e-6, 1e-7, FALSO},
        {1.0, 1.5, 0.5, CIERTO},  // the tolerance itself is within
        {1.0, 1.5, 0.4999, FALSO},
        {nan, nan, 1e-7, CIERTO},  // identical bits
        {nan, -nan, 1e300, FALSO},
        {nan, 1.0, inf, FALSO},
        {inf, inf, 0.0, CIERTO},
        {inf, -inf, 1e300, FALSO},
        {0.0, -0.0, 0.0, CIERTO},
        {2.0, 2.0, -1.0, CIERTO},  // a negative tolerance still takes identical values
        {2.0, 2.0 + 1e-15, -1.0, FALSO},
    };
    for (const Caso &caso : casos) {
        // Both arrays start with the same 0.25, so the pair under test comes second and a
        // comparison that stopped after the first element would fail.
        arr_double_t *a = de({0.25, caso.a});
        arr_double_t *b = de({0.25, caso.b});
        EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, caso.tolerancia), caso.esperado)
            << caso.a << " vs " << caso.b << " within " << caso.tolerancia;
        arr_DestruyeDouble(&a);
        arr_DestruyeDouble(&b);
    }
    arr_double_t *a = de({1.0});
    arr_double_t *b = de({1.0, 1.0});
    // Different counts mean different arrays, however wide the tolerance.
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, 1e9), FALSO);
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(nullptr, nullptr, 1e9), FALSO);
    espera({V("(a) != NULL"), V("(b) != NULL")});
    arr_DestruyeDouble(&a);
    arr_DestruyeDouble(&b);
}

// ---------------------------------------------------------------------------
// The debugging dump's formats and its refusals.

class VecbaseDebugarr : public ConReportes {};

TEST_F(VecbaseDebugarr, EscapaYFormatea) {
    arr_cadena_t *c = arr_CreaCADENA(0);
    // The quote, the line break and the backslash must come out as \x22, \x0A and \x5C, so that an
    // element stays on one line and its closing quote is unmistakable.
    arr_AppendCADENA(c, "di \"hola\"\n\\");
    arr_AppendCADENA(c, "\xE1");  // Windows-1252 text is written as it is
    arr_cadena_u_t *u = arr_CreaCADENA_u(0);
    const wchar16_t ancha[] = {'a', 0xE9, 0x20AC, '"', 0};
    arr_AppendCADENA_u(u, ancha);
    arr_double_t *d = arr_CreaDouble(0);
    arr_InsertarDouble(d, 0, 0.1);
    arr_InsertarDouble(d, 1, -1e300);

    testing::internal::CaptureStderr();
    EXPECT_EQ(debugarr_elems(c), 2u);
    EXPECT_EQ(debugarr_elems(u), 1u);
    EXPECT_EQ(debugarr_elems(d), 2u);
    const std::string escrito = testing::internal::GetCapturedStderr();
#if !defined(_WIN32)
    for (const char *esperado :
         {"[0] \"di \\x22hola\\x22\\x0A\\x5C\"\n", "[1] \"\xE1\"\n", "[0] u\"a\\u00E9\\u20AC\\u0022\"\n",
          "[0] 0.10000000000000001\n", "[1] -1.0000000000000001e+300\n"})
        EXPECT_NE(escrito.find(esperado), std::string::npos) << esperado << " in\n" << escrito;
#endif
    arr_DestruyeCADENA(&c);
    arr_DestruyeCADENA_u(&u);
    arr_DestruyeDouble(&d);
}

TEST_F(VecbaseDebugarr, RechazaLoQueNoEsArray) {
    // Has a 32-bit tag and a count where the dump looks for them, but the tag is not that of an
    // array kind. The dump must judge by the tag before it uses the count to walk elements.
    const struct {
        std::uint32_t tipo;
        ULong num;
    } cosa{0x12345678u, 3};
    testing::internal::CaptureStderr();
    EXPECT_EQ(debugarr_elems(nullptr), VELDO_ULONG_MAX);
    // The error answer is the largest value, because zero is already the proper answer for an
    // empty array.
    EXPECT_EQ(debugarr_elems(&cosa), VELDO_ULONG_MAX);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    espera({V("(h) != NULL"), V("es_array(h)")});
}

}  // namespace
