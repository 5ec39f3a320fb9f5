// SPDX-License-Identifier: MIT
// The id-keyed pointer array, through the exported interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "apunorid.h"
#include "apunorid_prueba.h"
#include "reportes.h"

namespace {

using prueba::toma_diario;
using Diario = std::vector<std::string>;
using Ids = std::vector<ULong>;

// Second argument of R in the expected reports: it says which of the three modules made the check.
// Checks on the container come from kApunorid, on a single record and its element from kStructid,
// on a position in the underlying vector from kVecbase.
const char *const kApunorid = "apunorid (VELDO.DLL)";
const char *const kStructid = "structid (VELDO.DLL)";
const char *const kVecbase = "vecbase (VORNTOOLS.DLL)";

// Fixture with one ready container, a_, and a list of further ones, otros_, all destroyed in
// TearDown. The callbacks in prueba write each call to a log that toma_diario returns and empties,
// so a test sees which elements were copied, compared or destroyed since it last took the log.
// Reports of failed checks are matched separately, through espera and toma.
class Apunorid : public ConReportes {
protected:
    void SetUp() override {
        ConReportes::SetUp();
        // Empties the log, so that entries left from earlier do not count in this test.
        toma_diario();
        a_ = apunorid_no_usar_crea(prueba::copia, prueba::destruye);
    }
    void TearDown() override {
        // The loop variable is a reference because destroying takes the address of the pointer and
        // sets it to null. Entries that a test has already destroyed are null and are skipped.
        for (apunorid_t *&c : otros_)
            if (c != nullptr) apunorid_no_usar_destruye(&c);
        // A test that destroys a_ itself leaves it null, and then there is nothing to do here.
        if (a_ != nullptr) apunorid_no_usar_destruye(&a_);
        toma_diario();
        ConReportes::TearDown();
    }

    // Appends elements with the values given, under generated ids.
    void llena(apunorid_t *c, std::initializer_list<int> valores) {
        // Ids are generated, so on an empty container the values get ids 1, 2, 3 and so on. Tests
        // that fill with 0, 1, 2... rely on this: the id of an element is then its value plus 1.
        for (int v : valores) apunorid_no_usar_append_original(c, prueba::nuevo(v), nullptr);
    }
    // For tests in which destruction itself makes reports: they call this first and then expect or
    // discard those reports. The slots become null, so TearDown passes over them.
    void destruye_otros() {
        for (apunorid_t *&c : otros_)
            if (c != nullptr) apunorid_no_usar_destruye(&c);
    }
    // Creates an empty container with the same callbacks as a_. The result is a copy of the
    // pointer; the slot in otros_ is the one TearDown destroys, so a test must not destroy the
    // container through the returned copy alone.
    apunorid_t *otro() { return otros_.emplace_back(apunorid_no_usar_crea(prueba::copia, prueba::destruye)); }

    // The ids and the element values in user order.
    static Ids ids(const apunorid_t *c) {
        // The count is asked again on each turn, so n elements cost 2n + 1 calls to the container.
        // On a broken container each of those calls can make a report, which the test must then
        // discard.
        Ids v;
        for (ULong i = 0; i < apunorid_no_usar_numelems(c); ++i) v.push_back(apunorid_no_usar_id(c, i));
        return v;
    }
    // Goes by position, unlike a lookup by id, so together with ids it shows the user order and
    // which element each id belongs to.
    static std::vector<int> valores(const apunorid_t *c) {
        std::vector<int> v;
        for (ULong i = 0; i < apunorid_no_usar_numelems(c); ++i) v.push_back(prueba::valor(apunorid_no_usar_get_pos(c, i)));
        return v;
    }

    // The main container of the test, owned by the fixture. A test may destroy or replace it, but
    // must leave here either null or a live container.
    apunorid_t *a_ = nullptr;
    // Owns each container put in it. Adding one may move the slots, so a reference to a slot does
    // not outlive the next emplace_back or push_back.
    std::vector<apunorid_t *> otros_;
};

// A generated id is the largest id present plus 1, or 1 in an empty container. With 1, 2, 3
// present, removing 3 makes the next id 3 again; removing 2 afterwards leaves 3 as the largest, so
// the next is 4.
TEST_F(Apunorid, IdsGenerados) {
    EXPECT_EQ(apunorid_no_usar_numelems(a_), 0u);
    ULong id = 0;
    apunorid_no_usar_append_original(a_, prueba::nuevo(10), &id);
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(apunorid_no_usar_posicion(a_, 1), 0u);
    llena(a_, {11, 12});
    EXPECT_EQ(ids(a_), (Ids{1, 2, 3}));
    // The largest id is generated again once it is gone; a lower one is not.
    apunorid_no_usar_borra_id(a_, 3);
    apunorid_no_usar_append_original(a_, prueba::nuevo(13), &id);
    EXPECT_EQ(id, 3u);
    apunorid_no_usar_borra_id(a_, 2);
    apunorid_no_usar_append_original(a_, prueba::nuevo(14), &id);
    EXPECT_EQ(id, 4u);
    // The user order is now 1, 3, 4: new elements go to the end, and removing 2 closed its gap, so
    // id 4 stands at position 2.
    EXPECT_EQ(apunorid_no_usar_posicion(a_, 4), 2u);
    EXPECT_EQ(valores(a_), (std::vector<int>{10, 13, 14}));
    EXPECT_EQ(toma_diario(), (Diario{"destruye 12", "destruye 11"}));
    // Emptying also forgets the largest id, so generation starts again at 1.
    apunorid_no_usar_vacia(a_);
    apunorid_no_usar_append_original(a_, prueba::nuevo(15), &id);
    EXPECT_EQ(id, 1u);
}

// Ids chosen by the caller and generated ids share one sequence: after the caller's 7, the next
// generated id is 8. Zero is accepted as a caller's id, although generation in an empty container
// starts at 1.
TEST_F(Apunorid, IdsDelLlamante) {
    llena(a_, {1, 2});
    apunorid_no_usar_append_generado(a_, prueba::nuevo(7), 7);
    apunorid_no_usar_append_original(a_, prueba::nuevo(8), nullptr);
    EXPECT_EQ(ids(a_), (Ids{1, 2, 7, 8}));
    apunorid_t *b = otro();
    apunorid_no_usar_append_generado(b, prueba::nuevo(0), 0);
    // A value the container would not give here, so the check below also shows that the output was
    // written.
    ULong id = 99;
    apunorid_no_usar_append_original(b, prueba::nuevo(1), &id);
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(ids(b), (Ids{0, 1}));
}

// When the largest possible id is taken, largest plus 1 does not exist, and the lowest free id
// from 0 up is used. With the maximum alone that is 0; after the caller adds 2, the next are 1 and
// then 3, which steps over the 2.
TEST_F(Apunorid, TrasElMayorIdPosibleElPrimerLibre) {
    apunorid_no_usar_append_generado(a_, prueba::nuevo(1), VELDO_ULONG_MAX);
    ULong id = 99;
    apunorid_no_usar_append_original(a_, prueba::nuevo(2), &id);
    EXPECT_EQ(id, 0u);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(3), 2);
    apunorid_no_usar_append_original(a_, prueba::nuevo(4), &id);
    EXPECT_EQ(id, 1u);
    apunorid_no_usar_append_original(a_, prueba::nuevo(5), &id);
    EXPECT_EQ(id, 3u);
    EXPECT_EQ(ids(a_), (Ids{VELDO_ULONG_MAX, 0, 2, 1, 3}));
}

