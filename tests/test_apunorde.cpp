// SPDX-License-Identifier: MIT
// The sorted pointer array, through the exported interface. The items are
// the tests' own records, handled only through counting callbacks, so each
// test states how many items were copied, compared and freed; the records
// alive are tracked, so that a free of something not alive fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <vector>

#include "apunorde.h"
#include "reportes.h"

namespace {

// Reports are matched on this text exactly, module name included, so it tells which layer noticed
// a fault: the array itself, or the search code under it for kArrcomun.
const char *const kApunorde = "apunorde (VELDO.DLL)";
const char *const kArrcomun = "arrcomun (VELDO.DLL)";

// Only clave takes part in comparisons, so a copy is equal to its original although its serie
// differs.
struct Item {
    int clave;
    int serie;  // tells a copy from its original
};

struct Cuentas {
    int copias = 0;
    int comparaciones = 0;
    int liberaciones = 0;
    bool operator==(const Cuentas &o) const {
        return copias == o.copias && comparaciones == o.comparaciones && liberaciones == o.liberaciones;
    }
};

// gtest finds this by the argument's type when an EXPECT_EQ on counts fails; without it the
// failure would show raw bytes.
std::ostream &operator<<(std::ostream &os, const Cuentas &c) {
    return os << "{copias " << c.copias << ", comparaciones " << c.comparaciones << ", liberaciones "
              << c.liberaciones << "}";
}

// The counts and the set of live items are globals because the callbacks receive items only, with
// no context pointer to reach the fixture through.
Cuentas cuentas;
std::set<const Item *> vivos;
// Grows before each use, so born items start at 1; the stack samples in the tests carry serie 0.
int series = 0;

const Item *item(const void *p) { return static_cast<const Item *>(p); }

// Every item on the heap is born here, so vivos knows all that can be freed; muere is its
// counterpart.
Item *nace(int clave) {
    auto *nuevo = new Item{clave, ++series};
    vivos.insert(nuevo);
    return nuevo;
}

void muere(const Item *i) {
    // erase returns how many entries it removed: 0 means that the item was freed before or did not
    // come from nace.
    EXPECT_EQ(vivos.erase(i), 1u) << "freeing an item that is not alive";
    delete i;
}

// Compares instead of subtracting, so keys far apart cannot overflow.
int compara_enteros(int a, int b) { return a < b ? comparac_PRIMERO_MENOR : (a > b ? comparac_PRIMERO_MAYOR : 0); }

comparac_t compara(const void *a, const void *b) {
    ++cuentas.comparaciones;
    return compara_enteros(item(a)->clave, item(b)->clave);
}

// Another order, to tell two arrays' orders apart.
comparac_t compara_tambien(const void *a, const void *b) { return compara(a, b); }

// Goes through nace, so the copy is tracked as alive and gets a serie of its own.
void *copia(const void *a) {
    ++cuentas.copias;
    return nace(item(a)->clave);
}

// Receives the address of the pointer, not the item, and leaves that pointer null. Tests that free
// an item of their own call muere instead, which leaves liberaciones alone.
void libera(void **p) {
    ++cuentas.liberaciones;
    muere(static_cast<const Item *>(*p));
    *p = nullptr;
}

// Search comparisons: by the whole key, and by its tens (several items
// match one key).
comparac_t por_clave(const void *elemento, const void *clave) {
    // The element comes first and the key second, so PRIMERO_MENOR means that the element lies
    // before the key.
    ++cuentas.comparaciones;
    return compara_enteros(item(elemento)->clave, *static_cast<const int *>(clave));
}

// Works on an array sorted by clave because dividing by ten keeps that order: 10, 11, 12, 20, 21
// become 1, 1, 1, 2, 2, with equal ones side by side.
comparac_t por_decena(const void *elemento, const void *decena) {
    ++cuentas.comparaciones;
    return compara_enteros(item(elemento)->clave / 10, *static_cast<const int *>(decena));
}

Cuentas C(int copias, int comparaciones, int liberaciones) { return {copias, comparaciones, liberaciones}; }

class Apunorde : public ConReportes {
protected:
    // The base goes first, so that the report handler is in place before the test body runs. The
    // counts are global and would otherwise carry over from the test before.
    void SetUp() override {
        ConReportes::SetUp();
        entorno_modo_prueba(false);
        cuentas = {};
    }
    // The order matters. Arrays go first, so that what they free leaves vivos before the rest is
    // freed here; the base goes last, so that a report made while destroying is still captured and
    // fails the test as unclaimed.
    void TearDown() override {
        // The loop variable is a copy of the slot. Null slots belong to arrays that the test
        // destroyed itself, and destroying a null one would be reported.
        for (apunorde_t *a : arrays_)
            if (a != nullptr) apunorde_nousar_destruye(&a);
        // What is left alive is the test's own.
        for (const Item *i : std::vector<const Item *>(vivos.begin(), vivos.end())) muere(i);
        ConReportes::TearDown();
    }

