// SPDX-License-Identifier: MIT
#include "voassert_pistas.h"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace voassert_pistas {
namespace {

// What several texts share.
constexpr const char *kHandleNulo =
    "the handle is NULL: pass the handle that {crea} (or another of the family's constructors) returned, and do "
    "not use it after {destruye}";
// Given for checks on a field inside the handle, such as "(array->arrids) != NULL", where the
// handle itself passed as non-null but what it points to did not hold up. The text carries no
// placeholder, so it comes out the same whichever family made the report.
constexpr const char *kHandleRoto =
    "the handle's contents are not those of a live container: it was destroyed already, overwritten, or is not "
    "a handle of this family";
// Shared by the checks of plain pointer arguments. "(encontrado) != NULL" has a text of its own
// instead, because there the caller has to pass the address of a flag.
constexpr const char *kArgumentoNulo = "a pointer argument is NULL: pass a valid one (an empty string for no text)";
// Also the hint for "(destino) != NULL", which voassert_toma_informes reports when it gets no
// function to hand the reports to.
constexpr const char *kCallbackNulo = "a callback argument is NULL: pass the function that the call needs";
// Shared by the checks on comparison results. "comp == comparac_PRIMERO_MENOR" is kept apart with
// its own hint, since there the likely cause is a key that is present already, not a faulty order.
constexpr const char *kDesorden =
    "the elements do not answer the comparison as an ascending sequence without repeats: a key was inserted "
    "twice, an element was changed in place, or the comparison is not a consistent order (it must return "
    "comparac_PRIMERO_MENOR, comparac_IGUALES or comparac_PRIMERO_MAYOR, the same for the same pair)";
// Stands for the version and count checks of a stream being read. "num_elems <= ARR_MAX_ELEMS"
// belongs here, while the similar "n <= ARR_MAX_ELEMS" has another hint: the exact spelling of the
// check decides between them.
constexpr const char *kFlujo =
    "the stream read does not hold what this container writes: it is damaged, of another kind or version, or "
    "read with callbacks that differ from those that wrote it; the container read holds what could be taken";
// The same check is listed once for each spelling of the handle (h, a, b, *h), because the lookup
// matches whole texts and knows nothing of variable names.
constexpr const char *kTipo =
    "the array handle is not of the kind that this function takes, or was destroyed: use the function of the "
    "array's own kind";
// Shared by the two checks on a block's header, its mark and its size. It names all the causes
// together, as either check may fail for more than one of them.
constexpr const char *kMemoria =
    "the block was not allocated by vornspy_nousar_malloc, was freed already, or is freed with another size "
    "than it was allocated with";

// For "(array->ids) != NULL" and "(array->valores) != NULL". The latter differs from
// "(aulonord->valores) != NULL", a broken handle, by the variable's name alone, so renaming a
// variable in a check can change or lose its hint.
constexpr const char *kArrayNulo =
    "a callback that gives an array (a stream's array reader, or a generating function) returned NULL: it must "
    "return a new array, empty if need be; an empty one stands in";

// One row of the lookup table. Both members point to string literals, which lets the whole table
// be constexpr and be checked while compiling.
struct Pista {
    // Must equal the reported text byte for byte, parentheses and spaces included. If a check is
    // reworded and its row is not, nothing fails: the report just comes out without a hint.
    const char *expresion;
    // May hold the placeholders that con_nombres replaces. The finished hint is appended to the
    // report line without conversion, unlike the expression and the message, so it has to be valid
    // UTF-8 as written here; plain ASCII is.
    const char *pista;
};

// What a hint names of the family whose exported function made the report,
// in place of {crea}, {destruye}, {numelems}, {existe} and {id_ausente}:
// its constructor, destructor, count, the lookup that tells whether a key
// (or id) is there, and what its positional reports may also mean.
struct Familia {
    // Includes the closing underscore, which is what keeps "acadorde_" from matching a function
    // that starts with "acadordeu_".
    std::string_view prefijo;
    // None may be null, since each is appended to a std::string as it is. id_ausente is not a name
    // but the tail of a sentence: it is either empty or starts with ". ", because its placeholder
    // directly follows a word in the text.
    const char *crea, *destruye, *numelems, *existe, *id_ausente;
};

// A prefix that begins another comes after it.
constexpr Familia kFamilias[] = {
    {"aulonord_", "aulonord_crea", "aulonord_destruye", "aulonord_num_valores", "aulonord_existe_valor", ""},
    {"acadordeu_", "acadordeu_crea", "acadordeu_destruye", "acadordeu_numelems", "acadordeu_existe", ""},
    {"acadorde_", "acadorde_crea", "acadorde_destruye", "acadorde_numelems", "acadorde_existe", ""},
    {"apunorde_", "apunorde_nousar_crea", "apunorde_nousar_destruye", "apunorde_nousar_numelems",
     "apunorde_nousar_existe_elemento", ""},
    {"apunorid_", "apunorid_no_usar_crea", "apunorid_no_usar_destruye", "apunorid_no_usar_numelems",
     "apunorid_nousar_existe_id",
     ". An id that is not in the array ends here too: ask with apunorid_nousar_existe_id first"},
    {"auloorid_", "auloorid_crea", "auloorid_destruye", "auloorid_numelems", "auloorid_existe_id", ""},
    {"adouorid_", "adouorid_crea", "adouorid_destruye", "adouorid_numelems", "adouorid_existe_id", ""},
};

// When the function is not one of a family's (a component's own, or none
// known).
constexpr Familia kCualquiera = {
    "", "the family's _crea", "the family's _destruye", "the family's count (_numelems)",
    "the family's _existe (or _existe_id)",
    ". An id that is not in an id-keyed array ends here too: ask with the family's _existe_id first"};

// Picks the first family whose prefix starts the function's name: "aulonord_inserta_valor" begins
// with the nine characters "aulonord_" and gets that row. The reference returned is to a constant
// table, so it stays valid after the call.
const Familia &familia_de(const char *funcion) {
    // The name is null whenever funcion_llamada could not tell the function, and a string_view
    // must not be built from a null pointer. A name shorter than the prefix is harmless: substr
    // stops at its end and the comparison fails.
    if (funcion != nullptr)
        for (const Familia &f : kFamilias)
            if (std::string_view(funcion).substr(0, f.prefijo.size()) == f.prefijo) return f;
    // The generic wording still makes a readable sentence, as in "check the family's count
    // (_numelems) first", so a hint is given even when the function is unknown.
    return kCualquiera;
}

// Fills in the placeholders in one pass from left to right. What is inserted is not scanned again,
// so a name could hold braces without being expanded. For the apunorid_ family, "check {numelems}
// first{id_ausente}" becomes "check apunorid_no_usar_numelems first. An id that is not in the
// array ends here too: ..."; for aulonord_ it is just "check aulonord_num_valores first".
std::string con_nombres(std::string_view texto, const Familia &f) {
    // Pairs each placeholder with this family's word. No placeholder is the beginning of another,
    // thanks to the closing brace, so their order here does not matter. A new one needs a row
    // here, a member in Familia and a value in every family, kCualquiera included.
    const struct {
        std::string_view marca;
        const char *nombre;
    } marcas[] = {{"{crea}", f.crea},
                  {"{destruye}", f.destruye},
                  {"{numelems}", f.numelems},
                  {"{existe}", f.existe},
                  {"{id_ausente}", f.id_ausente}};
    std::string r;
    // The step is left out of the loop header because it varies: a whole placeholder when one
    // starts at i, otherwise a single character.
    for (std::size_t i = 0; i < texto.size();) {
        bool cambiada = false;
        // Here i is below the text's size, so substr cannot throw. Near the end it gives a shorter
        // piece, which equals no placeholder.
        for (const auto &m : marcas)
            if (texto.substr(i, m.marca.size()) == m.marca) {
                r += m.nombre;
                // Skips the placeholder's own length, not that of the name put in: "{crea}" moves
                // i by 6 even though "acadorde_crea" adds 13 characters.
                i += m.marca.size();
                cambiada = true;
                // Goes back to the outer loop, which checks i against the size again before the
                // next placeholder is looked for; this also handles two placeholders in a row.
                break;
            }
        // A brace that starts no known placeholder is copied like any other character, so a
        // misspelt placeholder shows up literally in the report.
        if (!cambiada) r += texto[i++];
    }
    return r;
}

// Each report text once. The texts are those of the checks, as written.
constexpr Pista kPistas[] = {
    // Null handles, by the families' parameter names.
    {"(aulonord) != NULL", kHandleNulo},
    {"(acadorde) != NULL", kHandleNulo},
    {"(array) != NULL", kHandleNulo},
    {"(h) != NULL", kHandleNulo},
    {"(a) != NULL", kArgumentoNulo},
    {"(b) != NULL", kArgumentoNulo},
    {"(*aulonord) != NULL", "the variable given to {destruye} is NULL already: the set was destroyed before"},
    {"(*h) != NULL", "the variable given to the array's arr_Destruye is NULL already: the array was destroyed before"},
    {"(*puntero) != NULL", "the variable holds NULL: the block was freed or taken over already"},
    // A handle whose insides are gone.
    {"(aulonord->valores) != NULL", kHandleRoto},
    {"(acadorde->arrCadena) != NULL", kHandleRoto},
    {"(array->arrPuntero) != NULL", kHandleRoto},
    {"(array->arrids) != NULL", kHandleRoto},
    {"(array->func_compara) != NULL",
     "the sorted array has no comparison: create it with apunorde_nousar_crea and the items' comparison"},
    {"(structid) != NULL", kHandleRoto},
    {"(structid->puntero) != NULL",
     "an element is NULL: an element reader or the copy callback returned NULL, or NULL was appended"},
    {"h->tipo == tipo", kTipo},
    {"a->tipo == tipo", kTipo},
    {"b->tipo == tipo", kTipo},
    {"(*h)->tipo == tipo", kTipo},
    {"es_array(h)", kTipo},
    // Callbacks the container was created without.
    {"(array->fnc_destruye) != NULL",
     "the id-keyed array has no destroy callback: create it with apunorid_no_usar_crea and a destroy callback"},
    {"(array->fnc_copia) != NULL",
     "the id-keyed array has no copy callback, which copying needs: create it with one"},
    {"(array->func_copia) != NULL",
     "the sorted array has no copy callback, which copying needs: create it with one, or insert originals"},
    {"(array->func_libera) != NULL",
     "the array has no free callback, but a copy owns its items: create the array with a free callback"},
    {"arr_NumElemsPunteroST(array->arrPuntero, apunorde_item_t) == 0",
     "an array without a copy callback cannot copy its items: create it with a copy callback, or copy an empty "
     "one"},
    // Null arguments and callbacks.
    {"(cadena) != NULL", kArgumentoNulo},
    {"(prefijo) != NULL", kArgumentoNulo},
    {"(texto) != NULL", kArgumentoNulo},
    {"(nombre) != NULL", kArgumentoNulo},
    {"(formato) != NULL", kArgumentoNulo},
    {"(puntero) != NULL", kArgumentoNulo},
    {"(encontrado) != NULL", "the found flag's address is NULL: pass the address of a booleano_t"},
    {"(id) != NULL", kArgumentoNulo},
    {"(tipo_retorno) != NULL", kArgumentoNulo},
    {"(compara) != NULL", kCallbackNulo},
    {"(func_busca) != NULL", kCallbackNulo},
    {"(func_compara) != NULL", kCallbackNulo},
    {"(func_get) != NULL", kCallbackNulo},
    {"(func_num_elems) != NULL", kCallbackNulo},
    {"(fncptr_copia) != NULL", kCallbackNulo},
    {"(fncptr_destruye) != NULL", kCallbackNulo},
    {"(fncptr_iguales) != NULL", kCallbackNulo},
    {"(fncptr_ids) != NULL", kCallbackNulo},
    {"(fncptr_valores) != NULL", kCallbackNulo},
    {"(fncptr_graba) != NULL", kCallbackNulo},
    {"(fncptr_graba_uchar) != NULL", kCallbackNulo},
    {"(fncptr_graba_ulong) != NULL", kCallbackNulo},
    {"(fncptr_graba_arr_ulong) != NULL", kCallbackNulo},
    {"(fncptr_graba_arr_double) != NULL", kCallbackNulo},
    {"(fncptr_lee) != NULL", kCallbackNulo},
    {"(fncptr_lee_uchar) != NULL", kCallbackNulo},
    {"(fncptr_lee_ulong) != NULL", kCallbackNulo},
    {"(fncptr_lee_arr_ulong) != NULL", kCallbackNulo},
    {"(fncptr_lee_arr_double) != NULL", kCallbackNulo},
    {"(fncptr_ctxt_escr_string) != NULL", kCallbackNulo},
    {"(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL", kCallbackNulo},
    {"(linea) != NULL", kCallbackNulo},
    {"(sin_salto) != NULL", kCallbackNulo},
    // Keys and ids: present where they must be absent, and the other way.
    {"comp == comparac_PRIMERO_MENOR",
     "the key is in the container already, which holds each key once: ask with {existe} first and insert only "
     "what is absent"},
    {"comp_medio == comparac_PRIMERO_MENOR", kDesorden},
    {"comp1 == comparac_PRIMERO_MENOR", kDesorden},
    {"comp2 == comparac_PRIMERO_MAYOR", kDesorden},
    {"comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR", kDesorden},
    {"comp1 == comp2", kDesorden},
    {"comp == comparac_IGUALES", kDesorden},
    {"num_apariciones <= 1", "the value is in the array more than once, where the call expects it once"},
    {"arr_ExisteULong(array->arrids, id, NULL, NULL) == FALSO",
     "the id is in use already (the element given was freed): ask with apunorid_nousar_existe_id first, or "
     "append with apunorid_no_usar_append_original, which chooses a free id"},
    {"existe_valor == CIERTO",
     "the number is not in the set: ask with aulonord_existe_valor before removing it"},
    {"encontrado == CIERTO", "the id is not in the array: ask with {existe} first"},
    {"existe == CIERTO", "the id is not in the array: ask with apunorid_nousar_existe_id first"},
    {"copiar_todos_los_elementos == FALSO",
     "a string of the source is in the destination already, and this merge adds every one: merge with "
     "acadorde_concatena_no_existentes to skip those"},
    // Positions.
    {"pos < num_elems",
     "the position is at or past the element count: positions run from 0 to the count - 1; check {numelems} "
     "first{id_ausente}"},
    {"pos <= num_elems",
     "the insertion position is past the element count: positions run from 0 to the count that {numelems} "
     "gives (at the end)"},
    {"n <= num_elems", "the count to keep is larger than the element count: it can only shrink the array"},
    {"pos_drag < num_elems",
     "the position to drag is at or past the element count: positions run from 0 to the count - 1"},
    {"pos_drop <= num_elems",
     "the gap to drop onto is past the last one: gaps run from 0 (before the first) to the element count "
     "(after the last)"},
    {"pos_drop < pos_drag",
     "the element is dropped onto a gap next to itself, which leaves the order as it is: drop it onto another "
     "gap"},
    {"pos != ULONG_MAX", "no item matches the key: ask with apunorde_nousar_existe first"},
    {"n <= ARR_MAX_ELEMS", "the element count asked for is past the largest that an array holds"},
    {"num_elems < ARR_MAX_ELEMS", "the array holds the largest element count already"},
    // Pairs of containers that must agree.
    {"array1->func_compara == array2->func_compara",
     "the two arrays are sorted by different comparisons, so their items cannot be compared in order"},
    {"acadorde1->distinguir_may_y_min == acadorde2->distinguir_may_y_min",
     "one set tells case apart and the other does not: compare sets created with the same case flag"},
    {"destino->distinguir_may_y_min == origen->distinguir_may_y_min",
     "one set tells case apart and the other does not: merge sets created with the same case flag"},
    {"distinguir_may_y_min == CIERTO || distinguir_may_y_min == FALSO",
     "the case flag is neither CIERTO nor FALSO: pass exactly one of them"},
    // Streams.
    {"version == 0", kFlujo},
    {"version == 0 || version == 1", kFlujo},
    {"num_elems == num_ids", kFlujo},
    {"num_elems <= ARR_MAX_ELEMS", kFlujo},
    {"num_valores == num_ids", kFlujo},
    {"(array->ids) != NULL", kArrayNulo},
    {"(array->valores) != NULL", kArrayNulo},
    // Report scopes.
    {"ambito == ambito_mas_interno",
     "a report scope was closed while a scope opened after it on the same thread was still open: close them "
     "in the reverse order of their opening (destroy veldo::report_capture and veldo::throw_on_reports "
     "objects in that order); the scope was closed all the same"},
    {"ambito_abierto_en_este_hilo(ambito)",
     "the report scope is not open on this thread: it was closed already, or it was opened on another "
     "thread, where it must be used and closed"},
    {"(destino) != NULL", kCallbackNulo},
    // Memory given back wrongly.
    {"cabecera->marca == MARCA_VORNMEM", kMemoria},
    {"cabecera->tamanyo == tamanyo", kMemoria},
};

// Compares every pair of rows by content, through string_view because std::strcmp cannot be used
// in a constant expression. It runs while compiling, so the quadratic cost does not reach the
// program.
constexpr bool cada_texto_una_vez() {
    for (std::size_t i = 0; i < std::size(kPistas); ++i)
        for (std::size_t j = i + 1; j < std::size(kPistas); ++j)
            if (std::string_view(kPistas[i].expresion) == kPistas[j].expresion) return false;
    return true;
}
// Stops the build when a text is listed twice. Without it the second row would go unnoticed, since
// pista returns at the first match and its hint would never be given. It also means that rows can
// be reordered freely.
static_assert(cada_texto_una_vez(), "a report text has one hint");

}  // namespace

// Finds the hint by the check's text alone and uses the function only to choose the names in it,
// so one row such as "(array) != NULL" serves several families. An empty result means no hint, and
// voassert_informe::escribe then leaves out the "; hint: " part.
std::string pista(const char *expresion, const char *funcion) {
    // A report may come with a null expression, which escribe prints as empty text; strcmp must
    // not be given it.
    if (expresion == nullptr) return {};
    // A linear search is enough, as it runs once for each line written. For "comp ==
    // comparac_PRIMERO_MENOR" reported from an acadorde_ function, the hint tells the caller to
    // ask with acadorde_existe first.
    for (const Pista &p : kPistas)
        if (std::strcmp(p.expresion, expresion) == 0) return con_nombres(p.pista, familia_de(funcion));
    // Reached by texts that are not in the table, such as those of a host program's own checks.
    return {};
}

}  // namespace voassert_pistas
