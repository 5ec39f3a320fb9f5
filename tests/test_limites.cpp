// SPDX-License-Identifier: MIT
// Every family at vecbase's largest count. A container's arrays are made to
// look full through vecbase's layout, over their own few elements, so that
// no test needs the memory of a full array: an insertion must then be
// refused, reported, and leave the container as it was, before it reads or
// writes any element past the real ones (the sanitizers' builds would
// catch such an access).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "apunorde.h"
#include "apunorid_prueba.h"
#include "arrays_de.h"
#include "reportes.h"
#include "vecbase_vista.h"

namespace {

using vecbase::ARR_MAX_ELEMS;

// The report of a full array, made by the module with that tag.
Reporte lleno(const char *fuente) { return R("num_elems < ARR_MAX_ELEMS", fuente); }

// Arrays that look full while the object lives; their real counts come
// back when it goes.
class Llenos {
public:
    template <class... A>
    explicit Llenos(A *...arrays) {
        (guarda(arrays), ...);
    }
    ~Llenos() {
        for (const Guardado &g : guardados_) g.restaura();
    }
    Llenos(const Llenos &) = delete;
    Llenos &operator=(const Llenos &) = delete;

private:
    struct Guardado {
        ULong *num;
        ULong *cap;
        ULong num_real;
        ULong cap_real;
        void restaura() const {
            *num = num_real;
            *cap = cap_real;
        }
    };
    template <class A>
    void guarda(A *h) {
        guardados_.push_back({&h->num, &h->cap, h->num, h->cap});
        h->num = ARR_MAX_ELEMS;
        h->cap = ARR_MAX_ELEMS;
    }
    std::vector<Guardado> guardados_;
};

// One refused insertion: what the container holds before it, the insertion
// made while its arrays look full, and the reports it makes.
struct Caso {
    const char *nombre;
    std::function<std::string()> contenido;
    std::function<void()> inserta_lleno;
    std::vector<Reporte> esperados;
};

class Limites : public ConReportes {
protected:
    void comprueba(const std::vector<Caso> &casos) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nombre);
            const std::string antes = c.contenido();
            c.inserta_lleno();
            espera(c.esperados);
            EXPECT_EQ(c.contenido(), antes);
        }
    }
};

comparac_t compara_enteros(const void *a, const void *b) {
    const int x = *static_cast<const int *>(a);
    const int y = *static_cast<const int *>(b);
    return x < y ? comparac_PRIMERO_MENOR : x > y ? comparac_PRIMERO_MAYOR : comparac_IGUALES;
}
int copias = 0;
void *copia_entero(const void *a) {
    ++copias;
    return new int(*static_cast<const int *>(a));
}
void libera_entero(void **a) {
    delete static_cast<int *>(*a);
    *a = nullptr;
}