    // A new array, destroyed at the end of the test unless the test does.
    apunorde_t *&crea(apunorde_fnc_libera func_libera = libera, apunorde_fnc_copia func_copia = copia,
                      apunorde_fnc_compara func_compara = compara) {
        arrays_.push_back(apunorde_nousar_crea(func_compara, func_copia, func_libera));
        // A reference to the slot, not the handle: a test that destroys its array through it
        // leaves the slot null, and TearDown skips it. A test that holds a plain copy must pass
        // the slot itself to destruye, or the array would be destroyed twice.
        return arrays_.back();
    }

    // Inserts new items with these keys, then forgets the counts.
    void llena(apunorde_t *a, std::initializer_list<int> claves) {
        // The items go in as originals, so the array owns them if it has a free callback, and no
        // copy is made. The comparisons spent on finding their places are what the reset below
        // forgets.
        for (int c : claves) apunorde_nousar_inserta_original(a, nace(c), nullptr);
        cuentas = {};
    }

    // Reads by position, which calls none of the counting callbacks, so a test may check its
    // counts after it.
    static std::vector<int> claves(const apunorde_t *a) {
        std::vector<int> v;
        for (ULong i = 0; i < apunorde_nousar_numelems(a); ++i) v.push_back(item(apunorde_nousar_get(a, i))->clave);
        return v;
    }

