// SPDX-License-Identifier: MIT
// The id-keyed pointer array's lookups by id against the record search they
// stand for: arrcomun's checking path over the records, in id order, with
// the records' own comparison by id. Containers of every shape are read
// from streams (which store the records as they come: ascending, repeated,
// out of order, of 0, 1, 2, a few and many records, and ids or order lists
// that do not match); each lookup must give the same element and make the
// same reports, at the same lines, as the record search followed by the
// read of the record that it finds. Streams with a record whose element
// does not come are among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "apunorid.h"
#include "arrcomun.h"
#include "flujo_numeros.h"
#include "reportes.h"
#include "structid.h"
#include "tamanyos_precarga.h"
#include "vecbase.h"

namespace {

using namespace flujo_numeros;

void *copia(const void *e) { return const_cast<void *>(e); }

// What the container writes: its records, in their order, and its user
// order. The records are rebuilt from it beside the container.
struct Escrito {
    std::vector<ULong> numeros;
    std::vector<const void *> elementos;
    std::vector<ULong> orden;
};
Escrito &escrito(void *f) { return *static_cast<Escrito *>(f); }
void graba_uchar(uint8_t, void *) {}
void graba_ulong(ULong v, void *f) { escrito(f).numeros.push_back(v); }
void graba(const void *e, void *f) { escrito(f).elementos.push_back(e); }
void graba_arr_ulong(const arr_ulong_t *arr, void *f) {
    for (ULong i = 0; i < arr_NumElemsULong(arr); ++i) escrito(f).orden.push_back(arr_GetULong(arr, i));
}

// A container's records, copied out of it, searched the way the container
// searched them before it kept its ids beside them.
struct Registros {
    std::vector<structid_t> registros;
    arr_puntero_t *arr = arr_CreaPunteroConTipo(0);
    arr_ulong_t *orden = arr_CreaULong(0);

    explicit Registros(const apunorid_t *c) {
        Escrito e;
        apunorid_nousar_graba(c, &e, graba, graba_uchar, graba_ulong, graba_arr_ulong);
        registros.resize(e.elementos.size());
        for (size_t i = 0; i < registros.size(); ++i)
            registros[i] = {e.numeros[i + 1], const_cast<void *>(e.elementos[i])};
        for (structid_t &r : registros) arr_AppendPunteroConTipo(arr, &r);
        for (ULong id : e.orden) arr_AppendULong(orden, id);
    }
    Registros(const Registros &) = delete;
    Registros &operator=(const Registros &) = delete;
    ~Registros() {
        arr_DestruyeEstructurasConTipo(&arr, nullptr);
        arr_DestruyeULong(&orden);
    }

    // The element found for an id: the record search, then the record at
    // the position (vecbase's read, reported, where there is none).
    void *por_id(ULong id) const {
        booleano_t encontrado = FALSO;
        const ULong pos = arrcomun::busca_verificando(structid::RegistrosPorId{arr, id}, FALSO, &encontrado);
        const auto *r = static_cast<const structid_t *>(pos < arr->num ? arr->elems[pos]
                                                                       : arr_GetPunteroConTipo(arr, pos));
        return r != nullptr ? structid::puntero(r) : nullptr;
    }
    void *por_posicion(ULong p) const {
        if (p >= orden->num) {
            arr_GetULong(orden, p);
            return nullptr;
        }
        return por_id(orden->elems[p]);
    }
};

class ApunoridBusqueda : public ConReportes {
protected:
    struct Huella {
        const void *resultado;
        std::vector<Reporte> reportes;
        std::vector<ULong> lineas;
    };

    template <class F>
    Huella huella(F llamada) {
        Huella h{llamada(), toma(), {}};
        for (const auto &r : h.reportes) h.lineas.push_back(r.linea);
        return h;
    }

    static void iguales(const Huella &de_la_busqueda, const Huella &esperada) {
        EXPECT_EQ(de_la_busqueda.resultado, esperada.resultado);
        EXPECT_EQ(de_la_busqueda.reportes, esperada.reportes);
        EXPECT_EQ(de_la_busqueda.lineas, esperada.lineas);
    }