TEST_F(Limites, CadaFamiliaRechazaInsertarEnUnContenedorLleno) {
    aulonord_t *conjunto = aulonord_crea(0);
    for (ULong v : {10u, 20u, 30u}) aulonord_inserta_valor(conjunto, v);
    auloorid_t *ulongs = auloorid_crea();
    adouorid_t *doubles = adouorid_crea();
    for (ULong id : {1u, 5u, 9u}) {
        auloorid_inserta(ulongs, id, id * 10);
        adouorid_inserta(doubles, id, id / 2.0);
    }
    acadorde_t *cadenas = acadorde_crea(CIERTO);
    acadordeu_t *cadenas_u = acadordeu_crea(CIERTO);
    for (const char *c : {"alfa", "beta"}) acadorde_inserta(cadenas, c);
    for (const wchar16_t *c : {VTIPOS_TEXTO16("alfa"), VTIPOS_TEXTO16("beta")}) acadordeu_inserta(cadenas_u, c);
    apunorde_t *items = apunorde_nousar_crea(compara_enteros, copia_entero, libera_entero);
    for (int v : {3, 1, 2}) apunorde_nousar_inserta_original(items, new int(v), nullptr);

    const auto de_aulonord = [&] {
        std::string s;
        for (ULong i = 0; i < aulonord_num_valores(conjunto); ++i)
            s += std::to_string(aulonord_get_valor(conjunto, i)) + " ";
        return s;
    };
    const auto de_orid = [&] {
        std::string s;
        for (ULong i = 0; i < auloorid_numelems(ulongs); ++i)
            s += std::to_string(auloorid_id(ulongs, i)) + "=" + std::to_string(auloorid_get_pos(ulongs, i)) + " ";
        for (ULong i = 0; i < adouorid_numelems(doubles); ++i)
            s += std::to_string(adouorid_id(doubles, i)) + "=" + std::to_string(adouorid_get_pos(doubles, i)) + " ";
        return s;
    };
    const auto de_cadenas = [&] {
        std::string s;
        for (ULong i = 0; i < acadorde_numelems(cadenas); ++i) s += std::string(acadorde_get(cadenas, i)) + " ";
        s += std::to_string(acadordeu_numelems(cadenas_u));
        return s;
    };
    const auto de_items = [&] {
        std::string s;
        for (ULong i = 0; i < apunorde_nousar_numelems(items); ++i)
            s += std::to_string(*static_cast<const int *>(apunorde_nousar_get(items, i))) + " ";
        return s;
    };
    const char *kAulonord = "aulonord (VELDO.DLL)";
    const char *kAuloorid = "auloorid (VELDO.DLL)";
    const char *kAdouorid = "adouorid (VELDO.DLL)";
    const char *kAcadorde = "acadorde (VELDO.DLL)";
    const char *kAcadordeu = "acadordeu (VELDO.DLL)";
    const char *kApunorde = "apunorde (VELDO.DLL)";
    ULong posicion = 0;
    int item = 0;

    comprueba({
        // Above, below and equal to what the set holds: each would read the
        // array's far end if the search ran first.
        {"aulonord", de_aulonord,
         [&] {
             Llenos l(arrays_de::valores(conjunto));
             for (ULong v : {40u, 0u, 20u, VELDO_ULONG_MAX}) aulonord_inserta_valor(conjunto, v);
         },
         std::vector<Reporte>(4, lleno(kAulonord))},
        {"auloorid y adouorid", de_orid,
         [&] {
             Llenos l(arrays_de::ids(ulongs), arrays_de::valores(ulongs), arrays_de::ids(doubles),
                      arrays_de::valores(doubles));
             auloorid_inserta(ulongs, 7, 70);
             adouorid_inserta(doubles, VELDO_ULONG_MAX, 1.5);
         },
         {lleno(kAuloorid), lleno(kAuloorid), lleno(kAdouorid), lleno(kAdouorid)}},
        // Only the ids full (the handle check sees the counts differ): the
        // value goes nowhere either.
        {"auloorid, ids llenos", de_orid,
         [&] {
             Llenos l(arrays_de::ids(ulongs));
             auloorid_inserta(ulongs, 0, 1);
         },
         {R("num_valores == num_ids", kAuloorid), lleno(kAuloorid)}},
        {"acadorde y acadordeu", de_cadenas,
         [&] {
             Llenos l(acadorde_nousar_dame_array(cadenas), acadordeu_nousar_dame_array(cadenas_u));
             acadorde_inserta(cadenas, "gama");
             EXPECT_EQ(acadordeu_inserta(cadenas_u, VTIPOS_TEXTO16("gama")), VELDO_ULONG_MAX);
         },
         {lleno(kAcadorde), lleno(kAcadordeu)}},
        // The original stays the caller's, and no copy is made.
        {"apunorde", de_items,
         [&] {
             Llenos l(apunorde_nousar_dame_array(items));
             copias = 0;
             apunorde_nousar_inserta_original(items, &item, &posicion);
             EXPECT_EQ(posicion, VELDO_ULONG_MAX);
             EXPECT_EQ(apunorde_nousar_inserta_copia(items, &item), VELDO_ULONG_MAX);
             EXPECT_EQ(copias, 0);
         },
         {lleno(kApunorde), lleno(kApunorde)}},
    });

    aulonord_destruye(&conjunto);
    auloorid_destruye(&ulongs);
    adouorid_destruye(&doubles);
    acadorde_destruye(&cadenas);
    acadordeu_destruye(&cadenas_u);
    apunorde_nousar_destruye(&items);
}

// The id-keyed pointer array: an element refused at the limit has passed to
// the container and is freed; no id is handed back for it, and neither the
// records nor the user order (the two arrays counted) change. The largest
// id is 0xFFFFFFFF, after which an id is generated by walking the records.
TEST_F(Limites, ApunoridLlenoLiberaElElementoYNoDaId) {
    using prueba::toma_diario;
    const char *kApunorid = "apunorid (VELDO.DLL)";
    apunorid_t *a = apunorid_no_usar_crea(prueba::copia, prueba::destruye);
    for (int v : {1, 2, 3}) apunorid_no_usar_append_original(a, prueba::nuevo(v), nullptr);
    apunorid_no_usar_append_generado(a, prueba::nuevo(9), VELDO_ULONG_MAX);
    apunorid_no_usar_mueve_posicion(a, 2, 0);
    const auto contenido = [&] {
        std::string s;
        for (ULong i = 0; i < apunorid_no_usar_numelems(a); ++i)
            s += std::to_string(apunorid_no_usar_id(a, i)) + "=" +
                 std::to_string(prueba::valor(apunorid_no_usar_get_pos(a, i))) + " ";
        return s;
    };
    const arrays_de::Apunorid arrays = arrays_de::de(a);
    ULong id = 77;
    toma_diario();
    comprueba({
        {"los dos arrays llenos", contenido,
         [&] {
             Llenos l(arrays.registros, arrays.orden, arrays.ids_registros, arrays.elementos);
             apunorid_no_usar_append_original(a, prueba::nuevo(4), &id);
             apunorid_no_usar_append_generado(a, prueba::nuevo(5), 50);
         },
         std::vector<Reporte>(4, lleno(kApunorid))},
        {"solo el orden lleno", contenido,
         [&] {
             Llenos l(arrays.orden);
             apunorid_no_usar_append_original(a, prueba::nuevo(6), &id);
         },
         {lleno(kApunorid)}},
    });
    EXPECT_EQ(id, 77u);
    EXPECT_EQ(toma_diario(), (std::vector<std::string>{"destruye 4", "destruye 5", "destruye 6"}));
    apunorid_no_usar_destruye(&a);
    toma_diario();
}

}  // namespace
