/* SPDX-License-Identifier: MIT */
// The library's numeric lookup without the library: the fast path of its
// search (core/arrcomun.h) compiled into the benchmark over the peers'
// vectors, then the value read. What the exported calls add to it (the call,
// the handle checks, the fallback's test) is the ratio of the two.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "arrcomun.h"

namespace en_linea {

// Ids ascending, as the map peers of pares.h are built; the values in step.
// kExisteDaValor: the existence test reads the value of a present id too,
// as adouorid_existe_id does, chosen without a branch.
template <class V, bool kExisteDaValor = false>
struct Mapa {
    static constexpr bool kContiguo = true;
    std::vector<ULong> ids;
    std::vector<V> valores;

    // The ids searched for a key; with the values to fetch ahead when the
    // lookup reads one, as the library's value reads do.
    struct Ids {
        const ULong *elems;
        ULong n;
        ULong clave;
        ULong num() const { return n; }
        const ULong *numeros() const { return elems; }
        ULong clave_numero() const { return clave; }
    };
    struct IdsConValores : Ids {
        using Valor = V;
        const V *en_paso;
        const V *valores() const { return en_paso; }
    };

    void pon(uint32_t id, V v) {
        ids.push_back(id);
        valores.push_back(v);
    }
    Ids con_clave(uint32_t id) const { return {ids.data(), static_cast<ULong>(ids.size()), id}; }
    bool existe(uint32_t id) const {
        const auto r = kExisteDaValor ? arrcomun::busca_sin_verificar(IdsConValores{con_clave(id), valores.data()}, FALSO)
                                      : arrcomun::busca_sin_verificar(con_clave(id), FALSO);
        const bool hallado = r.encontrado != FALSO;
        if constexpr (kExisteDaValor) benchmark::DoNotOptimize(valores[r.pos & (ULong{0} - hallado)]);
        return hallado;
    }
    V valor(uint32_t id) const {
        const auto r = arrcomun::busca_sin_verificar(IdsConValores{con_clave(id), valores.data()}, FALSO);
        return valores[r.pos];
    }
};

// The same read of a value, through a record laid out as the id maps'
// handles are (two pointers, each to an array's count and storage), whose
// address the compiler is not let see: each call loads the record, then
// the arrays' counts and storage, as an exported call does. Against
// Mapa it shows what those dependent loads cost; against the library,
// what the call and its checks add.
template <class V>
struct MapaPorRegistro {
    static constexpr bool kContiguo = true;
    Mapa<V> mapa;
    struct Arr {
        ULong num;
        const void *elems;
    };
    struct Registro {
        const Arr *ids;
        const Arr *valores;
    };
    Arr ids{}, valores{};
    Registro registro{&ids, &valores};

    MapaPorRegistro() = default;
    MapaPorRegistro(const MapaPorRegistro &) = delete;
    MapaPorRegistro &operator=(const MapaPorRegistro &) = delete;

    void pon(uint32_t id, V v) {
        mapa.pon(id, v);
        ids = {static_cast<ULong>(mapa.ids.size()), mapa.ids.data()};
        valores = {static_cast<ULong>(mapa.valores.size()), mapa.valores.data()};
    }
    V valor(uint32_t id) const {
        const Registro *r = &registro;
        __asm__("" : "+r"(r));
        const auto *elems_ids = static_cast<const ULong *>(r->ids->elems);
        const auto *elems_valores = static_cast<const V *>(r->valores->elems);
        const typename Mapa<V>::IdsConValores s{{elems_ids, r->ids->num, id}, elems_valores};
        const auto res = arrcomun::busca_sin_verificar(s, FALSO);
        return elems_valores[res.pos];
    }
};

// The ordered set's membership test the same way: the numbers ascending
// in a vector, as the set holds them.
struct Conjunto {
    static constexpr bool kContiguo = true;
    std::vector<ULong> numeros;

    void inserta(uint32_t x) { numeros.insert(std::lower_bound(numeros.begin(), numeros.end(), x), x); }
    bool existe(uint32_t x) const {
        const Mapa<ULong>::Ids s{numeros.data(), static_cast<ULong>(numeros.size()), x};
        return arrcomun::busca_sin_verificar(s, FALSO).encontrado != FALSO;
    }
};

}  // namespace en_linea
