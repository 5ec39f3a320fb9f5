// SPDX-License-Identifier: MIT
// The ordered unsigned-long set, through the exported interface.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "aulonord.h"
#include "reportes.h"

namespace {

// Drives the ordered set of unsigned longs through its C functions and checks two outcomes: what
// the set then holds and which reports the calls raised. A fixture creates set_ before a test and
// destroys it afterwards, and valores() reads it back position by position. Reports pile up until
// espera() compares them with a list or toma() takes them, so a check must follow the calls it
// covers. Fixed cases come first; the last fixture test runs random steps against a std::set.
const char *const kAulonord = "aulonord (VELDO.DLL)";
const char *const kArrcomun = "arrcomun (VELDO.DLL)";

class Aulonord : public ConReportes {
protected:
    // The set is made after the base fixture is ready. Its reference value, 7, is what the tests
    // on an empty and an emptied set read back.
    void SetUp() override {
        ConReportes::SetUp();
        entorno_modo_prueba(false);
        set_ = aulonord_crea(7);
    }
    // Destroying a null handle is itself reported, so a test that has already destroyed set_ must
    // skip this call. The base fixture goes last, in reverse order of SetUp().
    void TearDown() override {
        if (set_ != nullptr) aulonord_destruye(&set_);
        ConReportes::TearDown();
    }

    std::vector<ULong> valores() const {
        std::vector<ULong> v;
        for (ULong i = 0; i < aulonord_num_valores(set_); ++i) v.push_back(aulonord_get_valor(set_, i));
        return v;
    }

