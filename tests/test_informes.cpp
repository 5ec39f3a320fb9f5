// SPDX-License-Identifier: MIT
// What a developer reads of a report: the default handler's line names the
// exported function that the program called, gives a hint for what the
// caller can cause and is UTF-8; the fatal mode ends the process after the
// line. A host's handler receives the report unchanged and can ask for the
// same function name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "adouorid.h"
#include "apunorde.h"
#include "apunorid.h"
#include "aulonord.h"
#include "auloorid.h"
#include "vecbase.h"
#include "voassert.h"
#include "vornstr.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

// A null valor removes the variable on both platforms, so a test can undo its own setting.
void pon_variable(const char *nombre, const char *valor) {
#if defined(_WIN32)
    // A null value deletes the variable here, so no branch is needed. The call changes the process
    // environment, not the copy that the C runtime keeps for getenv.
    SetEnvironmentVariableA(nombre, valor);
#else
    // setenv takes no null value, hence the separate unsetenv. The 1 makes a new value replace one
    // already set.
    if (valor != nullptr)
        setenv(nombre, valor, 1);
    else
        unsetenv(nombre);
#endif
}

// A report as a host's handler sees it, with the function name it asks for.
struct Visto {
    // The text is copied into strings, so a record stays readable however long the handler's
    // pointers last.
    std::string expresion;
    std::string fuente;
    ULong linea;
    // Tells a null message from an empty one, since mensaje is "" in both cases.
    bool con_mensaje;
    std::string mensaje;
    // False when the library gave no name; funcion is then "".
    bool con_funcion;
    std::string funcion;
};

// The contexto must be the vector that vistos installed along with this handler. The function name
// is asked for here because it exists only while the report is being handled.
void anota(const char *expresion, const char *fuente, ULong linea, const char *mensaje, void *contexto) {
    const char *funcion = voassert_dame_funcion_llamada();
    // Building a std::string from a null pointer is undefined, so a null message or name is stored
    // as "" and its flag tells the difference.
    static_cast<std::vector<Visto> *>(contexto)->push_back({expresion, fuente, linea, mensaje != nullptr,
                                                           mensaje != nullptr ? mensaje : "", funcion != nullptr,
                                                           funcion != nullptr ? funcion : ""});
}

// The reports that f makes, through a host's handler.
std::vector<Visto> vistos(const std::function<void()> &f) {
    std::vector<Visto> v;
    // The context is the address of a local vector, so this handler must not stay installed once
    // vistos returns.
    voassert_instala_manejador(anota, &v);
    f();
    // Null brings back the default handler. linea_por_defecto depends on this: right after vistos
    // it runs the same call again and reads what the default handler writes.
    voassert_instala_manejador(nullptr, nullptr);
    return v;
}

