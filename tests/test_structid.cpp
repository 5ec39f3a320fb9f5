// SPDX-License-Identifier: MIT
// The id-tagged record, and the searches over records read in place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apunorid_prueba.h"
#include "arrcomun.h"
#include "reportes.h"
#include "structid.h"

namespace {

using prueba::toma_diario;
using Diario = std::vector<std::string>;

// Origin expected in the reports of the record functions, including those raised while a search
// reads a record in place.
const char *const kStructid = "structid (VELDO.DLL)";

// Owns the records that the tests build, so that a test can leave them behind when it ends or
// fails.
class Structid : public ConReportes {
protected:
    // Skips null slots, which belong to records that a test has already destroyed.
    void TearDown() override {
        for (structid_t *&r : registros_)
            if (r != nullptr) structid_destruye(&r, prueba::destruye);
        // Has to follow the loop: prueba::destruye writes to the diary too, and its entries would
        // otherwise be left for the next test.
        toma_diario();
        ConReportes::TearDown();
    }
    // Returns a copy of the stored pointer, not a reference to the slot, so it stays valid when a
    // later call makes the vector grow.
    structid_t *crea(ULong id, int v) { return registros_.emplace_back(structid_crea_por_valor(id, prueba::nuevo(v))); }

    // A test that destroys one of these records must do it through its slot, so that TearDown
    // finds null there and does not free it twice.
    std::vector<structid_t *> registros_;
};

// Read as signed 32-bit numbers, 0x80000000 and the maximum would be negative and sort before 1.
// The id after the maximum wraps to 0.
TEST_F(Structid, IdsSinSignoYSiguiente) {
    const structid_t *uno = crea(1, 1);
    const structid_t *alto = crea(0x80000000u, 2);
    const structid_t *maximo = crea(VELDO_ULONG_MAX, 3);
    EXPECT_EQ(structid_compara(uno, alto), comparac_PRIMERO_MENOR);
    EXPECT_EQ(structid_compara(maximo, alto), comparac_PRIMERO_MAYOR);
    EXPECT_EQ(structid_compara(alto, alto), comparac_IGUALES);
    const ULong id = 0x80000000u;
    EXPECT_EQ(structid_compara_con_id(maximo, &id), comparac_PRIMERO_MAYOR);
    EXPECT_EQ(structid_compara_con_id(uno, &id), comparac_PRIMERO_MENOR);
    EXPECT_EQ(structid_id_siguiente(crea(41, 4)), 42u);
    EXPECT_EQ(structid_id_siguiente(maximo), 0u);
}

// structid_crea receives the address of the caller's pointer and sets it to null, which marks the
// change of owner. The by-value form leaves the caller's variable as it was, though the record
// holds the same element.
TEST_F(Structid, CreaTomaElElementoYLaFormaPorValorNo) {
    void *elemento = prueba::nuevo(5);
    void *const original = elemento;
    structid_t *r = registros_.emplace_back(structid_crea(9, &elemento));
    EXPECT_EQ(elemento, nullptr);
    EXPECT_EQ(structid::puntero(r), original);
    void *otro = prueba::nuevo(6);
    EXPECT_EQ(structid::puntero(registros_.emplace_back(structid_crea_por_valor(3, otro))), otro);
    EXPECT_NE(otro, nullptr);
    void *nulo = nullptr;
    // A null element is reported, yet a record comes back and has to be freed. It stays out of
    // registros_ and is released by the function for records without an element, which also nulls
    // the pointer.
    structid_t *vacio = structid_crea(1, &nulo);
    espera({R("(structid->puntero) != NULL", kStructid)});
    structid_libera_sin_elemento(&vacio);
    EXPECT_EQ(vacio, nullptr);
}

// Records a and b hold equal elements under different ids, so the empty diary shows that the ids
// are compared first and the callback is skipped. toma_diario also empties the diary, so each
// check sees just the calls since the previous one.
TEST_F(Structid, IgualesSoloLlamaConIdsIguales) {
    const structid_t *a = crea(1, 7);
    const structid_t *b = crea(2, 7);
    const structid_t *c = crea(1, 7);
    const structid_t *d = crea(1, 8);
    EXPECT_EQ(structid_iguales(a, b, prueba::iguales), FALSO);
    EXPECT_EQ(toma_diario(), Diario{});
    EXPECT_EQ(structid_iguales(a, c, prueba::iguales), CIERTO);
    EXPECT_EQ(structid_iguales(a, d, prueba::iguales), FALSO);
    EXPECT_EQ(toma_diario(), (Diario{"iguales 7 7", "iguales 7 8"}));
    // Any non-zero answer counts as equal.
    EXPECT_EQ(structid_iguales(a, c, [](const void *, const void *) -> booleano_t { return 2; }), CIERTO);
}

// The copy keeps the id but gets its own element from the callback, and the source keeps the one
// it had.
TEST_F(Structid, CopiaYDestruye) {
    structid_t *origen = crea(12, 3);
    void *const elemento = structid::puntero(origen);
    structid_t *copia = structid_copia(origen, prueba::copia);
    EXPECT_EQ(copia->id, 12u);
    EXPECT_NE(copia->puntero, elemento);
    EXPECT_EQ(prueba::valor(copia->puntero), 3);
    EXPECT_EQ(structid::puntero(origen), elemento);
    // Static because a lambda converted to a plain function pointer cannot capture locals.
    static void **visto;
    // Assigned apart from the declaration, since a static initialiser runs once and the test may
    // be repeated in the same process.
    visto = nullptr;
    // Taken while the record exists: structid_destruye sets copia to null. The callback must
    // receive the address of the record's own field, not that of a local copy.
    void **const direccion = &copia->puntero;
    structid_destruye(&copia, [](void **e) {
        visto = e;
        prueba::destruye(e);
    });
    EXPECT_EQ(visto, direccion);
    EXPECT_EQ(copia, nullptr);
    EXPECT_EQ(toma_diario(), (Diario{"copia 3", "destruye 3"}));
}

// A record is stored as a version byte of 0, then the id, then whatever the element callback
// writes. Reading must follow the same order.
TEST_F(Structid, GrabaYLee) {
    prueba::FlujoMemoria f;
    structid_graba(crea(7, 70), &f, prueba::graba, prueba::graba_uchar, prueba::graba_ulong);
    EXPECT_EQ(toma_diario(), (Diario{"graba_uchar 0", "graba_ulong 7", "graba 70"}));
    structid_t *leido = registros_.emplace_back(structid_lee(&f, prueba::lee, prueba::lee_uchar, prueba::lee_ulong));
    EXPECT_EQ(toma_diario(), (Diario{"lee_uchar 0", "lee_ulong 7", "lee 70"}));
    EXPECT_EQ(leido->id, 7u);
    EXPECT_EQ(prueba::valor(leido->puntero), 70);

    // Another record version is reported and read all the same.
    prueba::FlujoMemoria g;
    // Version 1, then the id 4 and the element 44, each in four bytes with the lowest first.
    g.bytes = {1, 4, 0, 0, 0, 44, 0, 0, 0};
    leido = registros_.emplace_back(structid_lee(&g, prueba::lee, prueba::lee_uchar, prueba::lee_ulong));
    espera({R("version == 0", kStructid)});
    EXPECT_EQ(leido->id, 4u);
    EXPECT_EQ(prueba::valor(leido->puntero), 44);
    // An element that does not come is reported at creation.
    prueba::FlujoMemoria h;
    // The bytes end after the id, so there is nothing left for the element callback to read. The
    // record still comes back and must be freed without an element.
    h.bytes = {0, 4, 0, 0, 0};
    structid_t *sin = structid_lee(&h, prueba::lee, prueba::lee_uchar, prueba::lee_ulong);
    espera({R("(structid->puntero) != NULL", kStructid)});
    structid_libera_sin_elemento(&sin);
}

TEST_F(Structid, NulosSeInformanYNoSeUsan) {
    structid_t *r = crea(1, 1);
    // Lives on the stack, so it is passed just to calls that do not free their record.
    const structid_t sin_elemento{3, nullptr};
    structid_t *nulo = nullptr;
    const ULong *sin_id = nullptr;
    prueba::FlujoMemoria f;
    struct Caso {
        const char *nombre;
        std::function<void()> llamada;
        std::vector<Reporte> reportes;
    };
    const Reporte registro_nulo = R("(structid) != NULL", kStructid);
    const Reporte elemento_nulo = R("(structid->puntero) != NULL", kStructid);
    // The expected reports are in argument order, and a single call can give several:
    // structid_graba with three null callbacks reports all three.
    const std::vector<Caso> casos = {
        {"puntero", [&] { EXPECT_EQ(structid::puntero(nullptr), nullptr); }, {registro_nulo}},
        {"siguiente", [&] { EXPECT_EQ(structid_id_siguiente(&sin_elemento), 0u); }, {elemento_nulo}},
        {"compara", [&] { structid_compara(nullptr, &sin_elemento); }, {registro_nulo, elemento_nulo}},
        {"compara_con_id", [&] { structid_compara_con_id(r, sin_id); }, {R("(id) != NULL", kStructid)}},
        {"copia", [&] { EXPECT_EQ(structid_copia(r, nullptr), nullptr); }, {R("(fncptr_copia) != NULL", kStructid)}},
        {"copia nulo", [&] { EXPECT_EQ(structid_copia(nullptr, prueba::copia), nullptr); }, {registro_nulo}},
        {"destruye", [&] { structid_destruye(nullptr, prueba::destruye); }, {registro_nulo}},
        {"destruye *nulo", [&] { structid_destruye(&nulo, prueba::destruye); }, {registro_nulo}},
        {"iguales", [&] { EXPECT_EQ(structid_iguales(r, r, nullptr), FALSO); }, {R("(fncptr_iguales) != NULL", kStructid)}},
        {"iguales nulos", [&] { structid_iguales(nullptr, &sin_elemento, prueba::iguales); }, {registro_nulo, elemento_nulo}},
        {"graba",
         [&] { structid_graba(r, &f, nullptr, nullptr, nullptr); },
         {R("(fncptr_graba) != NULL", kStructid), R("(fncptr_graba_uchar) != NULL", kStructid),
          R("(fncptr_graba_ulong) != NULL", kStructid)}},
        {"lee",
         [&] { EXPECT_EQ(structid_lee(&f, nullptr, nullptr, nullptr), nullptr); },
         {R("(fncptr_lee) != NULL", kStructid), R("(fncptr_lee_uchar) != NULL", kStructid),
          R("(fncptr_lee_ulong) != NULL", kStructid)}},
    };
    // Reports and diary are checked after every call, so a mismatch belongs to that case. The
    // empty diary shows that no callback ran, even where a valid one was passed.
    for (const Caso &c : casos) {
        c.llamada();
        espera(c.reportes);
        EXPECT_EQ(toma_diario(), Diario{}) << c.nombre;
    }
    EXPECT_TRUE(f.bytes.empty());
    // Without the destroy callback the record is still freed (its element
    // cannot be, and is freed here by hand).
    void *elemento = r->puntero;
    // The front slot is that of r, the first record created here. Passing the slot instead of r
    // lets TearDown see the null and skip it.
    structid_destruye(&registros_.front(), nullptr);
    espera({R("(fncptr_destruye) != NULL", kStructid)});
    // The cast is needed because deleting through a void * is undefined.
    delete static_cast<prueba::Elem *>(elemento);
}

// The search over records read in place answers, and reports, exactly as
// the callback form over the same array does: null records, records
// without element and disorder included.
ULong num_registros(const void *arr) { return arr_NumElemsPuntero(static_cast<const arr_puntero_t *>(arr)); }
const void *registro_en(const void *arr, ULong pos) {
    return arr_GetPunteroConTipo(static_cast<const arr_puntero_t *>(arr), pos);
}

TEST_F(Structid, BusquedaEnSitioComoLaDeCallbacks) {
    // Id 6 without an element, to be met in the middle of a sequence. It is not in registros_, so
    // TearDown does not try to free a stack object.
    structid_t sin_elemento{6, nullptr};
    // In order: empty, one record, sorted, one without element, one null, and unsorted with a
    // repeated id.
    const std::vector<std::vector<structid_t *>> secuencias = {
        {},
        {crea(4, 0)},
        {crea(1, 0), crea(3, 0), crea(5, 0), crea(7, 0), crea(9, 0)},
        {crea(1, 0), crea(5, 0), &sin_elemento, crea(8, 0)},
        {crea(2, 0), nullptr, crea(5, 0), crea(9, 0), crea(11, 0)},
        {crea(9, 0), crea(3, 0), crea(5, 0), crea(5, 0), crea(1, 0), crea(0, 0)},
    };
    size_t con_reportes = 0;  // the disordered sequences must report
    for (const auto &registros : secuencias) {
        arr_puntero_t *arr = arr_CreaPunteroConTipo(0);
        for (structid_t *r : registros) arr_AppendPunteroConTipo(arr, r);
        // Ids 0 to 12 cover hits, gaps and both sides of the stored ids, whose highest is 11.
        for (ULong id = 0; id < 13; ++id) {
            // Both start at 2 so that a form that leaves its result unwritten differs from one
            // that sets it.
            booleano_t en_sitio = 2;
            booleano_t por_callbacks = 2;
            const ULong p1 = arrcomun::busca(structid::RegistrosPorId{arr, id}, FALSO, &en_sitio);
            // toma empties the pending reports, so those of the second search are not mixed with
            // these.
            const auto reportes_en_sitio = toma();
            const ULong p2 =
                arrcomun_busca(arr, structid_compara_con_id, num_registros, registro_en, &id, FALSO, &por_callbacks);
            const auto reportes_callbacks = toma();
            EXPECT_EQ(p1, p2) << id;
            EXPECT_EQ(en_sitio, por_callbacks) << id;
            // Fatal on a mismatch, because the loop below indexes both lists with the size of the
            // first.
            ASSERT_EQ(reportes_en_sitio, reportes_callbacks) << id;
            con_reportes += !reportes_en_sitio.empty();
            for (size_t i = 0; i < reportes_en_sitio.size(); ++i)
                EXPECT_EQ(reportes_en_sitio[i].linea, reportes_callbacks[i].linea);

            // The insertion search compares whole records. The address of sin_elemento serves just
            // as a non-null element, so that the key itself causes no report.
            structid_t clave{id, &sin_elemento};
            const ULong q1 = arrcomun::posicion_insercion(structid::RegistrosPorRegistro{arr, &clave});
            const auto insercion_en_sitio = toma();
            const ULong q2 = arrcomun_dame_posicion_insercion(arr, structid_compara, num_registros, registro_en, &clave);
            EXPECT_EQ(q1, q2) << id;
            EXPECT_EQ(insercion_en_sitio, toma()) << id;
        }
        // Frees the array but not its records, which registros_ or the stack still own.
        arr_DestruyeEstructurasConstConTipo(&arr);
    }
    // Two forms that reported nothing would also agree, so more than 10 of the 78 searches (6
    // sequences by 13 ids) must have reported something.
    EXPECT_GT(con_reportes, 10u);
}

// With a null record as the sole entry, the search reports it once and returns VELDO_ULONG_MAX as
// the position. Starting encontrado at CIERTO shows that the search itself sets it to FALSO.
TEST_F(Structid, BusquedaEnSitioInformaDeUnRegistroNulo) {
    arr_puntero_t *arr = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(arr, nullptr);
    booleano_t encontrado = CIERTO;
    EXPECT_EQ(arrcomun::busca(structid::RegistrosPorId{arr, 3}, FALSO, &encontrado), VELDO_ULONG_MAX);
    EXPECT_EQ(encontrado, FALSO);
    espera({R("(structid) != NULL", kStructid)});
    arr_DestruyeEstructurasConstConTipo(&arr);
}

}  // namespace