    std::deque<apunorde_t *> arrays_;  // references to its elements stay valid
};

TEST_F(Apunorde, VacioNoEncuentraNadaNiLlamaANada) {
    apunorde_t *a = crea();
    const int clave = 3;
    Item muestra{3, 0};
    // Starts at a value that no answer here gives, and is set again before each search, so that
    // the checks prove that a failed search writes VELDO_ULONG_MAX.
    ULong pos = 7;
    EXPECT_EQ(apunorde_nousar_numelems(a), 0u);
    EXPECT_EQ(apunorde_nousar_busca(a, &clave, por_clave), VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_existe(a, &clave, por_clave, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    pos = 7;
    EXPECT_EQ(apunorde_nousar_existe_alguno(a, &clave, por_clave, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    pos = 7;
    EXPECT_EQ(apunorde_nousar_existe_elemento(a, &muestra, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_existe(a, &clave, por_clave, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_existe_alguno(a, &clave, por_clave, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_existe_elemento(a, &muestra, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_dame_posicion_insercion(a, &muestra), 0u);
    EXPECT_EQ(cuentas, C(0, 0, 0));
}

// Each position is the one at the time of insertion: 5 goes to 0 in the empty array, 1 to 0 before
// it, 9 to 2 after {1, 5}, and 3 to 1 within {1, 5, 9}.
TEST_F(Apunorde, InsertaOriginalEnOrdenYDaLaPosicion) {
    apunorde_t *a = crea();
    std::vector<Item *> items;
    std::vector<ULong> posiciones;
    for (int c : {5, 1, 9, 3}) {
        items.push_back(nace(c));
        ULong pos = 77;
        apunorde_nousar_inserta_original(a, items.back(), &pos);
        posiciones.push_back(pos);
    }
    apunorde_nousar_inserta_original(a, items.emplace_back(nace(7)), nullptr);
    EXPECT_EQ(posiciones, (std::vector<ULong>{0, 0, 2, 1}));
    // 0 + 1 + 2 + 3 + 4 for the five insertion points.
    EXPECT_EQ(cuentas, C(0, 10, 0));
    EXPECT_EQ(claves(a), (std::vector<int>{1, 3, 5, 7, 9}));
    // The array holds the caller's pointers themselves.
    EXPECT_EQ(apunorde_nousar_get(a, 0), items[1]);
    // items keeps the order of birth: items[1] has key 1 and items[2] has key 9, the two ends of
    // the sorted array.
    EXPECT_EQ(apunorde_nousar_get(a, 4), items[2]);
}

TEST_F(Apunorde, InsertaCopiaGuardaLaCopiaYDejaElArgumento) {
    apunorde_t *a = crea();
    llena(a, {2, 8});
    Item *original = nace(5);
    const ULong pos = apunorde_nousar_inserta_copia(a, original);
    EXPECT_EQ(pos, 1u);
    const Item *guardado = item(apunorde_nousar_get(a, 1));
    EXPECT_NE(guardado, original);
    EXPECT_EQ(guardado->clave, 5);
    EXPECT_NE(guardado->serie, original->serie);
    // The copy, not the argument, was the key of the search: two ends only.
    EXPECT_EQ(cuentas, C(1, 2, 0));
    // The slot is passed because the local variable is a copy of the handle. Three items are
    // freed, 2, 8 and the copy of 5, while the original stays with the test.
    apunorde_nousar_destruye(&arrays_.back());
    EXPECT_EQ(cuentas.liberaciones, 3);
    EXPECT_EQ(vivos.count(original), 1u);
}

// Both operations that need the copy callback refuse and report its absence. That no comparison is
// counted shows that the insertion gives up before searching for a place.
TEST_F(Apunorde, SinCopiaNoSeInsertaNiSeCopiaUnaCopia) {
    apunorde_t *a = crea(libera, nullptr);
    llena(a, {4});
    Item muestra{3, 0};
    EXPECT_EQ(apunorde_nousar_inserta_copia(a, &muestra), VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_get_copia(a, 0), nullptr);
    const Reporte sin_copia = R("(array->func_copia) != NULL", kApunorde);
    espera({sin_copia, sin_copia});
    EXPECT_EQ(claves(a), (std::vector<int>{4}));
    EXPECT_EQ(cuentas, C(0, 0, 0));
}

TEST_F(Apunorde, GetCopiaEsDelLlamador) {
    apunorde_t *a = crea();
    llena(a, {4, 6});
    auto *copiado = static_cast<Item *>(apunorde_nousar_get_copia(a, 1));
    ASSERT_NE(copiado, nullptr);
    EXPECT_NE(copiado, apunorde_nousar_get(a, 1));
    EXPECT_EQ(copiado->clave, 6);
    EXPECT_EQ(cuentas, C(1, 0, 0));
    // The array does not know of this copy, so the caller frees it, and the array's own item 6
    // stays alive.
    muere(copiado);
    // Out of range: the array reports it and there is nothing to copy.
    EXPECT_EQ(apunorde_nousar_get_copia(a, 2), nullptr);
    // The one report comes from the layer that checks positions; the copy callback is not called
    // for the item that is not there, so copias stays at 1.
    espera({R("pos < num_elems", "vecbase (VORNTOOLS.DLL)")});
    EXPECT_EQ(cuentas.copias, 1);
}

// Who frees what, with and without a free callback.
TEST_F(Apunorde, QuienLiberaCadaItem) {
    struct Caso {
        const char *nombre;
        bool con_libera;
        // Takes the handle by reference, so that the destroy cases can leave the fixture's slot
        // null.
        void (*opera)(apunorde_t *&a);
        int liberados;
        ULong quedan;  // VELDO_ULONG_MAX: the array is gone
    };
    // borra, vacia and destruye free what they drop when there is a callback; quita frees nothing
    // even then, and hands the item back to whoever holds its pointer. Without a callback the
    // items outlive the array and TearDown frees them.
    const Caso casos[] = {
        {"borra con libera", true, [](apunorde_t *&a) { apunorde_nousar_borra(a, 1); }, 1, 2},
        {"borra sin libera", false, [](apunorde_t *&a) { apunorde_nousar_borra(a, 1); }, 0, 2},
        {"quita con libera", true, [](apunorde_t *&a) { apunorde_nousar_quita(a, 1); }, 0, 2},
        {"quita sin libera", false, [](apunorde_t *&a) { apunorde_nousar_quita(a, 1); }, 0, 2},
        {"vacia con libera", true, [](apunorde_t *&a) { apunorde_nousar_vacia(a); }, 3, 0},
        {"vacia sin libera", false, [](apunorde_t *&a) { apunorde_nousar_vacia(a); }, 0, 0},
        {"destruye con libera", true, [](apunorde_t *&a) { apunorde_nousar_destruye(&a); }, 3, VELDO_ULONG_MAX},
        {"destruye sin libera", false, [](apunorde_t *&a) { apunorde_nousar_destruye(&a); }, 0, VELDO_ULONG_MAX},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        apunorde_t *&a = crea(caso.con_libera ? libera : nullptr);
        llena(a, {1, 2, 3});
        const Item *segundo = item(apunorde_nousar_get(a, 1));
        caso.opera(a);
        EXPECT_EQ(cuentas, C(0, 0, caso.liberados));
        // Position 1 is among the freed items in each case that frees, whether one or three go, so
        // its fate follows from liberados. Only the address is looked up, since the item may be
        // gone.
        EXPECT_EQ(vivos.count(segundo), caso.liberados == 0 ? 1u : 0u);
        if (caso.quedan == VELDO_ULONG_MAX) {
            EXPECT_EQ(a, nullptr);
        } else {
            EXPECT_EQ(apunorde_nousar_numelems(a), caso.quedan);
            // Still usable.
            llena(a, {9});
            // 9 is greater than whatever remains, 1 and 3 at most, so it must come last.
            EXPECT_EQ(claves(a).back(), 9);
        }
    }
}

TEST_F(Apunorde, BuscaConOtraComparacionQueConcuerdaConElOrden) {
    apunorde_t *a = crea();
    llena(a, {10, 20, 30, 40, 50, 60, 70, 80});
    const int presente = 60;
    // Lies between 60 and 70, so the search must narrow down to a gap inside the array and cannot
    // stop at an end.
    const int ausente = 65;
    EXPECT_EQ(apunorde_nousar_busca(a, &presente, por_clave), 5u);
    EXPECT_EQ(apunorde_nousar_busca(a, &ausente, por_clave), VELDO_ULONG_MAX);
    ULong pos = 0;
    EXPECT_EQ(apunorde_nousar_existe(a, &presente, por_clave, &pos), CIERTO);
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(apunorde_nousar_existe(a, &ausente, por_clave, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_dame(a, &presente, por_clave), apunorde_nousar_get(a, 5));
    // Each search of 8 items: two ends and at most three halvings.
    EXPECT_LE(cuentas.comparaciones, 5 * 5);
    EXPECT_EQ(cuentas.copias + cuentas.liberaciones, 0);

    // dame promises an item, so an absent key is reported as well as answered with null; busca and
    // existe above answered the same key without a report.
    EXPECT_EQ(apunorde_nousar_dame(a, &ausente, por_clave), nullptr);
    espera({R("pos != ULONG_MAX", kApunorde)});
}

// A key may match a run of items. existe_alguno accepts that and gives the lowest, 3 for the tens
// digit 2 and 0 for 1; existe and busca expect a single match, so they give the same position but
// report the second one.
TEST_F(Apunorde, VariosQueCoincidenConLaClave) {
    apunorde_t *a = crea();
    llena(a, {10, 11, 12, 20, 21});
    const int uno = 1, dos = 2, tres = 3;
    ULong pos = 0;
    EXPECT_EQ(apunorde_nousar_existe_alguno(a, &dos, por_decena, &pos), CIERTO);
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(apunorde_nousar_existe_alguno(a, &uno, por_decena, &pos), CIERTO);
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(apunorde_nousar_existe_alguno(a, &tres, por_decena, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    // The single-match search finds the same lowest item and says that it
    // met two equal ones.
    EXPECT_EQ(apunorde_nousar_existe(a, &dos, por_decena, &pos), CIERTO);
    EXPECT_EQ(pos, 3u);
    // Exactly one report since the start of the test, so the three calls to existe_alguno made
    // none.
    espera({R("comp2 == comparac_PRIMERO_MAYOR", kArrcomun)});
    EXPECT_EQ(apunorde_nousar_busca(a, &dos, por_decena), 3u);
    espera({R("comp2 == comparac_PRIMERO_MAYOR", kArrcomun)});
    EXPECT_EQ(cuentas.copias + cuentas.liberaciones, 0);
}

TEST_F(Apunorde, ExisteElementoYPosicionDeInsercionUsanElOrden) {
    apunorde_t *a = crea();
    llena(a, {2, 4, 6});
    Item igual{4, 0}, entre{5, 0};
    ULong pos = 0;
    EXPECT_EQ(apunorde_nousar_existe_elemento(a, &igual, &pos), CIERTO);
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(apunorde_nousar_existe_elemento(a, &entre, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    // 5 would go between 4 and 6, at 2. The call only asks: the count below is still 3.
    EXPECT_EQ(apunorde_nousar_dame_posicion_insercion(a, &entre), 2u);
    EXPECT_EQ(apunorde_nousar_numelems(a), 3u);
    EXPECT_EQ(cuentas.copias + cuentas.liberaciones, 0);
}

TEST_F(Apunorde, InsertarUnIgualSeInformaYQuedaJuntoAEl) {
    apunorde_t *a = crea();
    llena(a, {3, 5, 9});
    Item *otro_cinco = nace(5);
    ULong pos = 0;
    apunorde_nousar_inserta_original(a, otro_cinco, &pos);
    // One insertion makes three reports, in this order, as the search meets the equal key at
    // successive checks. The item is still inserted, just after the 5 that was at 1.
    espera({R("comp_medio == comparac_PRIMERO_MENOR", kArrcomun), R("comp1 == comparac_PRIMERO_MENOR", kArrcomun),
            R("comp == comparac_PRIMERO_MENOR", kArrcomun)});
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(apunorde_nousar_get(a, 2), otro_cinco);
    EXPECT_EQ(claves(a), (std::vector<int>{3, 5, 5, 9}));
}

TEST_F(Apunorde, CopiaConCopiaEsIndependienteEIgual) {
    apunorde_t *&a = crea();
    llena(a, {1, 2, 3});
    // The copy is put in arrays_ by hand, since crea did not make it, so that TearDown destroys
    // it.
    apunorde_t *copia_de_a = arrays_.emplace_back(apunorde_nousar_copia(a));
    EXPECT_EQ(cuentas, C(3, 0, 0));
    EXPECT_EQ(apunorde_nousar_iguales(copia_de_a, a), CIERTO);
    // Copying took no comparisons, as the items are already in order; equality then takes one for
    // each of the three pairs.
    EXPECT_EQ(cuentas, C(3, 3, 0));
    EXPECT_NE(apunorde_nousar_get(copia_de_a, 0), apunorde_nousar_get(a, 0));
    apunorde_nousar_destruye(&a);
    // Only the source's three items are freed, so the copy still reads 1, 2, 3 from items of its
    // own.
    EXPECT_EQ(cuentas.liberaciones, 3);
    EXPECT_EQ(claves(copia_de_a), (std::vector<int>{1, 2, 3}));
}

TEST_F(Apunorde, CopiaSinCopiaSoloDeUnVacio) {
    apunorde_t *vacio = crea(libera, nullptr);
    apunorde_t *copia_vacia = arrays_.emplace_back(apunorde_nousar_copia(vacio));
    EXPECT_EQ(apunorde_nousar_numelems(copia_vacia), 0u);

    apunorde_t *lleno = crea(libera, nullptr);
    llena(lleno, {1, 2});
    apunorde_t *copia_de_lleno = arrays_.emplace_back(apunorde_nousar_copia(lleno));
    // A single report, from the full array: with nothing to copy, the missing callback does not
    // matter. The full one yields an empty array rather than null and keeps its own two items.
    espera({R("arr_NumElemsPunteroST(array->arrPuntero, apunorde_item_t) == 0", kApunorde)});
    EXPECT_EQ(apunorde_nousar_numelems(copia_de_lleno), 0u);
    EXPECT_EQ(apunorde_nousar_numelems(lleno), 2u);
    EXPECT_EQ(cuentas, C(0, 0, 0));
}

TEST_F(Apunorde, CopiaDeUnoQueNoLiberaSeInformaYSeHaceIgual) {
    apunorde_t *a = crea(nullptr);
    llena(a, {1, 2});
    apunorde_t *copia_de_a = arrays_.emplace_back(apunorde_nousar_copia(a));
    // The missing free callback is reported, but the copy is made all the same, with two new
    // items.
    espera({R("(array->func_libera) != NULL", kApunorde)});
    EXPECT_EQ(claves(copia_de_a), (std::vector<int>{1, 2}));
    EXPECT_EQ(cuentas, C(2, 0, 0));
    // Neither frees: the copies are the test's to free, at the end.
}

TEST_F(Apunorde, Iguales) {
    apunorde_t *a = crea();
    apunorde_t *b = crea();
    EXPECT_EQ(apunorde_nousar_iguales(a, b), CIERTO);
    llena(a, {1, 2});
    llena(b, {1});
    EXPECT_EQ(apunorde_nousar_iguales(a, b), FALSO);
    EXPECT_EQ(cuentas.comparaciones, 0);  // different counts: nothing compared
    llena(b, {3});
    EXPECT_EQ(apunorde_nousar_iguales(a, b), FALSO);
    EXPECT_EQ(cuentas.comparaciones, 2);  // the first pair equal, the second not

    // compara_tambien gives the same results as compara and counts through it, but has another
    // address, and the address is what tells the orders apart. The difference is reported and the
    // items are compared nonetheless.
    apunorde_t *otro_orden = crea(libera, copia, compara_tambien);
    llena(otro_orden, {1, 2});
    EXPECT_EQ(apunorde_nousar_iguales(a, otro_orden), CIERTO);
    espera({R("array1->func_compara == array2->func_compara", kApunorde)});
    EXPECT_EQ(cuentas.comparaciones, 2);  // with the first array's order
}

TEST_F(Apunorde, VaciarDejaElArrayUsable) {
    apunorde_t *a = crea();
    llena(a, {1, 2, 3});
    apunorde_nousar_vacia(a);
    EXPECT_EQ(apunorde_nousar_numelems(a), 0u);
    llena(a, {7, 5});
    EXPECT_EQ(claves(a), (std::vector<int>{5, 7}));
}

TEST_F(Apunorde, DestruirDejaLaVariableANulo) {
    apunorde_t *&a = crea();
    llena(a, {1});
    apunorde_nousar_destruye(&a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(cuentas, C(0, 0, 1));
    // The first call left the variable null, so this one is reported as a null array, with the
    // same text as a null address in the call further down.
    apunorde_nousar_destruye(&a);
    espera({R("(array) != NULL", kApunorde)});
    apunorde_nousar_destruye(nullptr);
    espera({R("(array) != NULL", kApunorde)});
}

TEST_F(Apunorde, CreaExYElArrayPrestado) {
    apunorde_t *a = arrays_.emplace_back(apunorde_nousar_crea_ex(compara, copia, libera, 100));
    llena(a, {3, 1});
    // The lent array is the one in use, not a copy: it holds the same pointers that get returns.
    const arr_puntero_t *prestado = apunorde_nousar_dame_array(a);
    ASSERT_NE(prestado, nullptr);
    EXPECT_EQ(arr_NumElemsPuntero(prestado), 2u);
    EXPECT_EQ(arr_GetPunteroConTipo(prestado, 0), apunorde_nousar_get(a, 0));
    // Null in, null out, and without a report: TearDown would fail on one left unclaimed.
    EXPECT_EQ(apunorde_nousar_dame_array(nullptr), nullptr);
    EXPECT_EQ(apunorde_debug_array(a), 2u);
}

TEST_F(Apunorde, SinOrdenSeInformaAlCrearYNadaLoUsa) {
    apunorde_t *&a = crea(libera, copia, nullptr);
    const Reporte sin_orden = R("(array->func_compara) != NULL", kApunorde);
    // The missing order is reported, yet an array is returned, which must be destroyed like the
    // others.
    espera({sin_orden});
    ASSERT_NE(a, nullptr);
    Item *i = nace(1);
    apunorde_nousar_inserta_original(a, i, nullptr);
    EXPECT_EQ(apunorde_nousar_numelems(a), 0u);
    // One report from the insertion and one from numelems. The item was not taken, so it remains
    // the test's, as the last check confirms.
    espera({sin_orden, sin_orden});
    apunorde_nousar_destruye(&a);
    espera({sin_orden});
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(vivos.count(i), 1u);
}

// Without the order, what needs no comparison reports the missing order and
// goes on with the items, put in through the lent array.
TEST_F(Apunorde, SinOrdenLoQueNoComparaSigue) {
    apunorde_t *&a = crea(libera, copia, nullptr);
    const Reporte sin_orden = R("(array->func_compara) != NULL", kApunorde);
    espera({sin_orden});
    arr_puntero_t *prestado = apunorde_nousar_dame_array(a);
    Item *i = nace(5);
    // Appending through the lent array goes round the ordered insertion, which refuses to work
    // without an order.
    arr_AppendPunteroConTipo(prestado, i);
    EXPECT_EQ(apunorde_nousar_numelems(a), 1u);
    EXPECT_EQ(apunorde_nousar_get(a, 0), i);
    auto *copiado = static_cast<Item *>(apunorde_nousar_get_copia(a, 0));
    ASSERT_NE(copiado, nullptr);
    EXPECT_EQ(copiado->clave, 5);
    muere(copiado);
    EXPECT_EQ(apunorde_debug_array(a), 1u);
    apunorde_nousar_quita(a, 0);
    EXPECT_EQ(arr_NumElemsPuntero(prestado), 0u);
    EXPECT_EQ(vivos.count(i), 1u);
    // quita left the item alive, so the same pointer can go in again, this time for borra to free.
    arr_AppendPunteroConTipo(prestado, i);
    apunorde_nousar_borra(a, 0);
    EXPECT_EQ(vivos.count(i), 0u);
    arr_AppendPunteroConTipo(prestado, nace(1));
    arr_AppendPunteroConTipo(prestado, nace(2));
    apunorde_nousar_vacia(a);
    EXPECT_EQ(arr_NumElemsPuntero(prestado), 0u);
    // One report each from numelems, get, get_copia, debug_array, quita, borra and vacia; lending
    // the array makes none.
    espera(std::vector<Reporte>(7, sin_orden));
    // The copy is that of get_copia, and the three frees are one by borra and two by vacia. The
    // copy freed with muere does not count.
    EXPECT_EQ(cuentas, C(1, 0, 3));
    EXPECT_TRUE(vivos.empty());
    apunorde_nousar_destruye(&a);
    espera({sin_orden});
}

// Equality runs with the first array's order whatever the second has; a
// first array without one can only tell counts apart.
TEST_F(Apunorde, IgualesConUnoSinOrden) {
    apunorde_t *a = crea();
    apunorde_t *&sin = crea(libera, copia, nullptr);
    const Reporte sin_orden = R("(array->func_compara) != NULL", kApunorde);
    // A null order also differs from compara, so this report accompanies the one for the missing
    // order in every comparison here.
    const Reporte otro_orden = R("array1->func_compara == array2->func_compara", kApunorde);
    const Reporte sin_orden1 = R("(array1->func_compara) != NULL", kApunorde);
    espera({sin_orden});
    EXPECT_EQ(apunorde_nousar_iguales(a, sin), CIERTO);
    espera({sin_orden, otro_orden});
    // Both are empty, so equal counts are enough to answer and no order is needed.
    EXPECT_EQ(apunorde_nousar_iguales(sin, a), CIERTO);
    espera({sin_orden, sin_orden1, otro_orden});
    llena(a, {3});
    arr_AppendPunteroConTipo(apunorde_nousar_dame_array(sin), nace(3));
    EXPECT_EQ(apunorde_nousar_iguales(a, sin), CIERTO);
    espera({sin_orden, otro_orden});
    EXPECT_EQ(cuentas.comparaciones, 1);
    // Now there is a pair to compare and the first array has no order to do it with, so the answer
    // is FALSO although the keys match; the count of comparisons stays at 1.
    EXPECT_EQ(apunorde_nousar_iguales(sin, a), FALSO);
    espera({sin_orden, sin_orden1, otro_orden});
    EXPECT_EQ(cuentas.comparaciones, 1);
    apunorde_nousar_destruye(&sin);
    espera({sin_orden});
}

// A null item stored by the caller is copied by the caller's callback,
// which decides what a copy of null is.
void *copia_tambien_nulo(const void *a) {
    ++cuentas.copias;
    // The plain copia would read through the null. The key -1 is used nowhere else in these tests,
    // so it proves that the callback was given the null.
    return nace(a != nullptr ? item(a)->clave : -1);
}

TEST_F(Apunorde, GetCopiaDeUnItemNulo) {
    apunorde_t *a = crea(libera, copia_tambien_nulo);
    // The array is empty, so the insertion compares nothing; compara would read the key of a null
    // item.
    apunorde_nousar_inserta_original(a, nullptr, nullptr);
    ASSERT_EQ(apunorde_nousar_numelems(a), 1u);
    auto *copiado = static_cast<Item *>(apunorde_nousar_get_copia(a, 0));
    ASSERT_NE(copiado, nullptr);
    EXPECT_EQ(copiado->clave, -1);
    EXPECT_EQ(cuentas, C(1, 0, 0));
    muere(copiado);
    // Taken out without freeing before TearDown destroys the array, because muere fails on
    // anything that is not in vivos, and a null is not.
    apunorde_nousar_quita(a, 0);
}

TEST_F(Apunorde, SinComparacionDeBusquedaSeInforma) {
    apunorde_t *a = crea();
    llena(a, {1});
    const int clave = 1;
    ULong pos = 0;
    EXPECT_EQ(apunorde_nousar_busca(a, &clave, nullptr), VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_existe(a, &clave, nullptr, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_existe_alguno(a, &clave, nullptr, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_dame(a, &clave, nullptr), nullptr);
    const Reporte sin_busca = R("(func_busca) != NULL", kArrcomun);
    // One report for each of the four calls, from the search code. dame adds none of its own about
    // the key not being found.
    espera({sin_busca, sin_busca, sin_busca, sin_busca});
}

// Every operation on a null array reports it, each from a line of its own,
// and does nothing.
TEST_F(Apunorde, ArrayNuloEnCadaOperacion) {
    apunorde_t *nulo = nullptr;
    const int clave = 1;
    Item muestra{1, 0};
    ULong pos = 5;
    apunorde_nousar_vacia(nulo);
    EXPECT_EQ(apunorde_nousar_numelems(nulo), 0u);
    EXPECT_EQ(apunorde_nousar_get(nulo, 0), nullptr);
    EXPECT_EQ(apunorde_nousar_get_copia(nulo, 0), nullptr);
    apunorde_nousar_borra(nulo, 0);
    apunorde_nousar_quita(nulo, 0);
    apunorde_nousar_inserta_original(nulo, &muestra, &pos);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_inserta_copia(nulo, &muestra), VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_dame_posicion_insercion(nulo, &muestra), 0u);
    EXPECT_EQ(apunorde_nousar_existe_elemento(nulo, &muestra, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_busca(nulo, &clave, por_clave), VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_existe(nulo, &clave, por_clave, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_existe_alguno(nulo, &clave, por_clave, nullptr), FALSO);
    EXPECT_EQ(apunorde_nousar_dame(nulo, &clave, por_clave), nullptr);
    EXPECT_EQ(apunorde_nousar_iguales(nulo, nulo), FALSO);
    EXPECT_EQ(apunorde_debug_array(nulo), VELDO_ULONG_MAX);
    EXPECT_EQ(apunorde_nousar_copia(nulo), nullptr);
    apunorde_nousar_destruye(&nulo);

    // Taken rather than claimed with espera, because equality between reports ignores the line,
    // which is what this test is about.
    const auto reportes = toma();
    std::set<ULong> lineas;
    for (const Reporte &r : reportes) {
        EXPECT_EQ(r, R("(array) != NULL", kApunorde));
        lineas.insert(r.linea);
    }
    // iguales checks both arrays, on two lines of its own.
    EXPECT_EQ(reportes.size(), 19u);
    // Eighteen calls make nineteen reports, as iguales makes two. If two checks shared a line, say
    // through a common helper, the set would be smaller than the list.
    EXPECT_EQ(lineas.size(), reportes.size());
    EXPECT_EQ(cuentas, C(0, 0, 0));
}

TEST_F(Apunorde, RegistroSinArraySeInforma) {
    // The record's layout: the three callbacks, then the pointer array.
    struct {
        apunorde_fnc_compara func_compara;
        apunorde_fnc_copia func_copia;
        apunorde_fnc_libera func_libera;
        void *arrPuntero;
    } roto{compara, nullptr, nullptr, nullptr};
    // This stack record poses as a handle and is kept out of arrays_, so TearDown does not try to
    // destroy it. Its order is set so that the pointer array is the only thing missing that these
    // calls report. Its fields must follow the real record's if that changes.
    auto *h = reinterpret_cast<apunorde_t *>(&roto);
    Item muestra{1, 0};
    EXPECT_EQ(apunorde_nousar_numelems(h), 0u);
    apunorde_nousar_inserta_original(h, &muestra, nullptr);
    const Reporte sin_array = R("(array->arrPuntero) != NULL", kApunorde);
    espera({sin_array, sin_array});
}

// Random operations against a sorted vector of keys, keys unique.
TEST_F(Apunorde, AleatorioFrenteAUnVectorOrdenado) {
    apunorde_t *&a = crea();
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 azar(7);
    std::vector<int> modelo;
    for (int paso = 0; paso < 4000; ++paso) {
        const int clave = static_cast<int>(azar() % 300);
        // The first key not less than clave serves both cases: its index is where a present key is
        // and where an absent one would go. With {10, 20}, 15 gives 1 and esta false; 20 gives 1
        // and esta true.
        const auto donde = std::lower_bound(modelo.begin(), modelo.end(), clave);
        const bool esta = donde != modelo.end() && *donde == clave;
        const auto posicion = static_cast<ULong>(donde - modelo.begin());
        switch (azar() % 4) {
        case 0:
            // Keys stay unique because inserting an equal one is reported, and a report left
            // unclaimed would fail the test.
            if (!esta) {
                Item muestra{clave, 0};
                ASSERT_EQ(apunorde_nousar_inserta_copia(a, &muestra), posicion);
                modelo.insert(donde, clave);
            }
            break;
        case 1:
            if (esta) {
                apunorde_nousar_borra(a, posicion);
                modelo.erase(donde);
            }
            break;
        default:
            // Reached for 2 and 3, so about half of the steps search, for keys both present and
            // absent.
            ASSERT_EQ(apunorde_nousar_busca(a, &clave, por_clave), esta ? posicion : VELDO_ULONG_MAX) << clave;
        }
        ASSERT_EQ(apunorde_nousar_numelems(a), modelo.size());
    }
    EXPECT_EQ(claves(a), modelo);
    // The samples inserted live on the stack, so vivos holds only the array's copies: destroying
    // it must free exactly as many as the model has keys, and leave none.
    const int vivos_antes = static_cast<int>(vivos.size());
    apunorde_nousar_destruye(&a);
    EXPECT_EQ(vivos_antes - static_cast<int>(vivos.size()), static_cast<int>(modelo.size()));
    EXPECT_TRUE(vivos.empty());
}

}  // namespace