// The drop value names a gap in the order as it was before the move: the element lands in front of
// the one that stood at that position, and a drop equal to the count puts it last. For {1, 4},
// element 1 leaves 0 1 2 3 4 and goes in before element 4, giving 0 2 3 1 4.
TEST_F(Apunorid, ArrastrarYSoltar) {
    struct Caso {
        ULong drag, drop;
        std::vector<int> resultado;
    };
    const std::vector<Caso> casos = {
        {1, 4, {0, 2, 3, 1, 4}}, {1, 5, {0, 2, 3, 4, 1}}, {3, 0, {3, 0, 1, 2, 4}},
        {4, 3, {0, 1, 2, 4, 3}}, {0, 5, {1, 2, 3, 4, 0}}, {4, 0, {4, 0, 1, 2, 3}},
    };
    for (const Caso &c : casos) {
        // A new container for each case, so that every move starts from the order 0 to 4.
        apunorid_t *b = otro();
        llena(b, {0, 1, 2, 3, 4});
        apunorid_no_usar_mueve_posicion(b, c.drag, c.drop);
        EXPECT_EQ(valores(b), c.resultado) << c.drag << " -> " << c.drop;
        // Ids stay with their elements.
        for (ULong p = 0; p < 5; ++p) EXPECT_EQ(apunorid_no_usar_id(b, p), static_cast<ULong>(c.resultado[p]) + 1);
    }
    // Moving neither copies nor destroys elements. The containers of the loop are still alive
    // here, so their own destruction is not in the log.
    EXPECT_EQ(toma_diario(), Diario{});
}

// A move to either gap beside the element, drop equal to drag or to drag + 1, would change nothing
// and is reported as an error instead of being accepted silently.
TEST_F(Apunorid, MovimientosRotosSeInformanYNoCambianNada) {
    llena(a_, {0, 1, 2, 3, 4});
    struct Caso {
        ULong drag, drop;
        std::vector<Reporte> reportes;
    };
    // In {4, 5} the drop is within range, since 5 is the count, but it is the gap just after the
    // last element itself. In the final case both range checks report, and the comparison of drop
    // with drag is then not made.
    const std::vector<Caso> casos = {
        {2, 2, {R("pos_drop < pos_drag", kApunorid)}},
        {2, 3, {R("pos_drop < pos_drag", kApunorid)}},
        {4, 5, {R("pos_drop < pos_drag", kApunorid)}},
        {5, 0, {R("pos_drag < num_elems", kApunorid)}},
        {0, 6, {R("pos_drop <= num_elems", kApunorid)}},
        {VELDO_ULONG_MAX, VELDO_ULONG_MAX, {R("pos_drag < num_elems", kApunorid), R("pos_drop <= num_elems", kApunorid)}},
    };
    // One container serves all the cases, because each rejected move must leave values and ids as
    // they were.
    for (const Caso &c : casos) {
        apunorid_no_usar_mueve_posicion(a_, c.drag, c.drop);
        espera(c.reportes);
        EXPECT_EQ(valores(a_), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(ids(a_), (Ids{1, 2, 3, 4, 5}));
    }
    // With no elements, drag 0 is already out of range while drop 0 equals the count and is valid,
    // so a single report is expected.
    apunorid_t *vacio = otro();
    apunorid_no_usar_mueve_posicion(vacio, 0, 0);
    espera({R("pos_drag < num_elems", kApunorid)});
}

// Checks that the two ways in, by position and by id, agree once the orders differ. The moves turn
// the ids 1 2 3 4 5 into 1 5 2 3 4 and then into 5 2 1 3 4.
TEST_F(Apunorid, PorPosicionYPorId) {
    llena(a_, {0, 1, 2, 3, 4});
    apunorid_no_usar_mueve_posicion(a_, 4, 1);
    apunorid_no_usar_mueve_posicion(a_, 0, 3);
    for (ULong p = 0; p < 5; ++p) {
        const ULong id = apunorid_no_usar_id(a_, p);
        // Compares the pointers, not the values: both lookups must lead to the same element, not
        // to two equal ones.
        EXPECT_EQ(apunorid_no_usar_get_pos(a_, p), apunorid_no_usar_get_id(a_, id));
        EXPECT_EQ(apunorid_no_usar_posicion(a_, id), p);
        ULong pos = 99;
        EXPECT_EQ(apunorid_nousar_existe_id(a_, id, &pos), CIERTO);
        EXPECT_EQ(pos, p);
    }
    ULong pos = 99;
    // For an absent id the position is not left alone but set to VELDO_ULONG_MAX, which the 99
    // given beforehand makes visible.
    EXPECT_EQ(apunorid_nousar_existe_id(a_, 6, &pos), FALSO);
    EXPECT_EQ(pos, VELDO_ULONG_MAX);
    // The position output may be null when just the existence matters.
    EXPECT_EQ(apunorid_nousar_existe_id(a_, 2, nullptr), CIERTO);

    // Removing by id closes the gap in the user order; ids stay.
    const Ids antes = ids(a_);
    // This is id 2, at position 1 after the moves, holding the value 1.
    const ULong quitado = antes[1];
    apunorid_no_usar_borra_id(a_, quitado);
    Ids despues = antes;
    despues.erase(despues.begin() + 1);
    EXPECT_EQ(ids(a_), despues);
    EXPECT_EQ(toma_diario(), Diario{"destruye " + std::to_string(quitado - 1)});
}

// The copy belongs to the caller, who has to free it, while the container keeps its own element.
// Without a copy callback the result is null and a report is made.
TEST_F(Apunorid, CopiaDelElementoPorId) {
    llena(a_, {5, 6});
    void *copia = apunorid_no_usar_get_copia_id(a_, 2);
    EXPECT_NE(copia, apunorid_no_usar_get_id(a_, 2));
    EXPECT_EQ(prueba::valor(copia), 6);
    prueba::destruye(&copia);
    // One copy and one destruction, both of the value 6: the container's own element was not
    // touched.
    EXPECT_EQ(toma_diario(), (Diario{"copia 6", "destruye 6"}));
    apunorid_t *sin_copia = otros_.emplace_back(apunorid_no_usar_crea(nullptr, prueba::destruye));
    llena(sin_copia, {1});
    EXPECT_EQ(apunorid_no_usar_get_copia_id(sin_copia, 1), nullptr);
    espera({R("(array->fnc_copia) != NULL", kApunorid)});
}

// Operations that need an element by its id report an absent one through the position check of the
// underlying vector, while asking for the position reports that the id does not exist. In each
// case the container keeps its contents.
TEST_F(Apunorid, IdAusenteOPosicionFueraNoTocanNada) {
    llena(a_, {0, 1, 2});
    const Reporte sin_posicion = R("pos < num_elems", kVecbase);
    apunorid_no_usar_borra_id(a_, 9);
    espera({sin_posicion});
    EXPECT_EQ(apunorid_no_usar_get_id(a_, 9), nullptr);
    espera({sin_posicion});
    EXPECT_EQ(apunorid_no_usar_get_copia_id(a_, 0), nullptr);
    espera({sin_posicion});
    // The same value that existe_id writes for an absent id.
    EXPECT_EQ(apunorid_no_usar_posicion(a_, 9), VELDO_ULONG_MAX);
    espera({R("existe == CIERTO", kApunorid)});
    EXPECT_EQ(apunorid_no_usar_get_pos(a_, 3), nullptr);
    espera({sin_posicion});
    // Zero is the result for a bad position, but it can also be a real id given by the caller, so
    // the result alone does not tell failure from success; the report does.
    EXPECT_EQ(apunorid_no_usar_id(a_, 3), 0u);
    espera({sin_posicion});
    EXPECT_EQ(ids(a_), (Ids{1, 2, 3}));
    EXPECT_EQ(valores(a_), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(toma_diario(), Diario{});
}

// An append is refused for two reasons: the id is already present, or the element is null. Neither
// may leave a half-made entry, an id without an element or the reverse.
TEST_F(Apunorid, AppendRechazadoDejaElContenedorComoEstaba) {
    llena(a_, {0, 1});
    // The element has passed to the container, which frees it.
    apunorid_no_usar_append_generado(a_, prueba::nuevo(7), 2);
    espera({R("arr_ExisteULong(array->arrids, id, NULL, NULL) == FALSO", kApunorid)});
    EXPECT_EQ(toma_diario(), Diario{"destruye 7"});
    // The id 5 is free here, so the null element is the one thing wrong, and the check on the
    // record reports it.
    apunorid_no_usar_append_generado(a_, nullptr, 5);
    espera({R("(structid->puntero) != NULL", kStructid)});
    ULong id = 99;
    apunorid_no_usar_append_original(a_, nullptr, &id);
    espera({R("(structid->puntero) != NULL", kStructid)});
    EXPECT_EQ(id, 3u);  // the id it would have had
    // Both faults at once: the duplicate id is reported first, then the null element. Nothing is
    // logged as destroyed, since there is no element to free.
    apunorid_no_usar_append_generado(a_, nullptr, 1);
    espera({R("arr_ExisteULong(array->arrids, id, NULL, NULL) == FALSO", kApunorid),
            R("(structid->puntero) != NULL", kStructid)});
    EXPECT_EQ(ids(a_), (Ids{1, 2}));
    EXPECT_EQ(valores(a_), (std::vector<int>{0, 1}));
    EXPECT_EQ(toma_diario(), Diario{});
}

// Two containers are equal when their ids, the user order and the elements under each id all
// agree. The log shows how far the comparison went before it had its answer.
TEST_F(Apunorid, Iguales) {
    apunorid_t *b = otro();
    // Empty containers are equal without the callback, which may be null.
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, nullptr), CIERTO);
    llena(a_, {0, 1, 2});
    llena(b, {0, 1, 2});
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, prueba::iguales), CIERTO);
    // One call for each pair, in id order.
    EXPECT_EQ(toma_diario(), (Diario{"iguales 0 0", "iguales 1 1", "iguales 2 2"}));
    apunorid_no_usar_mueve_posicion(b, 2, 0);
    // The elements and ids still match, but the user order is now 3 1 2 against 1 2 3. That is
    // decided before any element is compared, so the log stays empty.
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, prueba::iguales), FALSO);
    EXPECT_EQ(toma_diario(), Diario{});
    // The next steps restore the order 1 2 3 and replace the element of id 2: the move gives 1 2
    // 3, the removal 1 3, the append 1 3 2 and the last move 1 2 3 again, now with the value 9
    // under id 2.
    apunorid_no_usar_mueve_posicion(b, 0, 3);
    apunorid_no_usar_borra_id(b, 2);
    apunorid_no_usar_append_generado(b, prueba::nuevo(9), 2);
    apunorid_no_usar_mueve_posicion(b, 2, 1);
    EXPECT_EQ(ids(b), ids(a_));
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, prueba::iguales), FALSO);
    // The comparison stops at the first pair that differs, so the elements of id 3 are not
    // compared. The first entry comes from the removal above.
    EXPECT_EQ(toma_diario(), (Diario{"destruye 1", "iguales 0 0", "iguales 1 9"}));
    // With elements to compare, a missing callback is reported and the answer is that the
    // containers differ.
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, nullptr), FALSO);
    espera({R("(fncptr_iguales) != NULL", kStructid)});
    apunorid_no_usar_borra_id(b, 3);
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, prueba::iguales), FALSO);
    // The sizes differ now, so no comparison callback runs; the entry is from the removal.
    EXPECT_EQ(toma_diario(), Diario{"destruye 2"});
}