    aulonord_t *set_ = nullptr;
};

TEST_F(Aulonord, NaceVacioConSuValorDeReferencia) {
    EXPECT_EQ(aulonord_num_valores(set_), 0u);
    EXPECT_EQ(aulonord_valor_referencia(set_), 7u);
}

TEST_F(Aulonord, InsertaEnOrdenYResponde) {
    for (ULong v : {5u, 3u, 9u}) aulonord_inserta_valor(set_, v);
    EXPECT_EQ(valores(), (std::vector<ULong>{3, 5, 9}));
    EXPECT_EQ(aulonord_existe_valor(set_, 4), FALSO);
    EXPECT_EQ(aulonord_existe_valor(set_, 9), CIERTO);
    EXPECT_EQ(aulonord_existe_valor(set_, 3), CIERTO);
}

TEST_F(Aulonord, OrdenSinSigno) {
    // Read as signed 32-bit numbers, this value is -1 and the third is the lowest of them, so both
    // would come before 1. Unsigned order puts 1 first.
    aulonord_inserta_valor(set_, 0xFFFFFFFFu);
    aulonord_inserta_valor(set_, 1);
    aulonord_inserta_valor(set_, 0x80000000u);
    EXPECT_EQ(valores(), (std::vector<ULong>{1, 0x80000000u, 0xFFFFFFFFu}));
    EXPECT_EQ(aulonord_existe_valor(set_, 0xFFFFFFFFu), CIERTO);
}

TEST_F(Aulonord, EliminaPresentesEInformaDeAusentes) {
    for (ULong v : {5u, 3u, 9u}) aulonord_inserta_valor(set_, v);
    aulonord_elimina_valor(set_, 5);
    EXPECT_EQ(valores(), (std::vector<ULong>{3, 9}));
    aulonord_elimina_valor(set_, 4);
    espera({R("existe_valor == CIERTO", kAulonord)});
    EXPECT_EQ(valores(), (std::vector<ULong>{3, 9}));
}

TEST_F(Aulonord, InsertarUnPresenteSeInformaYLoAnyadeJuntoAlIgual) {
    for (ULong v : {5u, 3u, 9u}) aulonord_inserta_valor(set_, v);
    // The duplicate is reported by three checks of the shared array code and still stored, so 5
    // comes out twice. The random test below therefore inserts absent values only.
    aulonord_inserta_valor(set_, 5);
    espera({R("comp_medio == comparac_PRIMERO_MENOR", kArrcomun), R("comp1 == comparac_PRIMERO_MENOR", kArrcomun),
            R("comp == comparac_PRIMERO_MENOR", kArrcomun)});
    EXPECT_EQ(valores(), (std::vector<ULong>{3, 5, 5, 9}));
}

TEST_F(Aulonord, VaciarConservaLaReferenciaYAdmiteMas) {
    for (ULong v : {5u, 3u}) aulonord_inserta_valor(set_, v);
    aulonord_eliminar_valores(set_);
    EXPECT_EQ(aulonord_num_valores(set_), 0u);
    EXPECT_EQ(aulonord_valor_referencia(set_), 7u);
    aulonord_inserta_valor(set_, 2);
    EXPECT_EQ(valores(), (std::vector<ULong>{2}));
}

TEST_F(Aulonord, LaReferenciaNoEsUnValor) {
    aulonord_inserta_valor(set_, 4);
    aulonord_cambia_valor_referencia(set_, 0xFFFFFFFFu);
    EXPECT_EQ(aulonord_valor_referencia(set_), 0xFFFFFFFFu);
    EXPECT_EQ(aulonord_existe_valor(set_, 0xFFFFFFFFu), FALSO);
    EXPECT_EQ(valores(), (std::vector<ULong>{4}));
}

TEST_F(Aulonord, DestruirDejaLaVariableANulo) {
    aulonord_inserta_valor(set_, 4);
    aulonord_destruye(&set_);
    EXPECT_EQ(set_, nullptr);
}

TEST_F(Aulonord, ManejadorNuloSeInformaYNoHaceNada) {
    aulonord_t *nulo = nullptr;
    // Called after each operation, it ties one report to one call; a single check at the end would
    // not show which operation kept silent.
    const auto informa = [&] { espera({R("(aulonord) != NULL", kAulonord)}); };
    aulonord_inserta_valor(nulo, 1);
    informa();
    EXPECT_EQ(aulonord_existe_valor(nulo, 1), FALSO);
    informa();
    aulonord_elimina_valor(nulo, 1);
    informa();
    aulonord_eliminar_valores(nulo);
    informa();
    EXPECT_EQ(aulonord_get_valor(nulo, 0), 0u);
    informa();
    EXPECT_EQ(aulonord_num_valores(nulo), 0u);
    informa();
    EXPECT_EQ(aulonord_valor_referencia(nulo), 0u);
    informa();
    aulonord_cambia_valor_referencia(nulo, 3);
    informa();
    aulonord_destruye(nullptr);
    informa();
    // A null address and the address of a null variable fail different checks: this one names
    // *aulonord, the call before it aulonord.
    aulonord_destruye(&nulo);
    espera({R("(*aulonord) != NULL", kAulonord)});
}

TEST_F(Aulonord, CadaOperacionInformaEnSuPropiaLinea) {
    // A host tells the failing call by the report's line: the handle check
    // of each operation must report from a line of its own.
    aulonord_t *nulo = nullptr;
    aulonord_inserta_valor(nulo, 1);
    aulonord_existe_valor(nulo, 1);
    aulonord_elimina_valor(nulo, 1);
    aulonord_eliminar_valores(nulo);
    aulonord_get_valor(nulo, 0);
    aulonord_num_valores(nulo);
    aulonord_valor_referencia(nulo);
    aulonord_cambia_valor_referencia(nulo, 3);
    aulonord_destruye(nullptr);
    // Nine reports can give nine entries only if no two lines agree. The comparison with R() has
    // to leave the line out, since one expected value matches them all.
    std::set<ULong> lineas;
    const auto reportes = toma();
    for (const Reporte &r : reportes) {
        EXPECT_EQ(r, R("(aulonord) != NULL", kAulonord));
        lineas.insert(r.linea);
    }
    EXPECT_EQ(reportes.size(), 9u);
    EXPECT_EQ(lineas.size(), reportes.size());
}

TEST_F(Aulonord, RegistroSinArraySeInforma) {
    // The record's layout: the value array first, then the reference value.
    struct {
        void *valores;
        ULong valor_referencia;
    } roto{nullptr, 5};
    // This record lives on the stack, so it may be passed to reading and inserting calls but not
    // to aulonord_destruye().
    auto *h = reinterpret_cast<aulonord_t *>(&roto);
    aulonord_inserta_valor(h, 1);
    EXPECT_EQ(aulonord_num_valores(h), 0u);
    EXPECT_EQ(aulonord_existe_valor(h, 1), FALSO);
    const Reporte sin_array = R("(aulonord->valores) != NULL", kAulonord);
    espera({sin_array, sin_array, sin_array});
}

TEST_F(Aulonord, PosicionFueraDeRangoLaAtiendeElArray) {
    aulonord_inserta_valor(set_, 4);
    EXPECT_EQ(aulonord_get_valor(set_, 1), 0u);
    espera({R("pos < num_elems", "vecbase (VORNTOOLS.DLL)")});
}

TEST_F(Aulonord, AleatorioFrenteASet) {
    std::mt19937 azar(42);
    std::set<ULong> modelo;
    // Small values collide often; values near the top test unsigned order.
    auto valor = [&] {
        const ULong v = std::uniform_int_distribution<ULong>(0, 200)(azar);
        // About one value in four is mirrored to the top of the range: 3 becomes 0xFFFFFFFC.
        return azar() % 4 == 0 ? 0xFFFFFFFFu - v : v;
    };
    for (int paso = 0; paso < 20000; ++paso) {
        const ULong v = valor();
        switch (azar() % 5) {
        case 0:
        case 1:
            // std::set ignores a duplicate while the tested set reports and stores it, so
            // inserting one would make the two differ.
            if (modelo.count(v) == 0) {
                aulonord_inserta_valor(set_, v);
                modelo.insert(v);
            }
            break;
        case 2:
            aulonord_elimina_valor(set_, v);
            if (modelo.erase(v) == 0) espera({R("existe_valor == CIERTO", kAulonord)});
            break;
        case 3:
            ASSERT_EQ(aulonord_existe_valor(set_, v), modelo.count(v) != 0 ? CIERTO : FALSO) << v;
            break;
        default:
            // One step in five lands here and one in a hundred of those empties the set, about
            // forty times in the run, so it has time to fill up in between.
            if (azar() % 100 == 0) {
                aulonord_eliminar_valores(set_);
                modelo.clear();
            }
        }
        ASSERT_EQ(aulonord_num_valores(set_), modelo.size());
        if (paso % 500 == 0) {
            ASSERT_EQ(valores(), std::vector<ULong>(modelo.begin(), modelo.end()));
        }
    }
    EXPECT_EQ(valores(), std::vector<ULong>(modelo.begin(), modelo.end()));
}

}  // namespace

extern "C" ULong cabeceras_c_suma_desde_c(void);

TEST(AulonordDesdeC, UsaLasCabecerasComoC) { EXPECT_EQ(cabeceras_c_suma_desde_c(), 1023u); }
