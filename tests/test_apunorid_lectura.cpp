// SPDX-License-Identifier: MIT
// The id-keyed pointer array's reader and copy taking dropped ids out of a
// user order: the work it takes, counted by the container itself, grows
// like n log n however many records drop out; and the order that remains
// is, for every list, the one that removing each dropped id in turn (its
// first entry left) gives, with the same reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "apunorid.h"
#include "apunorid_interno.h"
#include "flujo_numeros.h"
#include "reportes.h"
#include "vecbase.h"

namespace {

const char *const kStructid = "structid (VELDO.DLL)";
const char *const kVecbase = "vecbase (VORNTOOLS.DLL)";

using Ids = std::vector<ULong>;

using namespace flujo_numeros;

ULong numero(const void *e) { return static_cast<ULong>(reinterpret_cast<uintptr_t>(e)); }
// Copies the elements with an even number only.
void *copia_pares(const void *e) { return numero(e) % 2 == 0 ? const_cast<void *>(e) : nullptr; }

// A stream of version `version` with records of ids 1 to elementos.size(),
// the element of id i being elementos[i - 1] (0: none), and a version-1
// stream's list.
Flujo flujo_con(ULong version, const Ids &elementos, const Ids &lista) {
    Flujo f;
    f.numeros = {version, static_cast<ULong>(elementos.size())};
    for (size_t i = 0; i < elementos.size(); ++i) f.numeros.insert(f.numeros.end(), {0, ULong(i + 1), elementos[i]});
    if (version != 0) {
        f.numeros.push_back(static_cast<ULong>(lista.size()));
        f.numeros.insert(f.numeros.end(), lista.begin(), lista.end());
    }
    return f;
}

apunorid_t *lee_de(Flujo &f, apunorid_fnc_copia fnc_copia = nullptr) {
    return apunorid_nousar_lee(&f, lee, lee_uchar, lee_ulong, lee_arr_ulong, fnc_copia, no_destruye);
}

// The user order as the container writes it, whatever its records.
void graba_uchar(uint8_t, void *) {}
void graba_ulong(ULong, void *) {}
void graba(const void *, void *) {}
void graba_arr_ulong(const arr_ulong_t *arr, void *f) {
    for (ULong i = 0; i < arr_NumElemsULong(arr); ++i) static_cast<Ids *>(f)->push_back(arr_GetULong(arr, i));
}
Ids orden(const apunorid_t *c) {
    Ids ids;
    apunorid_nousar_graba(c, &ids, graba, graba_uchar, graba_ulong, graba_arr_ulong);
    return ids;
}

// What removing each id in turn, its first entry, leaves of a list.
Ids quitando_uno_a_uno(Ids lista, const Ids &quitados) {
    for (ULong id : quitados) {
        const auto it = std::find(lista.begin(), lista.end(), id);
        if (it != lista.end()) lista.erase(it);
    }
    return lista;
}

// The hostile shape: n records, 15 of every 16 without their element
// (never 16 in a row, so reading goes on), then the list of all n ids.
Ids elementos_hostiles(ULong n) {
    Ids e(n, 0);
    for (ULong i = 15; i < n; i += 16) e[i] = i + 1;
    return e;
}
Ids del_uno_al(ULong n) {
    Ids ids(n);
    for (ULong i = 0; i < n; ++i) ids[i] = i + 1;
    return ids;
}

class ApunoridLectura : public ConReportes {
protected:
    const Reporte nulo_ = R("(structid->puntero) != NULL", kStructid);

    // The steps a call spends on user orders, by the container's count.
    template <class Llamada>
    static std::uint64_t pasos(Llamada llamada) {
        const std::uint64_t antes = apunorid_interno::pasos_de_lista();
        llamada();
        return apunorid_interno::pasos_de_lista() - antes;
    }

