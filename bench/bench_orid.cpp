// SPDX-License-Identifier: MIT
// Lookups by id in the id-keyed numeric arrays beside the standard peers:
// std::lower_bound over a vector of the ids (with the values in a vector of
// their own), absl::btree_map, std::map and a sorted vector of pairs; and
// the heap bytes per pair of each after building by inserts in ascending id
// order; and beside the library's search compiled into the caller
// (en_linea.h), also read through a record laid out as the handles are.
// The ids are random; an existence test meets present and absent ids
// half and half, a read of the value present ones only, each drawn at random
// from a table much longer than the branch history a processor learns from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "adouorid.h"
#include "auloorid.h"
#include "en_linea.h"
#include "pares.h"
#include "ratios.h"

namespace {

struct Auloorid {
    static constexpr bool kContiguo = true;
    static constexpr bool kExisteDaValor = false;
    auloorid_t *h = auloorid_crea();
    Auloorid() = default;
    Auloorid(const Auloorid &) = delete;
    Auloorid &operator=(const Auloorid &) = delete;
    ~Auloorid() { auloorid_destruye(&h); }
    void pon(uint32_t id, uint32_t v) { auloorid_inserta(h, id, v); }
    bool existe(uint32_t id) const {
        ULong posicion = 0;
        return auloorid_existe_id(h, id, &posicion) != FALSO;
    }
    uint32_t valor(uint32_t id) const { return auloorid_get_id(h, id); }
};

struct Adouorid {
    static constexpr bool kContiguo = true;
    static constexpr bool kExisteDaValor = true;
    adouorid_t *h = adouorid_crea();
    Adouorid() = default;
    Adouorid(const Adouorid &) = delete;
    Adouorid &operator=(const Adouorid &) = delete;
    ~Adouorid() { adouorid_destruye(&h); }
    void pon(uint32_t id, double v) { adouorid_inserta(h, id, v); }
    bool existe(uint32_t id) const {
        double valor = 0;
        return adouorid_existe_id(h, id, &valor) != FALSO;
    }
    double valor(uint32_t id) const { return adouorid_get_id(h, id); }
};

template <class V>
struct VectorPares {
    static constexpr bool kContiguo = true;
    std::vector<std::pair<uint32_t, V>> v;
    void pon(uint32_t id, V x) { v.emplace_back(id, x); }
    auto busca(uint32_t id) const {
        return std::lower_bound(v.begin(), v.end(), id, [](const auto &p, uint32_t k) { return p.first < k; });
    }
    bool existe(uint32_t id) const {
        const auto i = busca(id);
        return i != v.end() && i->first == id;
    }
    V valor(uint32_t id) const { return busca(id)->second; }
};

// One family against the peers with its value type.
template <class Propia, class V>
void registra_familia(const char *nombre) {
    const auto todas = [nombre](auto registra, const std::string &operacion, auto medida,
                                std::initializer_list<int64_t> tamanyos) {
        registra(operacion, nombre, medida.template operator()<Propia>(), tamanyos);
        registra(operacion, "std::lower_bound", medida.template operator()<pares::LowerBoundMapa<V>>(), tamanyos);
        registra(operacion, "absl::btree_map", medida.template operator()<pares::BtreeMap<V>>(), tamanyos);
        registra(operacion, "std::map", medida.template operator()<pares::StdMap<V>>(), tamanyos);
        registra(operacion, "vector_pares", medida.template operator()<VectorPares<V>>(), tamanyos);
    };
    const std::string prefijo = std::string("orid.") + nombre;
    const std::initializer_list<int64_t> tamanyos{1000, 100000, 1000000};
    todas(ratios::registra_consulta, prefijo + ".existe_id", []<class C>() { return &pares::existe_id<C>; }, tamanyos);
    todas(ratios::registra_consulta, prefijo + ".get_id", []<class C>() { return &pares::valor_id<C>; }, tamanyos);
    todas(ratios::registra, prefijo + ".memoria", []<class C>() { return &pares::memoria_mapa<C>; }, {100000, 1000000});
    using EnLinea = en_linea::Mapa<V, Propia::kExisteDaValor>;
    ratios::registra_consulta(prefijo + ".existe_id", "fast_path_inlined", &pares::existe_id<EnLinea>, tamanyos);
    ratios::registra_consulta(prefijo + ".get_id", "fast_path_inlined", &pares::valor_id<EnLinea>, tamanyos);
    ratios::registra_consulta(prefijo + ".get_id", "fast_path_via_handle",
                              &pares::valor_id<en_linea::MapaPorRegistro<V>>, tamanyos);
}

void registra() {
    ratios::propia("auloorid");
    ratios::propia("adouorid");
    registra_familia<Auloorid, uint32_t>("auloorid");
    registra_familia<Adouorid, double>("adouorid");
    if (!ratios::grande()) return;
    // The large tier: ten million ids, each map built in ascending id order.
    const std::initializer_list<int64_t> grandes{100000, 1000000, 10000000};
    const auto grande = [&]<class C>(const char *implementacion) {
        ratios::registra("large.orid.get_id", implementacion, &pares::valor_id<C>, grandes);
        ratios::registra("large.orid.construye", implementacion, &pares::construye_mapa<C>, grandes);
    };
    grande.operator()<Auloorid>("auloorid");
    grande.operator()<pares::LowerBoundMapa<uint32_t>>("std::lower_bound");
}

const bool registrado = ratios::agrega(registra);

}  // namespace