// A copy keeps both orders. The elements are added as 30, 10, 20 and the move makes the user order
// 20, 30, 10, while the copy callback still runs in id order: 10, 20, 30.
TEST_F(Apunorid, CopiaConSusOrdenes) {
    apunorid_no_usar_append_generado(a_, prueba::nuevo(30), 30);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(10), 10);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(20), 20);
    apunorid_no_usar_mueve_posicion(a_, 2, 0);
    apunorid_t *b = otros_.emplace_back(apunorid_no_usar_copia(a_));
    EXPECT_EQ(toma_diario(), (Diario{"copia 10", "copia 20", "copia 30"}));
    EXPECT_EQ(ids(b), (Ids{20, 30, 10}));
    EXPECT_NE(apunorid_no_usar_get_id(b, 10), apunorid_no_usar_get_id(a_, 10));
    EXPECT_EQ(apunorid_nousar_iguales(a_, b, prueba::iguales), CIERTO);
    toma_diario();
    // The copy has elements of its own.
    apunorid_no_usar_destruye(&a_);
    // The original is gone by now, so reading these values works only if the copy shares no
    // element with it.
    EXPECT_EQ(valores(b), (std::vector<int>{20, 30, 10}));
}

// Without a copy callback the copy is made all the same: empty, each
// element that cannot be copied left out with its id.
TEST_F(Apunorid, CopiaSinCallbackDeCopia) {
    // The empty container shows the container's own report by itself; the filled one adds a report
    // for each element that could not be copied.
    for (bool con_elementos : {false, true}) {
        apunorid_t *sin_copia = otros_.emplace_back(apunorid_no_usar_crea(nullptr, prueba::destruye));
        if (con_elementos) llena(sin_copia, {1, 2});
        apunorid_t *copia = otros_.emplace_back(apunorid_no_usar_copia(sin_copia));
        ASSERT_NE(copia, nullptr);
        std::vector<Reporte> esperados{R("(array->fnc_copia) != NULL", kApunorid)};
        // Two more reports, one for each element, made by the record and not by the container.
        if (con_elementos) esperados.insert(esperados.end(), 2, R("(fncptr_copia) != NULL", kStructid));
        espera(esperados);
        EXPECT_EQ(apunorid_no_usar_numelems(copia), 0u);
        EXPECT_EQ(apunorid_nousar_existe_id(copia, 1, nullptr), FALSO);
        EXPECT_EQ(toma_diario(), Diario{});
        // The copy must be usable afterwards. The generated id is 1, which shows that the ids of
        // the elements left out did not stay behind.
        apunorid_no_usar_append_original(copia, prueba::nuevo(5), nullptr);
        EXPECT_EQ(ids(copia), (Ids{1}));
    }
}