// What the default handler writes to standard error while f runs.
std::string salida_de_error(const std::function<void()> &f) {
    // The capture takes over the process's standard error, so it also catches what the library
    // writes. Only one capture can be open at a time, so f must not start another.
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

// The release callback for the apunorid arrays. It pairs with the malloc in nuevo_elemento, so it
// must use free and not delete.
void libera(void **elemento) {
    std::free(*elemento);
    *elemento = nullptr;
}

// The bytes are left uninitialised: the cases need a pointer that libera can free and do not look
// at its contents.
void *nuevo_elemento() { return std::malloc(8); }

comparac_t compara_enteros(const apunorde_item_t *a, const apunorde_item_t *b) {
    // The two ints are compared directly rather than subtracted, as a difference could overflow.
    const int x = *static_cast<const int *>(a), y = *static_cast<const int *>(b);
    return x < y ? comparac_PRIMERO_MENOR : x > y ? comparac_PRIMERO_MAYOR : comparac_IGUALES;
}

// A comparison that, as a careless one might, calls back into the library
// wrongly: its report names the call it made, not the one it serves.
aulonord_t *conjunto_del_callback = nullptr;
// The comparison has no context parameter, so the set reaches it through a global. That set must
// exist before the array makes its first comparison.
comparac_t compara_y_lee_fuera(const apunorde_item_t *a, const apunorde_item_t *b) {
    // The set is empty, so position 99 is out of range on each comparison. The true order is
    // returned afterwards, so the insertion under way gets a valid answer and adds no mistake of
    // its own.
    aulonord_get_valor(conjunto_del_callback, 99);
    return compara_enteros(a, b);
}

// The name is expected in every report that the call makes, not just in the first. The call
// creates and destroys what it uses, so the cases do not depend on each other.
struct Caso {
    const char *funcion;
    std::function<void()> llamada;
};

// Wrong calls, each of which reports, across the families and the kinds of
// mistake; among them calls whose report comes from vorntools underneath.
const std::vector<Caso> &casos() {
    // Built on the first call and kept for the rest of the process. The lambdas capture nothing,
    // so no entry can refer to a dead local.
    static const std::vector<Caso> lista = {
        {"aulonord_inserta_valor",
         [] {
             aulonord_t *s = aulonord_crea(0);
             aulonord_inserta_valor(s, 5);
             // The first insertion of 5 is valid; this one repeats the key and is the one that
             // reports.
             aulonord_inserta_valor(s, 5);
             aulonord_destruye(&s);
         }},
        {"aulonord_inserta_valor", [] { aulonord_inserta_valor(nullptr, 1); }},
        {"aulonord_get_valor",
         [] {
             aulonord_t *s = aulonord_crea(0);
             // A new set has no elements, so even position 0 is past its end.
             aulonord_get_valor(s, 0);
             aulonord_destruye(&s);
         }},
        {"aulonord_elimina_valor",
         [] {
             aulonord_t *s = aulonord_crea(0);
             aulonord_elimina_valor(s, 3);
             aulonord_destruye(&s);
         }},
        {"aulonord_num_valores", [] { aulonord_num_valores(nullptr); }},
        {"aulonord_destruye",
         [] {
             aulonord_t *s = nullptr;
             // The address passed is valid but the handle in it is null: destroying a container
             // that does not exist must report too.
             aulonord_destruye(&s);
         }},
        {"auloorid_get_id",
         [] {
             auloorid_t *a = auloorid_crea();
             auloorid_inserta(a, 10, 1);
             // The array holds id 10, so this is a lookup that fails in an array with contents,
             // unlike the lookups in empty arrays further down.
             auloorid_get_id(a, 11);
             auloorid_destruye(&a);
         }},
        {"auloorid_get_pos",
         [] {
             auloorid_t *a = auloorid_crea();
             auloorid_get_pos(a, 0);
             auloorid_destruye(&a);
         }},
        {"auloorid_borra_id",
         [] {
             auloorid_t *a = auloorid_crea();
             auloorid_borra_id(a, 4);
             auloorid_destruye(&a);
         }},
        {"auloorid_numelems", [] { auloorid_numelems(nullptr); }},
        {"adouorid_get_id",
         [] {
             adouorid_t *a = adouorid_crea();
             adouorid_get_id(a, 4);
             adouorid_destruye(&a);
         }},
        {"adouorid_get_pos",
         [] {
             adouorid_t *a = adouorid_crea();
             adouorid_get_pos(a, 2);
             adouorid_destruye(&a);
         }},
        {"adouorid_posicion", [] { adouorid_posicion(nullptr, 1); }},
        {"apunorid_no_usar_get_id",
         [] {
             apunorid_t *a = apunorid_no_usar_crea(nullptr, libera);
             apunorid_no_usar_get_id(a, 7);
             apunorid_no_usar_destruye(&a);
         }},
        {"apunorid_no_usar_get_pos",
         [] {
             apunorid_t *a = apunorid_no_usar_crea(nullptr, libera);
             apunorid_no_usar_get_pos(a, 0);
             apunorid_no_usar_destruye(&a);
         }},
        {"apunorid_no_usar_append_generado",
         [] {
             apunorid_t *a = apunorid_no_usar_crea(nullptr, libera);
             apunorid_no_usar_append_generado(a, nuevo_elemento(), 3);
             // Id 3 is already taken by the previous append. Each append gets a block of its own,
             // because one block handed over twice could be freed twice.
             apunorid_no_usar_append_generado(a, nuevo_elemento(), 3);
             apunorid_no_usar_destruye(&a);
         }},
        {"apunorid_no_usar_mueve_posicion",
         [] {
             apunorid_t *a = apunorid_no_usar_crea(nullptr, libera);
             apunorid_no_usar_append_original(a, nuevo_elemento(), nullptr);
             // The array has a single element at position 0, so 4 is out of range while 0 is
             // valid: one wrong argument is enough.
             apunorid_no_usar_mueve_posicion(a, 4, 0);
             apunorid_no_usar_destruye(&a);
         }},
        {"apunorid_no_usar_numelems", [] { apunorid_no_usar_numelems(nullptr); }},
        {"acadorde_inserta",
         [] {
             acadorde_t *c = acadorde_crea(FALSO);
             acadorde_inserta(c, "alfa");
             // The two spellings collide because the container was created with FALSO, which makes
             // it ignore case.
             acadorde_inserta(c, "ALFA");
             acadorde_destruye(&c);
         }},
        {"acadorde_get",
         [] {
             acadorde_t *c = acadorde_crea(CIERTO);
             acadorde_get(c, 1);
             acadorde_destruye(&c);
         }},
        {"acadorde_existe", [] { acadorde_existe(nullptr, "x", nullptr); }},
        {"acadordeu_get",
         [] {
             acadordeu_t *c = acadordeu_crea(CIERTO);
             acadordeu_get(c, 0);
             acadordeu_destruye(&c);
         }},
        {"apunorde_nousar_get", [] { apunorde_nousar_get(nullptr, 0); }},
        {"apunorde_nousar_numelems", [] { apunorde_nousar_numelems(nullptr); }},
        {"apunorde_nousar_inserta_original",
         [] {
             // Static, so its address is valid without a capture. The array gets null copy and
             // release callbacks, so it does not try to free this int.
             static int siete = 7;
             apunorde_t *a = apunorde_nousar_crea(compara_enteros, nullptr, nullptr);
             apunorde_nousar_inserta_original(a, &siete, nullptr);
             apunorde_nousar_inserta_original(a, &siete, nullptr);
             apunorde_nousar_destruye(&a);
         }},
        // A report from a callback's own wrong call into the library.
        {"aulonord_get_valor",
         [] {
             static int uno = 1, dos = 2;
             conjunto_del_callback = aulonord_crea(0);
             apunorde_t *a = apunorde_nousar_crea(compara_y_lee_fuera, nullptr, nullptr);
             apunorde_nousar_inserta_original(a, &uno, nullptr);
             // With 1 already in the array, placing 2 needs a comparison, and that comparison
             // makes the wrong call on the set.
             apunorde_nousar_inserta_original(a, &dos, nullptr);
             apunorde_nousar_destruye(&a);
             // Destroyed after the array, so the set outlives everything that might still call the
             // comparison.
             aulonord_destruye(&conjunto_del_callback);
         }},
        // The components' own exported functions, called directly.
        {"arr_GetULong",
         [] {
             arr_ulong_t *h = arr_CreaULong(0);
             arr_GetULong(h, 0);
             arr_DestruyeULong(&h);
         }},
        {"cad_cadenas_compara", [] { cad_cadenas_compara(nullptr, "a"); }},
    };
    return lista;
}

TEST(Informes, UnManejadorDelAnfitrionSabeQueFuncionLlamoElPrograma) {
    for (const Caso &caso : casos()) {
        const std::vector<Visto> v = vistos(caso.llamada);
        // Without this check a call that reported nothing would pass, as the loop below would have
        // no record to look at.
        ASSERT_FALSE(v.empty()) << caso.funcion;
        for (const Visto &r : v) {
            EXPECT_TRUE(r.con_funcion) << caso.funcion << ": \"" << r.expresion << "\" named nothing";
            EXPECT_EQ(r.funcion, caso.funcion) << "\"" << r.expresion << "\"";
        }
    }
}

TEST(Informes, UnaFuncionDeDosNombresSeNombraPorUnoDeEllos) {
    const wchar16_t texto[] = {'b', 0};
    acadordeu_t *c = acadordeu_crea(CIERTO);
    // This insertion is valid and stays outside vistos, so the single report expected below comes
    // from the repeat.
    acadordeu_inserta(c, texto);
    const std::vector<Visto> v = vistos([&] { acadordeu_inserta_y_dame_posicion_insercion(c, texto); });
    acadordeu_destruye(&c);
    ASSERT_EQ(v.size(), 1u);
    // Both exported names lead to the same function, so the name found may be either one,
    // whichever the program wrote in its call.
    const std::set<std::string> nombres = {"acadordeu_inserta", "acadordeu_inserta_y_dame_posicion_insercion"};
    EXPECT_EQ(nombres.count(v[0].funcion), 1u) << v[0].funcion;
}

TEST(Informes, SinFuncionDeLaBibliotecaNoSeNombraNinguna) {
    EXPECT_EQ(voassert_dame_funcion_llamada(), nullptr);  // outside a report
    // The host reports a failure of its own here. The handler runs, but no container function was
    // called, so there is no name to give.
    const std::vector<Visto> v = vistos([] { error_interno("propia", "anfitrion", 3, 0); });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_FALSE(v[0].con_funcion) << v[0].funcion;
}

// A handler whose own wrong call reports: the inner report names its own
// call, and the outer one still names its call afterwards.
std::vector<std::string> anidados;
// A missing name becomes "(none)", which shows up as a plain mismatch instead of a std::string
// built from null.
std::string nombre_llamada() {
    const char *nombre = voassert_dame_funcion_llamada();
    return nombre != nullptr ? nombre : "(none)";
}
// Runs twice, once inside itself. The report of auloorid_numelems finds anidados empty and makes a
// second wrong call; the report of that call enters here again, finds an entry and just adds its
// name.
void informa_y_llama_mal(const char *, const char *, ULong, const char *, void *) {
    if (anidados.empty()) {
        // The placeholder must go in before the nested call. It keeps slot 0 for the outer name
        // and sends the inner report to the other branch; without it the handler would call itself
        // without end.
        anidados.push_back("");
        aulonord_num_valores(nullptr);
        // Asked for after the inner report has ended, so the test fails if that report overwrote
        // or cleared the outer name.
        anidados[0] = nombre_llamada();
    } else {
        anidados.push_back(nombre_llamada());
    }
}

TEST(Informes, UnInformeDesdeElManejadorNombraSuPropiaLlamada) {
    voassert_instala_manejador(informa_y_llama_mal, nullptr);
    auloorid_numelems(nullptr);
    voassert_instala_manejador(nullptr, nullptr);
    // The outer name comes first although it was recorded last, because it fills the slot kept for
    // it.
    EXPECT_EQ(anidados, (std::vector<std::string>{"auloorid_numelems", "aulonord_num_valores"}));
}

// The default handler's line of a wrong call that makes one report, split
// at the hint, and the report's line number, taken from a host's handler.
struct Linea {
    std::string cabeza;  // up to the hint
    // Keeps the final newline; empty if the line has no hint.
    std::string resto;   // what follows it
    std::string numero;
};

// Runs llamada twice, first under the recording handler and then under the default one. It must
// therefore set up its own containers and make the same single report both times.
Linea linea_por_defecto(const std::function<void()> &llamada) {
    const std::vector<Visto> v = vistos(llamada);
    EXPECT_EQ(v.size(), 1u);
    const std::string salida = salida_de_error(llamada);
    // The first newline must also be the last character, which rules out a second line. The check
    // on v protects v[0] below.
    if (v.empty() || salida.empty() || salida.back() != '\n' || salida.find('\n') != salida.size() - 1) {
        ADD_FAILURE() << "not one line: " << salida;
        // A function that returns a value cannot use the ASSERT macros, so it records the failure
        // and returns empty strings, which the callers' checks then reject.
        return {};
    }
    // Taken from the report itself, so the expected texts survive edits that move the library's
    // checks to other lines.
    const std::string numero = std::to_string(v[0].linea);
    const std::size_t pista = salida.find("; hint: ");
    if (pista == std::string::npos) return {salida, "", numero};
    // The separator "; hint: " is 8 characters long, so pista + 8 is where the hint's text begins.
    return {salida.substr(0, pista), salida.substr(pista + 8), numero};
}

TEST(Informes, LaLineaPorDefectoNombraLaFuncionYDaUnaPista) {
    struct Esperado {
        std::function<void()> llamada;
        std::string cabeza;  // without the line number's digits, given by %
        const char *en_la_pista;
    };
    const auto inserta_repetido = [] {
        aulonord_t *s = aulonord_crea(0);
        aulonord_inserta_valor(s, 42);
        aulonord_inserta_valor(s, 42);
        aulonord_destruye(&s);
    };
    const auto id_ausente = [] {
        auloorid_t *a = auloorid_crea();
        auloorid_get_id(a, 5);
        auloorid_destruye(&a);
    };
    const auto posicion_fuera = [] {
        acadorde_t *c = acadorde_crea(CIERTO);
        acadorde_inserta(c, "uno");
        // With one element stored, position 1 is the first one past the end: the check pos <
        // num_elems becomes 1 < 1.
        acadorde_get(c, 1);
        acadorde_destruye(&c);
    };
    const auto handle_nulo = [] { apunorid_no_usar_numelems(nullptr); };
    const std::vector<Esperado> esperados = {
        {inserta_repetido,
         "veldo: aulonord_inserta_valor: failed check \"comp == comparac_PRIMERO_MENOR\" (arrcomun, line %)",
         "already"},
        {id_ausente, "veldo: auloorid_get_id: failed check \"encontrado == CIERTO\" (auloorid, line %)",
         "auloorid_existe_id"},
        {posicion_fuera, "veldo: acadorde_get: failed check \"pos < num_elems\" (vecbase, line %)",
         "element count"},
        {handle_nulo, "veldo: apunorid_no_usar_numelems: failed check \"(array) != NULL\" (apunorid, line %)",
         "NULL"},
    };
    for (const Esperado &e : esperados) {
        const Linea l = linea_por_defecto(e.llamada);
        std::string cabeza = e.cabeza;
        cabeza.replace(cabeza.find('%'), 1, l.numero);
        EXPECT_EQ(l.cabeza, cabeza);
        // The hint is tested for one telling word, which leaves its wording free to change.
        EXPECT_NE(l.resto.find(e.en_la_pista), std::string::npos) << l.resto;
    }
}

// A hint names the calls of the family whose function the program called,
// and of no other family; a component's own function gets the general
// wording.
TEST(Informes, LaPistaNombraLasLlamadasDeLaFamiliaQueInforma) {
    static int siete = 7;
    static const wchar16_t alfa[] = {'a', 0};
    const struct {
        std::function<void()> llamada;
        // The first entry has a second use: its prefix decides below which family the hint may
        // name.
        std::vector<std::string> nombres;  // what the hint must hold
    } casos[] = {
        // A key inserted twice, in each sorted family.
        {[] {
             aulonord_t *s = aulonord_crea(0);
             aulonord_inserta_valor(s, 1);
             aulonord_inserta_valor(s, 1);
             aulonord_destruye(&s);
         },
         {"aulonord_existe_valor"}},
        {[] {
             acadorde_t *c = acadorde_crea(CIERTO);
             acadorde_inserta(c, "a");
             acadorde_inserta(c, "a");
             acadorde_destruye(&c);
         },
         {"acadorde_existe"}},
        {[] {
             acadordeu_t *c = acadordeu_crea(CIERTO);
             acadordeu_inserta(c, alfa);
             acadordeu_inserta(c, alfa);
             acadordeu_destruye(&c);
         },
         {"acadordeu_existe"}},
        {[] {
             apunorde_t *a = apunorde_nousar_crea(compara_enteros, nullptr, nullptr);
             apunorde_nousar_inserta_original(a, &siete, nullptr);
             apunorde_nousar_inserta_original(a, &siete, nullptr);
             apunorde_nousar_destruye(&a);
         },
         {"apunorde_nousar_existe_elemento"}},
        {[] {
             auloorid_t *a = auloorid_crea();
             auloorid_inserta(a, 3, 1);
             // The values differ, 1 and 2, but the id is the same, and the id alone makes it a
             // repeat.
             auloorid_inserta(a, 3, 2);
             auloorid_destruye(&a);
         },
         {"auloorid_existe_id"}},
        {[] {
             adouorid_t *a = adouorid_crea();
             adouorid_inserta(a, 3, 1);
             adouorid_inserta(a, 3, 2);
             adouorid_destruye(&a);
         },
         {"adouorid_existe_id"}},
        // An absent id.
        {[] {
             adouorid_t *a = adouorid_crea();
             adouorid_get_id(a, 9);
             adouorid_destruye(&a);
         },
         {"adouorid_existe_id"}},
        {[] {
             apunorid_t *a = apunorid_no_usar_crea(nullptr, libera);
             // The two names expected here are spelled differently after the prefix, but both
             // start with apunorid_, which is the part the family check compares.
             apunorid_no_usar_get_id(a, 9);
             apunorid_no_usar_destruye(&a);
         },
         {"apunorid_no_usar_numelems", "apunorid_nousar_existe_id"}},
        // A position past the end, and null handles.
        {[] {
             aulonord_t *s = aulonord_crea(0);
             aulonord_get_valor(s, 0);
             aulonord_destruye(&s);
         },
         {"aulonord_num_valores"}},
        {[] { acadordeu_numelems(nullptr); }, {"acadordeu_crea", "acadordeu_destruye"}},
        {[] { apunorde_nousar_numelems(nullptr); }, {"apunorde_nousar_crea", "apunorde_nousar_destruye"}},
        {[] { auloorid_numelems(nullptr); }, {"auloorid_crea", "auloorid_destruye"}},
        // A component's own function.
        {[] {
             arr_ulong_t *h = arr_CreaULong(0);
             // The first text expected here yields a prefix that matches no entry in familias, so
             // the hint may not name any of the seven families.
             arr_GetULong(h, 0);
             arr_DestruyeULong(&h);
         },
         {"check the family's count (_numelems) first", "the family's _existe_id"}},
        {[] {
             arr_ulong_t *h = nullptr;
             arr_DestruyeULong(&h);
         },
         {"arr_Destruye"}},
    };
    // The final underscore matters: without it "acadorde" would also be found inside
    // "acadordeu_existe".
    const char *familias[] = {"aulonord_", "acadorde_", "acadordeu_", "apunorde_", "apunorid_", "auloorid_",
                              "adouorid_"};
    for (const auto &c : casos) {
        const Linea l = linea_por_defecto(c.llamada);
        for (const std::string &nombre : c.nombres) EXPECT_NE(l.resto.find(nombre), std::string::npos) << l.resto;
        // Keeps the text through the first underscore: in "aulonord_existe_valor" it is at index
        // 8, so the first 9 characters give "aulonord_".
        const std::string propia = c.nombres[0].substr(0, c.nombres[0].find('_', 1) + 1);
        for (const char *otra : familias) {
            EXPECT_TRUE(propia == otra || l.resto.find(otra) == std::string::npos) << l.cabeza << l.resto;
        }
    }
}

TEST(Informes, ElMensajeDeLaBibliotecaSaleEnUtf8YLlegaIgualAlAnfitrion) {
    pon_variable("ENPRUEBA", "1");
    // A repeat met by a search: the report in test mode carries the
    // library's Windows-1252 message.
    const auto busca_repetido = [] {
        aulonord_t *s = aulonord_crea(0);
        aulonord_inserta_valor(s, 1);
        aulonord_inserta_valor(s, 1);
        // The second report, v[1] below, comes from this search; the first comes from the repeated
        // insertion.
        aulonord_existe_valor(s, 1);
        aulonord_destruye(&s);
    };
    const std::vector<Visto> v = vistos(busca_repetido);
    const std::string salida = salida_de_error(busca_repetido);
    // Removed before the assertions, since a failed ASSERT leaves the test at once and the
    // variable would stay set for the tests that follow.
    pon_variable("ENPRUEBA", nullptr);

    ASSERT_EQ(v.size(), 2u);
    ASSERT_TRUE(v[1].con_mensaje);
    // Byte BF is the inverted question mark in Windows-1252. The literal is split because E is a
    // hex digit and would otherwise be read as part of the escape. One byte plus five letters make
    // the 6 compared.
    EXPECT_EQ(v[1].mensaje.substr(0, 6), "\xBF" "Estas");  // unchanged for a host
    EXPECT_NE(salida.find("veldo: aulonord_existe_valor: failed check"), std::string::npos) << salida;
    EXPECT_NE(salida.find(": \xC2\xBF" "Estas insertando elementos repetidos"), std::string::npos) << salida;
    // The UTF-8 form C2 BF itself ends in BF, so the raw pattern is found one byte after it. Any
    // earlier match would mean that an unconverted byte was written.
    EXPECT_EQ(salida.find("\xBF" "Estas"), salida.find("\xC2\xBF" "Estas") + 1);
}

TEST(Informes, UnTextoDelAnfitrionEnUtf8PasaTalCual) {
    const std::string salida = salida_de_error([] {
        error_interno_msg("x == y", "cuentas (APP.EXE)", 7, "a\xC3\xB1o \xE2\x82\xAC", FALSO);
    });
    // No function name follows "veldo: ", as the host made the report, and the source text is
    // printed with its own parentheses.
    EXPECT_EQ(salida, "veldo: failed check \"x == y\" (cuentas (APP.EXE), line 7): a\xC3\xB1o \xE2\x82\xAC\n");
}

TEST(Informes, UnTextoDelAnfitrionEnWindows1252SeTranscribe) {
    const std::string salida =
        salida_de_error([] { error_interno_msg("x == y", "cuentas", 7, "a\xF1o \x80 \x81", FALSO); });
    // F1 followed by a letter is not valid UTF-8, so the text is read as Windows-1252: F1 becomes
    // C3 B1 and 80 becomes E2 82 AC. Byte 81 has no character there and becomes the replacement
    // character, EF BF BD.
    EXPECT_EQ(salida, "veldo: failed check \"x == y\" (cuentas, line 7): a\xC3\xB1o \xE2\x82\xAC \xEF\xBF\xBD\n");
}

// Another value leaves reports non-fatal and is told once, at its first
// report, on a line of its own, with what could move a terminal's cursor
// made harmless; each value anew (a count keeps the test's values new when
// it is repeated in one process).
TEST(Informes, OtroValorDeLaVariableNoEsFatalYSeAvisaUnaVez) {
    static int vez = 0;
    // The first run gives "abortar1", which begins with the accepted word aborta, so the test also
    // shows that a matching prefix is not enough.
    const std::string valor = "abortar" + std::to_string(++vez);
    const std::string aviso = "veldo: VELDO_INFORMES=\"" + valor +
                              "?[2J\" is not a value that veldo knows, so reports stay non-fatal: set it to "
                              "aborta (or abort) to make every report end the process\n";
    // ESC [2J is the sequence that clears a terminal. In the notice the ESC byte must appear as a
    // question mark, while the printable "[2J" stays.
    pon_variable("VELDO_INFORMES", (valor + "\x1b[2J").c_str());
    const std::string salida = salida_de_error([] {
        aulonord_num_valores(nullptr);
        aulonord_num_valores(nullptr);
    });
    pon_variable("VELDO_INFORMES", nullptr);
    // The start of the second line, where the notice must stand, right after the first report.
    const std::size_t primera = salida.find('\n') + 1;
    EXPECT_EQ(salida.rfind("veldo: aulonord_num_valores: failed check", 0), 0u) << salida;
    EXPECT_EQ(salida.substr(primera, aviso.size()), aviso) << salida;
    EXPECT_EQ(salida.find("VELDO_INFORMES", primera + aviso.size()), std::string::npos) << salida;
    // The second report must still come after the notice, which shows that the first one did not
    // end the process.
    EXPECT_NE(salida.find("veldo: aulonord_num_valores: failed check", primera + aviso.size()), std::string::npos)
        << salida;
}

// An abort: SIGABRT on POSIX; on Windows the C runtime's abort() ends the
// process with exit code 3.
#if defined(_WIN32)
#define TERMINA_CON_ABORT ::testing::ExitedWithCode(3)
#else
#define TERMINA_CON_ABORT ::testing::KilledBySignal(SIGABRT)
#endif

TEST(InformesFatales, ElManejadorQueAbortaEscribeElInformeYAborta) {
    // The block runs in a child process, so the handler installed there does not affect later
    // tests. If the report did not abort, exit(0) would end the child with a status that does not
    // match.
    EXPECT_EXIT(
        {
            voassert_instala_manejador(voassert_manejador_aborta, nullptr);
            aulonord_inserta_valor(nullptr, 1);
            std::exit(0);
        },
        TERMINA_CON_ABORT, "veldo: aulonord_inserta_valor: failed check .*aulonord, line .*hint: ");
}

TEST(InformesFatales, LaVariableHaceFatalElManejadorPorDefecto) {
    // Read at the report, not when the library was loaded; either word, in
    // any case.
    for (const char *valor : {"aborta", "ABORTA", "Abort", "abort"}) {
        // The variable is set in the child alone, so the parent has nothing to restore between
        // words. The pattern leaves the parentheses to .* because they are operators in a regular
        // expression.
        EXPECT_EXIT(
            {
                pon_variable("VELDO_INFORMES", valor);
                auloorid_get_pos(nullptr, 0);
                std::exit(0);
            },
            TERMINA_CON_ABORT, "veldo: auloorid_get_pos: failed check .*auloorid, line .*hint: ")
            << valor;
    }
}

}  // namespace