    // A version-1 stream of the records with these ids, in this order, and
    // the user order given; or a version-0 stream, without one.
    static Flujo flujo(const std::vector<ULong> &ids, const std::vector<ULong> &orden, bool version0) {
        Flujo f;
        f.numeros = {version0 ? 0u : 1u, static_cast<ULong>(ids.size())};
        for (size_t i = 0; i < ids.size(); ++i) f.numeros.insert(f.numeros.end(), {0u, ids[i], static_cast<ULong>(i + 1)});
        // Now and then a record whose element does not come.
        if (!ids.empty() && ids.size() % 5 == 1) f.numeros[2 + 3 * (ids.size() / 2) + 2] = 0;
        if (!version0) {
            f.numeros.push_back(static_cast<ULong>(orden.size()));
            f.numeros.insert(f.numeros.end(), orden.begin(), orden.end());
        }
        return f;
    }

    // Ids of every shape, over values that include both ends of the range.
    static std::vector<ULong> ids_de(std::mt19937 &azar, int vuelta) {
        static const ULong kExtremos[] = {0, 1, 2, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
        // Large enough, now and then, for each depth of prefetching.
        const bool grande = vuelta % 100 == 0;
        const size_t n = grande ? desde_para_ronda_grande(vuelta / 100) + azar() % 64
                                : (vuelta % 4 == 0 ? azar() % 3 : azar() % 40);
        std::vector<ULong> ids(n);
        for (ULong &x : ids)
            x = grande ? static_cast<ULong>(azar()) : (azar() % 2 == 0 ? kExtremos[azar() % 7] : azar() % 48);
        switch ((vuelta / 4) % 4) {
        case 0:  // ascending, no repeats: what the writer makes
        case 1:
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
            break;
        case 2:  // ascending with repeats, or a few pairs swapped
            std::sort(ids.begin(), ids.end());
            if (azar() % 2 == 0)
                for (int i = 0; i < 2 && ids.size() > 1; ++i) std::swap(ids[azar() % ids.size()], ids[azar() % ids.size()]);
            break;
        default:  // any order
            break;
        }
        return ids;
    }
};

TEST_F(ApunoridBusqueda, DaLoMismoQueLaBusquedaDeRegistros) {
    std::mt19937 azar(20);
    int sin_reportes = 0;  // lookups that met no breach
    for (int vuelta = 0; vuelta < 1500; ++vuelta) {
        entorno_modo_prueba(vuelta % 2 == 1);
        const std::vector<ULong> ids = ids_de(azar, vuelta);
        // The user order: the same ids shuffled, or now and then a list that
        // is shorter, longer or names other ids.
        std::vector<ULong> orden = ids;
        std::shuffle(orden.begin(), orden.end(), azar);
        if (azar() % 8 == 0) orden.resize(azar() % (orden.size() + 2), 3);
        const bool version0 = azar() % 8 == 0;
        Flujo f = flujo(ids, orden, version0);
        apunorid_t *c = apunorid_nousar_lee(&f, lee, lee_uchar, lee_ulong, lee_arr_ulong, copia, no_destruye);
        toma();
        const Registros registros(c);
        toma();
        SCOPED_TRACE("round " + std::to_string(vuelta) + ", " + std::to_string(ids.size()) + " records");

        std::vector<ULong> claves = {0, 1, 0xFFFFFFFFu, static_cast<ULong>(azar())};
        for (int i = 0; i < 24 && !ids.empty(); ++i) claves.push_back(ids[azar() % ids.size()] + azar() % 3 - 1);
        for (ULong clave : claves) {
            SCOPED_TRACE("id " + std::to_string(clave));
            const Huella esperada = huella([&] { return registros.por_id(clave); });
            iguales(huella([&] { return apunorid_no_usar_get_id(c, clave); }), esperada);
            iguales(huella([&] { return apunorid_no_usar_get_copia_id(c, clave); }), esperada);
            sin_reportes += esperada.reportes.empty();
        }
        for (ULong p : {ULong{0}, static_cast<ULong>(azar() % (orden.size() + 2)),
                        static_cast<ULong>(orden.size())}) {
            SCOPED_TRACE("position " + std::to_string(p));
            iguales(huella([&] { return apunorid_no_usar_get_pos(c, p); }),
                    huella([&] { return registros.por_posicion(p); }));
        }
        apunorid_no_usar_destruye(&c);
        toma();
    }
    entorno_modo_prueba(false);
    EXPECT_GT(sin_reportes, 10000);
}

}  // namespace