// Here the callback exists and is called, but gives null. Each failure is reported and its element
// left out, and the copying goes on to the next one, so three elements give three calls and three
// reports.
TEST_F(Apunorid, CopiaQueNoDaElementoLoDeja) {
    apunorid_t *nula = otros_.emplace_back(apunorid_no_usar_crea(prueba::copia_nula, prueba::destruye));
    llena(nula, {1, 2, 3});
    apunorid_no_usar_mueve_posicion(nula, 0, 3);
    apunorid_t *b = otros_.emplace_back(apunorid_no_usar_copia(nula));
    const Reporte sin_elemento = R("(structid->puntero) != NULL", kStructid);
    espera({sin_elemento, sin_elemento, sin_elemento});
    EXPECT_EQ(apunorid_no_usar_numelems(b), 0u);
    // The user order is 2 3 1 after the move; the calls follow the ids.
    EXPECT_EQ(toma_diario(), (Diario{"copia_nula 1", "copia_nula 2", "copia_nula 3"}));
}

// Elements are freed by ascending id, whatever the order in which they were added. A destroy
// callback that depends on order can count on that and not on the user order.
TEST_F(Apunorid, VaciarYDestruirLiberanEnOrdenDeId) {
    apunorid_no_usar_append_generado(a_, prueba::nuevo(3), 3);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(1), 1);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(2), 2);
    apunorid_no_usar_vacia(a_);
    EXPECT_EQ(toma_diario(), (Diario{"destruye 1", "destruye 2", "destruye 3"}));
    EXPECT_EQ(apunorid_no_usar_numelems(a_), 0u);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(9), 9);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(4), 4);
    apunorid_no_usar_destruye(&a_);
    // Destroying clears the caller's pointer, which is also what lets TearDown skip a_.
    EXPECT_EQ(a_, nullptr);
    EXPECT_EQ(toma_diario(), (Diario{"destruye 4", "destruye 9"}));
}

// Each operation must check for a null container itself, on a source line of its own, so that a
// report points to the operation called. A check shared in one helper would give the same line for
// several of them and make the set below smaller.
TEST_F(Apunorid, ManejadorNuloEnCadaOperacionYEnSuLinea) {
    apunorid_t *nulo = nullptr;
    prueba::FlujoMemoria f;
    // Passed both as element and as output. It is a local variable, so an operation that tried to
    // free it or write to it despite the null container would do damage; it must still be 5 at the
    // end.
    ULong id = 5;
    apunorid_no_usar_vacia(nulo);
    apunorid_no_usar_copia(nulo);
    apunorid_no_usar_numelems(nulo);
    apunorid_no_usar_append_original(nulo, &id, &id);
    apunorid_no_usar_append_generado(nulo, &id, 1);
    apunorid_no_usar_borra_id(nulo, 1);
    apunorid_no_usar_get_id(nulo, 1);
    apunorid_no_usar_get_copia_id(nulo, 1);
    apunorid_no_usar_get_pos(nulo, 0);
    apunorid_no_usar_id(nulo, 0);
    apunorid_no_usar_posicion(nulo, 1);
    apunorid_nousar_existe_id(nulo, 1, nullptr);
    apunorid_no_usar_mueve_posicion(nulo, 0, 1);
    apunorid_nousar_graba(nulo, &f, prueba::graba, prueba::graba_uchar, prueba::graba_ulong, prueba::graba_arr_ulong);
    // Two different cases: no pointer to the handle at all, and a handle that is null. Both give
    // the same report text, but from different lines.
    apunorid_no_usar_destruye(nullptr);
    apunorid_no_usar_destruye(&nulo);
    const auto reportes = toma();
    std::set<ULong> lineas;
    for (const Reporte &r : reportes) {
        EXPECT_EQ(r, R("(array) != NULL", kApunorid));
        lineas.insert(r.linea);
    }
    EXPECT_EQ(reportes.size(), 16u);
    EXPECT_EQ(lineas.size(), reportes.size());
    // Kept out of the count of lines above because it takes two containers, each of which can be
    // the null one.
    apunorid_nousar_iguales(nulo, a_, nullptr);
    apunorid_nousar_iguales(a_, nulo, nullptr);
    espera({R("(array) != NULL", kApunorid), R("(array) != NULL", kApunorid)});
    EXPECT_TRUE(f.bytes.empty());
    EXPECT_EQ(id, 5u);
}

// The checks on a container's fields do not stop at the first failure: every broken field gets its
// own report, in the order callback, elements, ids. The operation must then end without using the
// null arrays.
TEST_F(Apunorid, RegistroRotoSeInformaCampoACampo) {
    // The record's layout: the two callbacks, then the two arrays.
    struct Roto {
        apunorid_fnc_copia copia;
        apunorid_fnc_destruye destruye;
        void *arrPuntero;
        void *arrids;
    };
    Roto sin_destruye{prueba::copia, nullptr, nullptr, nullptr};
    Roto sin_registros{prueba::copia, prueba::destruye, nullptr, nullptr};
    const Reporte sin_fnc = R("(array->fnc_destruye) != NULL", kApunorid);
    const Reporte sin_arr = R("(array->arrPuntero) != NULL", kApunorid);
    const Reporte sin_ids = R("(array->arrids) != NULL", kApunorid);
    // The cast holds only while Roto has the same fields in the same order as the real record; a
    // change there must be repeated in Roto.
    apunorid_no_usar_numelems(reinterpret_cast<apunorid_t *>(&sin_destruye));
    espera({sin_fnc, sin_arr, sin_ids});
    apunorid_no_usar_get_id(reinterpret_cast<apunorid_t *>(&sin_registros), 1);
    espera({sin_arr, sin_ids});
}

// A container without a destroy callback is reported at creation and by
// every operation, which goes on; only the disposal of an element, which
// needs the callback, is skipped (and reported by the record). The
// elements stay the test's to free.
TEST_F(Apunorid, SinCallbackDeDestruccionSigue) {
    // The reference is to the slot in otros_, so destroying through b also clears what TearDown
    // looks at. Nothing may be added to otros_ while b is in use, as the slots could move.
    apunorid_t *&b = otros_.emplace_back(apunorid_no_usar_crea(prueba::copia, nullptr));
    const Reporte sin_fnc = R("(array->fnc_destruye) != NULL", kApunorid);
    const Reporte no_destruye = R("(fncptr_destruye) != NULL", kStructid);
    espera({sin_fnc});
    void *e1 = prueba::nuevo(10);
    void *e2 = prueba::nuevo(20);
    void *e3 = prueba::nuevo(30);
    ULong id = 0;
    apunorid_no_usar_append_original(b, e1, &id);
    EXPECT_EQ(id, 1u);
    apunorid_no_usar_append_generado(b, e2, 7);
    apunorid_no_usar_append_original(b, e3, nullptr);
    // One report for each of the three appends, which still take place.
    espera({sin_fnc, sin_fnc, sin_fnc});
    EXPECT_EQ(apunorid_no_usar_numelems(b), 3u);
    EXPECT_EQ(apunorid_no_usar_get_id(b, 7), e2);
    EXPECT_EQ(apunorid_no_usar_get_pos(b, 2), e3);
    // Largest id plus 1, after the caller's 7.
    EXPECT_EQ(apunorid_no_usar_id(b, 2), 8u);
    EXPECT_EQ(apunorid_no_usar_posicion(b, 8), 2u);
    ULong pos = 0;
    EXPECT_EQ(apunorid_nousar_existe_id(b, 7, &pos), CIERTO);
    EXPECT_EQ(pos, 1u);
    apunorid_no_usar_mueve_posicion(b, 0, 3);
    // One report for each of the seven operations since the last expectation, from the count to
    // the move.
    espera(std::vector<Reporte>(7, sin_fnc));
    EXPECT_EQ(ids(b), (Ids{7, 8, 1}));
    // Discards the reports that ids made while reading the container.
    toma();
    apunorid_no_usar_borra_id(b, 7);
    // The container reports its missing callback, then the record reports that it cannot dispose
    // of the element. The id goes away all the same.
    espera({sin_fnc, no_destruye});
    EXPECT_EQ(ids(b), (Ids{8, 1}));
    toma();
    prueba::FlujoMemoria f;
    prueba::graba_todo(b, f);
    espera({sin_fnc});
    // Records are written in id order, 1 and 8, and the list after them holds the user order, 8
    // and 1.
    EXPECT_EQ(toma_diario(), (Diario{"graba_uchar 1", "graba_ulong 2", "graba_uchar 0", "graba_ulong 1", "graba 10",
                                     "graba_uchar 0", "graba_ulong 8", "graba 30", "graba_arr_ulong [8,1]"}));
    apunorid_no_usar_vacia(b);
    espera({sin_fnc, no_destruye, no_destruye});
    EXPECT_EQ(apunorid_no_usar_numelems(b), 0u);
    espera({sin_fnc});
    // Emptying dropped e1 without freeing it, so the pointer is still valid and can be added
    // again.
    apunorid_no_usar_append_original(b, e1, &id);
    EXPECT_EQ(id, 1u);
    apunorid_no_usar_destruye(&b);
    // The append, the destruction, and the record that could not free its element.
    espera({sin_fnc, sin_fnc, no_destruye});
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(toma_diario(), Diario{});
    // None of the three was freed by the container, so the test does it, once each. Here e is a
    // copy, so e1, e2 and e3 themselves are not cleared.
    for (void *e : {e1, e2, e3}) prueba::destruye(&e);
}