    // At least one step per entry of the list, at most a few comparisons
    // per entry and per dropped id for each halving of the dropped ids.
    static void en_n_log_n(std::uint64_t pasos, ULong entradas, ULong quitados) {
        EXPECT_GE(pasos, entradas);
        const double cota = 3.0 * (entradas + quitados) * (std::log2(quitados + 1.0) + 2);
        EXPECT_LE(static_cast<double>(pasos), cota) << entradas << " entries, " << quitados << " dropped";
    }
};

TEST_F(ApunoridLectura, RegistrosSinElementoCuestanNLogN) {
    for (ULong n : {1u << 10, 1u << 13, 1u << 16}) {
        Flujo f = flujo_con(1, elementos_hostiles(n), del_uno_al(n));
        apunorid_t *c = nullptr;
        const std::uint64_t p = pasos([&] { c = lee_de(f); });
        const ULong quitados = n - n / 16;
        EXPECT_EQ(toma(), std::vector<Reporte>(quitados, nulo_));
        en_n_log_n(p, n, quitados);
        Ids esperado;
        for (ULong id = 16; id <= n; id += 16) esperado.push_back(id);
        EXPECT_EQ(orden(c), esperado);
        apunorid_no_usar_destruye(&c);
    }
}

TEST_F(ApunoridLectura, CopiasSinElementoCuestanNLogN) {
    const ULong n = 1u << 16;
    apunorid_t *c = apunorid_no_usar_crea(copia_pares, no_destruye);
    for (ULong i = 1; i <= n; ++i) apunorid_no_usar_append_original(c, reinterpret_cast<void *>(uintptr_t{i}), nullptr);
    apunorid_t *copia = nullptr;
    const std::uint64_t p = pasos([&] { copia = apunorid_no_usar_copia(c); });
    EXPECT_EQ(toma(), std::vector<Reporte>(n / 2, nulo_));
    en_n_log_n(p, n, n / 2);
    EXPECT_EQ(apunorid_no_usar_numelems(copia), n / 2);
    EXPECT_EQ(apunorid_no_usar_id(copia, 0), 2u);
    EXPECT_EQ(apunorid_no_usar_id(copia, n / 2 - 1), n);
    apunorid_no_usar_destruye(&copia);
    apunorid_no_usar_destruye(&c);
}

// Random lists of few ids, repeated, missing or unknown to the records,
// with random records dropping out, read as both versions, and copied with
// a callback that fails on odd elements.
TEST_F(ApunoridLectura, QuitaComoUnoTrasOtro) {
    std::mt19937 azar(25);
    for (int caso = 0; caso < 3000; ++caso) {
        const ULong num_registros = azar() % 20;
        Ids elementos(num_registros);
        Ids quitados;
        for (ULong i = 0; i < num_registros; ++i) {
            elementos[i] = azar() % 3 == 0 ? 0 : azar() % 50 + 1;
            if (elementos[i] == 0) quitados.push_back(i + 1);
        }
        Ids lista(azar() % 30);
        for (ULong &id : lista) id = azar() % (num_registros + 4);
        const ULong version = azar() % 2;
        Flujo f = flujo_con(version, elementos, lista);
        apunorid_t *c = lee_de(f, copia_pares);
        EXPECT_EQ(toma(), std::vector<Reporte>(quitados.size(), nulo_));
        const Ids leido = quitando_uno_a_uno(version != 0 ? lista : del_uno_al(num_registros), quitados);
        ASSERT_EQ(orden(c), leido) << "case " << caso;
        Ids sin_copia;
        for (ULong i = 0; i < num_registros; ++i)
            if (elementos[i] % 2 != 0) sin_copia.push_back(i + 1);
        apunorid_t *copia = apunorid_no_usar_copia(c);
        ASSERT_EQ(orden(copia), quitando_uno_a_uno(leido, sin_copia)) << "case " << caso;
        toma();
        apunorid_no_usar_destruye(&copia);
        apunorid_no_usar_destruye(&c);
        toma();
    }
}

// Without a list to take ids from, each dropped one is reported by vecbase
// as it goes: a copy's report follows the record's that failed.
TEST_F(ApunoridLectura, SinListaCadaIdSeInformaEnSuSitio) {
    Flujo f = flujo_con(1, {2, 3, 4, 5}, {});
    apunorid_t *c = apunorid_nousar_lee(&f, lee, lee_uchar, lee_ulong, [](void *) -> arr_ulong_t * { return nullptr; },
                                        copia_pares, no_destruye);
    toma();
    apunorid_t *copia = apunorid_no_usar_copia(c);
    std::vector<Reporte> reportes = toma();
    const Reporte sin_lista = R("(h) != NULL", kVecbase);
    std::vector<Reporte> pares;
    for (size_t i = 0; i + 1 < reportes.size(); ++i)
        if (reportes[i] == nulo_) pares.insert(pares.end(), {reportes[i], reportes[i + 1]});
    EXPECT_EQ(pares, (std::vector<Reporte>{nulo_, sin_lista, nulo_, sin_lista}));
    apunorid_no_usar_destruye(&copia);
    apunorid_no_usar_destruye(&c);
    toma();
}

// A list of another kind of array is handed each dropped id in turn, and
// vecbase reports each.
TEST_F(ApunoridLectura, ListaDeOtroTipoCadaIdSeInforma) {
    static arr_puntero_t *otra = nullptr;
    otra = arr_CreaPunteroConTipo(0);
    Flujo f = flujo_con(1, {0, 7, 0}, {});
    apunorid_t *c = apunorid_nousar_lee(
        &f, lee, lee_uchar, lee_ulong, [](void *) { return reinterpret_cast<arr_ulong_t *>(otra); }, nullptr,
        no_destruye);
    const Reporte tipo = R("h->tipo == tipo", kVecbase);
    espera({nulo_, nulo_, tipo, tipo});
    apunorid_no_usar_destruye(&c);
    toma();
    arr_DestruyeEstructurasConstConTipo(&otra);
}

}  // namespace