// ---------------------------------------------------------------------------
// Persistence.

TEST_F(Apunorid, GrabaYLeeLlamadaALlamada) {
    // Fixes the sequence of calls, and so the format: the container version, the count, then for
    // each record its version, id and element in id order, and finally the ids in user order. The
    // reader must make the matching calls in the same order.
    apunorid_no_usar_append_generado(a_, prueba::nuevo(50), 5);
    apunorid_no_usar_append_generado(a_, prueba::nuevo(20), 2);
    prueba::FlujoMemoria f;
    prueba::graba_todo(a_, f);
    EXPECT_EQ(toma_diario(), (Diario{"graba_uchar 1", "graba_ulong 2", "graba_uchar 0", "graba_ulong 2", "graba 20",
                                     "graba_uchar 0", "graba_ulong 5", "graba 50", "graba_arr_ulong [5,2]"}));
    apunorid_t *b = otros_.emplace_back(prueba::lee_todo(f));
    EXPECT_EQ(toma_diario(), (Diario{"lee_uchar 1", "lee_ulong 2", "lee_uchar 0", "lee_ulong 2", "lee 20",
                                     "lee_uchar 0", "lee_ulong 5", "lee 50", "lee_arr_ulong [5,2]"}));
    // The reader took exactly what the writer produced, so whatever follows the container in a
    // stream can be read next.
    EXPECT_EQ(f.pos, f.bytes.size());
    EXPECT_EQ(ids(b), (Ids{5, 2}));
    EXPECT_EQ(valores(b), (std::vector<int>{50, 20}));
    // The user order is rebuilt over the same elements, not over second copies of them.
    EXPECT_EQ(apunorid_no_usar_get_id(b, 2), apunorid_no_usar_get_pos(b, 1));
}

// The element callback is needed only where there is an element, so null passes without a report.
// The empty id list is still written, and the reader expects it.
TEST_F(Apunorid, VacioSeGrabaSinElCallbackDeElemento) {
    prueba::FlujoMemoria f;
    apunorid_nousar_graba(a_, &f, nullptr, prueba::graba_uchar, prueba::graba_ulong, prueba::graba_arr_ulong);
    EXPECT_EQ(toma_diario(), (Diario{"graba_uchar 1", "graba_ulong 0", "graba_arr_ulong []"}));
    apunorid_t *b = otros_.emplace_back(prueba::lee_todo(f));
    EXPECT_EQ(toma_diario(), (Diario{"lee_uchar 1", "lee_ulong 0", "lee_arr_ulong []"}));
    EXPECT_EQ(apunorid_no_usar_numelems(b), 0u);
}

// Version 0 has no id list after the records, so the user order is that of the records, 1, 2, 3.
// The bytes are given by hand because the writer produces version 1.
TEST_F(Apunorid, Version0EscritaAMano) {
    const std::vector<uint8_t> bytes = {
        0,                          // container format version
        3, 0, 0, 0,                 // three records
        0, 1, 0, 0, 0, 10, 0, 0, 0, // version 0, id 1, element 10
        0, 2, 0, 0, 0, 20, 0, 0, 0, //
        0, 3, 0, 0, 0, 30, 0, 0, 0, //
    };
    prueba::FlujoMemoria f;
    f.bytes = bytes;
    // The id-list reader is not called, though it must be given.
    apunorid_t *b = otros_.emplace_back(prueba::lee_todo(f));
    EXPECT_EQ(toma_diario(), (Diario{"lee_uchar 0", "lee_ulong 3", "lee_uchar 0", "lee_ulong 1", "lee 10", "lee_uchar 0",
                                     "lee_ulong 2", "lee 20", "lee_uchar 0", "lee_ulong 3", "lee 30"}));
    EXPECT_EQ(f.pos, bytes.size());
    EXPECT_EQ(ids(b), (Ids{1, 2, 3}));
    EXPECT_EQ(valores(b), (std::vector<int>{10, 20, 30}));
    ULong id = 0;
    apunorid_no_usar_append_original(b, prueba::nuevo(40), &id);
    EXPECT_EQ(id, 4u);
    // Reads the same bytes again with a null id-list reader: its absence is reported although
    // version 0 would not call it.
    f.pos = 0;
    otros_.push_back(apunorid_nousar_lee(&f, prueba::lee, prueba::lee_uchar, prueba::lee_ulong, nullptr, prueba::copia,
                                         prueba::destruye));
    espera({R("(fncptr_lee_arr_ulong) != NULL", kApunorid)});
}

TEST_F(Apunorid, VersionesDesconocidas) {
    // Container version 2: reported, then read as version 1.
    prueba::FlujoMemoria f;
    // Version 2, one record with version 0, id 4 and element 40, then a list of one id, 4. Numbers
    // take four bytes, lowest first.
    f.bytes = {2, 1, 0, 0, 0, 0, 4, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0};
    apunorid_t *b = otros_.emplace_back(prueba::lee_todo(f));
    espera({R("version == 0 || version == 1", kApunorid)});
    EXPECT_EQ(toma_diario().back(), "lee_arr_ulong [4]");
    // An unknown version does not make the reader give up: the report is made and the contents
    // still arrive.
    EXPECT_EQ(valores(b), (std::vector<int>{40}));
    // Record version 3: reported by the record, its id and element read.
    f.bytes = {1, 1, 0, 0, 0, 3, 4, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0};
    f.pos = 0;
    b = otros_.emplace_back(prueba::lee_todo(f));
    espera({R("version == 0", kStructid)});
    EXPECT_EQ(ids(b), (Ids{4}));
    EXPECT_EQ(valores(b), (std::vector<int>{40}));
}

// A missing callback for the container's own fields is reported before anything is written. A
// missing element callback is found later, by the record, when other parts are already in the
// stream, which is why the stream is filled anew below.
TEST_F(Apunorid, CallbacksDeFlujoNulos) {
    prueba::FlujoMemoria f;
    llena(a_, {1});
    apunorid_nousar_graba(a_, &f, prueba::graba, nullptr, nullptr, nullptr);
    espera({R("(fncptr_graba_uchar) != NULL", kApunorid), R("(fncptr_graba_ulong) != NULL", kApunorid),
            R("(fncptr_graba_arr_ulong) != NULL", kApunorid)});
    EXPECT_TRUE(f.bytes.empty());
    apunorid_nousar_graba(a_, &f, nullptr, prueba::graba_uchar, prueba::graba_ulong, prueba::graba_arr_ulong);
    espera({R("(fncptr_graba) != NULL", kStructid)});
    toma_diario();

    f.bytes = {1, 1, 0, 0, 0, 0, 4, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0};
    otros_.push_back(apunorid_nousar_lee(&f, prueba::lee, nullptr, prueba::lee_ulong, nullptr, prueba::copia,
                                         prueba::destruye));
    // All missing readers are reported, not just the first, and the stream is left where it was.
    espera({R("(fncptr_lee_uchar) != NULL", kApunorid), R("(fncptr_lee_arr_ulong) != NULL", kApunorid)});
    EXPECT_EQ(apunorid_no_usar_numelems(otros_.back()), 0u);
    EXPECT_EQ(f.pos, 0u);
    otros_.push_back(apunorid_nousar_lee(&f, prueba::lee, prueba::lee_uchar, nullptr, prueba::lee_arr_ulong,
                                         prueba::copia, prueba::destruye));
    espera({R("(fncptr_lee_ulong) != NULL", kApunorid)});
    // Back to the start, so that the next attempt begins at the version byte.
    f.pos = 0;
    otros_.push_back(apunorid_nousar_lee(&f, nullptr, prueba::lee_uchar, prueba::lee_ulong, prueba::lee_arr_ulong,
                                         prueba::copia, prueba::destruye));
    espera({R("(fncptr_lee) != NULL", kStructid)});
    // The record could not be made, but the id list was read and names one id. The count returned
    // is that of the elements, 0, and the disagreement with the list is reported.
    EXPECT_EQ(apunorid_no_usar_numelems(otros_.back()), 0u);
    espera({R("num_elems == num_ids", kApunorid)});
    // Destruction counts too.
    destruye_otros();
    espera({R("num_elems == num_ids", kApunorid), R("num_elems == num_ids", kApunorid)});
}

// Writes and reads back through a real file, with the element callbacks
// that match, containers whose user order was shuffled by moves.
TEST_F(Apunorid, IdaYVueltaPorFichero) {
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        apunorid_t *c = otro();
        // The first round covers the empty container, which chance might not give.
        const int n = vuelta == 0 ? 0 : static_cast<int>(azar() % 60);
        for (int i = 0; i < n; ++i) {
            if (azar() % 3 == 0)
                apunorid_no_usar_append_original(c, prueba::nuevo(i), nullptr);
            else {
                // About one id in four lies near the top of the range and the rest below 5000, so
                // the ids use all the bytes of a number and generation starts from very different
                // largest ids.
                const ULong id = azar() % 4 == 0 ? VELDO_ULONG_MAX - azar() % 1000 : azar() % 5000;
                // A taken id would be refused with a report, so it is skipped. The container may
                // thus hold fewer than n elements, and the moves use its real count.
                if (apunorid_nousar_existe_id(c, id, nullptr) == FALSO) apunorid_no_usar_append_generado(c, prueba::nuevo(i), id);
            }
        }
        const ULong num = apunorid_no_usar_numelems(c);
        // With a single element the only gaps are the two beside it, and no move is valid.
        for (int m = 0; num > 1 && m < 30; ++m) {
            const ULong drag = azar() % num;
            ULong drop = azar() % (num + 1);
            // These two gaps would be rejected with a report, which this test does not expect.
            if (drop == drag || drop == drag + 1) continue;
            apunorid_no_usar_mueve_posicion(c, drag, drop);
        }
        std::FILE *fichero = std::tmpfile();
        ASSERT_NE(fichero, nullptr);
        prueba::FlujoFichero f(fichero);
        prueba::graba_todo(c, f);
        // Going from writing to reading on the same C stream needs a repositioning in between, and
        // reading has to begin at the first byte.
        std::rewind(fichero);
        apunorid_t *leido = otros_.emplace_back(prueba::lee_todo(f));
        // Nothing is left over: the reader consumed the file to its last byte.
        EXPECT_EQ(std::fgetc(fichero), EOF);
        std::fclose(fichero);
        // The comparison covers the user order too, so this also checks the result of the
        // shuffling moves.
        EXPECT_EQ(apunorid_nousar_iguales(c, leido, prueba::iguales), CIERTO) << vuelta;
        EXPECT_EQ(ids(leido), ids(c));
        toma_diario();
    }
}

// A reader that cannot make an element of the value 0.
void *lee_sin_cero(void *f) {
    void *e = prueba::lee(f);
    // Passes on a null from the ordinary reader, as at the end of a stream.
    if (e == nullptr || prueba::valor(e) != 0) return e;
    // Freed directly and not through the destroy callback, so no destruction appears in the log
    // and the expected calls stay the reader's own.
    delete static_cast<prueba::Elem *>(e);
    return nullptr;
}

// A stream of the given version: the count, the record blocks (id,
// element), the id list unless the version is 0, then a byte that follows
// the container.
prueba::FlujoMemoria flujo_con(uint8_t version, ULong cuenta, const std::vector<std::pair<ULong, ULong>> &registros,
                               const Ids &lista) {
    // The count is written as given and not taken from the records, so a test can announce a
    // number that does not match them.
    prueba::FlujoMemoria f;
    f.pon(version);
    prueba::pon_ulong(f, cuenta);
    for (const auto &[id, elemento] : registros) {
        f.pon(0);
        prueba::pon_ulong(f, id);
        prueba::pon_ulong(f, elemento);
    }
    // A list given for version 0 is ignored, which lets one call serve both versions.
    if (version != 0) {
        prueba::pon_ulong(f, static_cast<ULong>(lista.size()));
        for (ULong id : lista) prueba::pon_ulong(f, id);
    }
    // Tests check that reading stops just before this byte, that is, at the size minus 1.
    f.pon(0xAB);
    return f;
}

// Reads with the usual callbacks except that an element of value 0 comes back null, so a test can
// place a failure at any record it likes.
apunorid_t *lee_con_nulos(prueba::FlujoMemoria &f) {
    return apunorid_nousar_lee(&f, lee_sin_cero, prueba::lee_uchar, prueba::lee_ulong, prueba::lee_arr_ulong,
                               prueba::copia, prueba::destruye);
}

// A null element in the middle of a stream is reported and dropped with its
// id; the reader makes every call of the writer and leaves the stream just
// after the container.
TEST_F(Apunorid, ElementoNuloEnMedioDelFlujo) {
    // The calls for the records are the same in both versions. The null element in the middle
    // still takes its three calls, which keeps the reader in step with the stream.
    const Diario bloques{"lee_uchar 0", "lee_ulong 1", "lee 10", "lee_uchar 0", "lee_ulong 2", "lee 0",
                         "lee_uchar 0", "lee_ulong 3", "lee 30"};
    for (uint8_t version : {1, 0}) {
        prueba::FlujoMemoria f = flujo_con(version, 3, {{1, 10}, {2, 0}, {3, 30}}, {3, 2, 1});
        apunorid_t *b = otros_.emplace_back(lee_con_nulos(f));
        espera({R("(structid->puntero) != NULL", kStructid)});
        Diario llamadas{"lee_uchar " + std::to_string(version), "lee_ulong 3"};
        llamadas.insert(llamadas.end(), bloques.begin(), bloques.end());
        if (version != 0) llamadas.push_back("lee_arr_ulong [3,2,1]");
        // The version is turned into an int for the message, since a uint8_t would be printed as a
        // character.
        EXPECT_EQ(toma_diario(), llamadas) << int{version};
        EXPECT_EQ(f.pos, f.bytes.size() - 1) << int{version};
        // Id 2 is missing from both. Version 1 follows the list 3 2 1 without it, and version 0
        // the order of the records.
        EXPECT_EQ(ids(b), version != 0 ? (Ids{3, 1}) : (Ids{1, 3}));
        EXPECT_EQ(valores(b), version != 0 ? (std::vector<int>{30, 10}) : (std::vector<int>{10, 30}));
        EXPECT_EQ(apunorid_no_usar_get_id(b, 2), nullptr);
        espera({R("pos < num_elems", kVecbase)});
    }
}

// Sixteen null elements in a row mean that the stream has ended: reading
// stops there, whatever the count announced; fifteen do not.
TEST_F(Apunorid, DieciseisNulosSeguidosTerminanElFlujo) {
    const Reporte nulo = R("(structid->puntero) != NULL", kStructid);
    for (ULong nulos : {15u, 16u}) {
        std::vector<std::pair<ULong, ULong>> registros;
        Ids lista;
        for (ULong i = 1; i <= nulos; ++i) registros.push_back({i, 0});
        // A good element behind the nulls: whether it is read tells if the reader went on or
        // stopped.
        registros.push_back({nulos + 1, 7});
        lista.push_back(nulos + 1);
        prueba::FlujoMemoria f = flujo_con(1, nulos + 1, registros, lista);
        apunorid_t *b = otros_.emplace_back(lee_con_nulos(f));
        espera(std::vector<Reporte>(nulos, nulo));
        const Diario llamadas = toma_diario();
        // The version, the count, three calls a block, the id list.
        const bool sigue = nulos < 16;
        // This gives 51 in both cases: 15 nulls and the good record, or 16 nulls and a stop. The
        // number alone does not tell them apart, so the next check looks for the good element.
        EXPECT_EQ(llamadas.size(), 2 + 3 * (nulos + (sigue ? 1 : 0)) + 1) << nulos;
        EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "lee 7"), sigue ? 1 : 0) << nulos;
        EXPECT_EQ(apunorid_nousar_existe_id(b, nulos + 1, nullptr) != FALSO, sigue) << nulos;
        // After an early stop the ids and the elements need not agree, so any reports from the
        // lookup are discarded.
        toma();
    }
    // A count far beyond a stream that has ended reads sixteen blocks; one
    // past the largest that a container holds is reported first.
    for (ULong cuenta : {0xFFFFFFFEu, VELDO_ULONG_MAX}) {
        prueba::FlujoMemoria f;
        f.pon(1);
        prueba::pon_ulong(f, cuenta);
        apunorid_t *b = otros_.emplace_back(prueba::lee_todo(f));
        std::vector<Reporte> esperados(16, nulo);
        // Expected in front of the others, so the count is checked before the first record is
        // read.
        if (cuenta == VELDO_ULONG_MAX) esperados.insert(esperados.begin(), R("num_elems <= ARR_MAX_ELEMS", kApunorid));
        espera(esperados);
        // The version and the count, three calls for each of sixteen blocks, and the id list. The
        // huge count does not decide how long the reading takes.
        EXPECT_EQ(toma_diario().size(), 2u + 3 * 16 + 1);
        EXPECT_EQ(apunorid_no_usar_numelems(b), 0u);
    }
    // After the early stop the id list was read from what followed.
    destruye_otros();
    toma();
}

// Streams that the writer never makes: the container that comes back is
// safe under every operation, which reports what it meets.
TEST_F(Apunorid, FlujosIncoherentes) {
    const std::vector<std::vector<uint8_t>> flujos = {
        // ids out of order, list in order
        {1, 2, 0, 0, 0, 0, 5, 0, 0, 0, 50, 0, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0},
        // a repeated id, listed twice
        {1, 2, 0, 0, 0, 0, 3, 0, 0, 0, 30, 0, 0, 0, 0, 3, 0, 0, 0, 31, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0},
        // a list naming an id that no record has, and a longer one
        {1, 1, 0, 0, 0, 0, 3, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0},
        // a shorter list
        {1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},
        // a count far beyond what the stream holds
        {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0, 0, 10, 0, 0},
        // a version 0 stream whose ids are not 1 to n
        {0, 2, 0, 0, 0, 0, 7, 0, 0, 0, 70, 0, 0, 0, 0, 9, 0, 0, 0, 90, 0, 0, 0},
    };
    // There are few exact expectations here: the point is that every operation returns. What each
    // one reports depends on the stream and is thrown away at the end of the round.
    for (const auto &bytes : flujos) {
        prueba::FlujoMemoria f;
        f.bytes = bytes;
        apunorid_t *c = otros_.emplace_back(prueba::lee_todo(f));
        // Ids 0 to 11 cover those in the streams, such as 1, 2, 3, 5, 7 and 9, as well as absent
        // ones. The small moduli mix valid and invalid positions, while removals and appends
        // change the contents between lookups.
        for (ULong k = 0; k < 12; ++k) {
            apunorid_no_usar_get_id(c, k);
            apunorid_no_usar_get_pos(c, k % 4);
            apunorid_no_usar_posicion(c, k);
            apunorid_no_usar_mueve_posicion(c, k % 3, (k * 7) % 4);
            if (k % 4 == 0) apunorid_no_usar_borra_id(c, k);
            if (k % 5 == 0) apunorid_no_usar_append_original(c, prueba::nuevo(100 + static_cast<int>(k)), nullptr);
            if (k % 3 == 0) apunorid_no_usar_append_generado(c, prueba::nuevo(200 + static_cast<int>(k)), k);
        }
        // Copying, comparing and writing must also cope with whatever state the loop left, and so
        // must reading back what was written from it.
        apunorid_t *copia = otros_.emplace_back(apunorid_no_usar_copia(c));
        apunorid_nousar_iguales(c, copia, prueba::iguales);
        prueba::FlujoMemoria g;
        prueba::graba_todo(c, g);
        otros_.push_back(prueba::lee_todo(g));
        // Emptying leaves a count of 0 even when the elements and the ids did not agree before.
        apunorid_no_usar_vacia(copia);
        EXPECT_EQ(apunorid_no_usar_numelems(copia), 0u);
        toma();
        toma_diario();
    }
    // The count mismatch is what the first counting operation reports.
    prueba::FlujoMemoria f;
    // The stream with two records and a list of one id.
    f.bytes = flujos[3];
    apunorid_t *c = otros_.emplace_back(prueba::lee_todo(f));
    // The count comes from the elements, not from the list.
    EXPECT_EQ(apunorid_no_usar_numelems(c), 2u);
    espera({R("num_elems == num_ids", kApunorid)});
    // Destroyed here and not in TearDown, so that the reports this makes can be discarded as well.
    destruye_otros();
    toma();
}

// ---------------------------------------------------------------------------
// Against a model: a map for the id order and a vector for the user order.

TEST_F(Apunorid, AleatorioFrenteAModelo) {
    // Each step does one random operation on the container and on the model, and compares results,
    // reports and log. The seed is fixed, so a failing step can be reached again.
    std::mt19937 azar(2026);
    std::map<ULong, int> por_id;
    std::vector<ULong> orden;
    // Each element gets a value of its own, so an entry such as "destruye 12" identifies exactly
    // one element.
    int siguiente_valor = 0;
    // Full comparison of the container with the model, through both orders. It leaves the log
    // empty, because the step loop treats leftover entries as an error.
    const auto comprueba = [&] {
        ASSERT_EQ(apunorid_no_usar_numelems(a_), orden.size());
        ASSERT_EQ(ids(a_), orden);
        for (const auto &[id, v] : por_id) {
            ASSERT_EQ(prueba::valor(apunorid_no_usar_get_id(a_, id)), v);
            void *copia = apunorid_no_usar_get_copia_id(a_, id);
            ASSERT_EQ(prueba::valor(copia), v);
            prueba::destruye(&copia);
        }
        toma_diario();
        // An absent id finds nothing, and says so.
        for (ULong id = 0; id < 82; ++id) {
            // Ids in the steps are drawn from 0 to 79, so the range up to 81 also tries two that
            // are never drawn, though generated ids can reach them.
            if (por_id.count(id) != 0) continue;
            ASSERT_EQ(apunorid_no_usar_get_id(a_, id), nullptr);
            espera({R("pos < num_elems", kVecbase)});
        }
    };
    // The container goes on as another one with the same contents: its
    // copy, or what it reads back from its stream; then every operation
    // must find the new container's parts in step.
    const auto sustituye = [&](apunorid_t *nuevo) {
        // The replacement has to be complete before this call, as it is made from the old
        // container. Afterwards a_ owns it, and the fixture destroys it at the end.
        apunorid_no_usar_destruye(&a_);
        a_ = nuevo;
        toma_diario();
    };
    for (int paso = 0; paso < 6000; ++paso) {
        const ULong n = static_cast<ULong>(orden.size());
        // A small range, so that duplicates, hits and absent ids all come up often.
        const ULong id = azar() % 80;
        switch (azar() % 9) {
        case 0:
        case 1: {
            const int v = siguiente_valor++;
            ULong nuevo = 0;
            apunorid_no_usar_append_original(a_, prueba::nuevo(v), &nuevo);
            // Ids stay far below the maximum in this test, so the rule of the lowest free id does
            // not come into play.
            ASSERT_EQ(nuevo, por_id.empty() ? 1u : por_id.rbegin()->first + 1);
            por_id[nuevo] = v;
            orden.push_back(nuevo);
            break;
        }
        case 2: {
            const int v = siguiente_valor++;
            apunorid_no_usar_append_generado(a_, prueba::nuevo(v), id);
            if (por_id.count(id) != 0) {
                espera({R("arr_ExisteULong(array->arrids, id, NULL, NULL) == FALSO", kApunorid)});
                // The refused element was already handed over, so the container must have freed
                // it; the model stays as it was.
                ASSERT_EQ(toma_diario(), Diario{"destruye " + std::to_string(v)});
            } else {
                por_id[id] = v;
                orden.push_back(id);
            }
            break;
        }
        case 3:
            apunorid_no_usar_borra_id(a_, id);
            if (por_id.count(id) == 0) {
                espera({R("pos < num_elems", kVecbase)});
            } else {
                // The value is read from the model before the entry is erased, since afterwards
                // indexing would create a new one with 0.
                ASSERT_EQ(toma_diario(), Diario{"destruye " + std::to_string(por_id[id])});
                por_id.erase(id);
                orden.erase(std::find(orden.begin(), orden.end(), id));
            }
            break;
        case 4:
        case 5: {
            // Drawing up to n + 1 gives positions just past the end as well as valid ones; for the
            // drop, n is still valid.
            const ULong drag = azar() % (n + 2);
            const ULong drop = azar() % (n + 2);
            apunorid_no_usar_mueve_posicion(a_, drag, drop);
            std::vector<Reporte> esperados;
            if (drag >= n) esperados.push_back(R("pos_drag < num_elems", kApunorid));
            if (drop > n) esperados.push_back(R("pos_drop <= num_elems", kApunorid));
            // This check comes into play only when both positions are in range, as in the
            // container.
            if (esperados.empty() && (drop == drag || drop == drag + 1))
                esperados.push_back(R("pos_drop < pos_drag", kApunorid));
            espera(esperados);
            if (esperados.empty()) {
                const ULong movido = orden[drag];
                orden.erase(orden.begin() + drag);
                // Erasing shifts the later positions down by one. With drag 1 and drop 4 the
                // element goes in at 3, and with drag 3 and drop 0 at 0.
                orden.insert(orden.begin() + (drop > drag ? drop - 1 : drop), movido);
            }
            break;
        }
        case 6: {
            // There is no position to draw, and the remainder by 0 would be undefined.
            if (n == 0) break;
            const ULong p = azar() % n;
            ASSERT_EQ(apunorid_no_usar_posicion(a_, orden[p]), p);
            ASSERT_EQ(prueba::valor(apunorid_no_usar_get_pos(a_, p)), por_id[orden[p]]);
            break;
        }
        case 7:
            ASSERT_EQ(apunorid_nousar_existe_id(a_, id, nullptr), por_id.count(id) != 0 ? CIERTO : FALSO);
            break;
        default:
            if (azar() % 40 == 0) {
                apunorid_no_usar_vacia(a_);
                // One destruction for each element and nothing else.
                ASSERT_EQ(toma_diario().size(), por_id.size());
                por_id.clear();
                orden.clear();
            } else if (azar() % 10 == 0) {
                apunorid_t *copia = apunorid_no_usar_copia(a_);
                ASSERT_EQ(apunorid_nousar_iguales(a_, copia, prueba::iguales), CIERTO);
                sustituye(copia);
            } else if (azar() % 10 == 0) {
                prueba::FlujoMemoria f;
                prueba::graba_todo(a_, f);
                // The argument is evaluated first, so the new container exists before the old one
                // is destroyed.
                sustituye(prueba::lee_todo(f));
            } else if (azar() % 20 == 0) {
                // A version-0 stream: records 1 to k, in that order.
                prueba::FlujoMemoria f;
                const ULong k = azar() % 30;
                f.pon(0);
                prueba::pon_ulong(f, k);
                // The stream has nothing to do with the current contents, so the model starts
                // again from empty along with the container. A k of 0 gives an empty one.
                por_id.clear();
                orden.clear();
                for (ULong i = 1; i <= k; ++i) {
                    f.pon(0);
                    prueba::pon_ulong(f, i);
                    prueba::pon_ulong(f, static_cast<ULong>(siguiente_valor));
                    por_id[i] = siguiente_valor++;
                    orden.push_back(i);
                }
                sustituye(prueba::lee_todo(f));
            }
        }
        // Each case takes the log entries it expects, so anything left is a copy, comparison or
        // destruction that should not have happened. This holds above all for moves and lookups,
        // which take nothing.
        ASSERT_EQ(toma_diario(), Diario{});
        if (paso % 100 == 0) comprueba();
    }
    // The last step is 5999, which the check every hundred steps does not cover.
    comprueba();
}

}  // namespace
