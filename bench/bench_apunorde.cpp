// SPDX-License-Identifier: MIT
// Lookups in the sorted pointer array against std::lower_bound over a
// sorted vector of the same pointers. Both call the same caller comparison,
// defined in another translation unit, through a function pointer: what is
// left to compare is what each search costs around the comparisons. The
// records carry distinct random keys and lie in memory in random key order;
// both arrays take their pointers in key order, which leaves them holding
// what inserts in any order would, without shifting on every insert. The
// probes are drawn from a long table (pares.h), half of them keys that are
// held, half random keys that are not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "apunorde.h"
#include "bench_apunorde_compara.h"
#include "pares.h"
#include "ratios.h"

namespace {

// n records with distinct random keys, in random order; pointers to them
// in key order; and the probes.
struct Datos {
    std::vector<RegistroBench> registros;
    std::vector<const RegistroBench *> en_orden;
    std::vector<ULong> sondas;

    explicit Datos(size_t n) {
        const auto claves = pares::distintos(n, 5);
        registros.resize(n);
        for (size_t i = 0; i < n; ++i) registros[i] = {claves[i], static_cast<ULong>(i)};
        for (const RegistroBench &r : registros) en_orden.push_back(&r);
        std::sort(en_orden.begin(), en_orden.end(),
                  [](const RegistroBench *a, const RegistroBench *b) { return a->clave < b->clave; });
        sondas = pares::sondas(claves, 6);
    }
};

void existe_apunorde(benchmark::State &estado) {
    Datos datos(static_cast<size_t>(estado.range(0)));
    apunorde_t *array = apunorde_nousar_crea(bench_compara_registros, nullptr, nullptr);
    for (const RegistroBench *r : datos.en_orden)
        apunorde_nousar_inserta_original(array, const_cast<RegistroBench *>(r), nullptr);
    ratios::recorre(estado, datos.sondas.size(), [&](size_t i) {
        return static_cast<size_t>(apunorde_nousar_existe(array, &datos.sondas[i], bench_compara_con_clave, nullptr));
    });
    apunorde_nousar_destruye(&array);
}

// The caller's comparison as a pointer the compiler cannot see through, as
// the library receives it.
using Comparacion = comparac_t (*)(const void *, const void *);
Comparacion comparacion_opaca() {
    static Comparacion volatile comparacion = bench_compara_con_clave;
    return comparacion;
}

void existe_lower_bound(benchmark::State &estado) {
    Datos datos(static_cast<size_t>(estado.range(0)));
    const std::vector<const RegistroBench *> punteros(datos.en_orden);
    const auto compara_con = comparacion_opaca();
    ratios::recorre(estado, datos.sondas.size(), [&](size_t i) {
        const ULong *clave = &datos.sondas[i];
        const auto p = std::lower_bound(punteros.begin(), punteros.end(), clave,
                                        [compara_con](const RegistroBench *e, const ULong *k) {
                                            return compara_con(e, k) == comparac_PRIMERO_MENOR;
                                        });
        return static_cast<size_t>(p != punteros.end() && compara_con(*p, clave) == comparac_IGUALES);
    });
}

// The library's search written out in the caller, with its probes (both
// ends first, then halving down to two neighbours) and none of its checks:
// against std::lower_bound it shows what the probe sequence costs, against
// apunorde what the exported call and its checks do.
size_t mismas_sondas(const RegistroBench *const *e, ULong n, const ULong *clave,
                     Comparacion compara_con) {
    if (n == 0) return 0;
    if (n == 1) return compara_con(e[0], clave) == comparac_IGUALES;
    const comparac_t comp1 = compara_con(e[0], clave);
    comparac_t comp2 = compara_con(e[n - 1], clave);
    if (comp1 != comparac_PRIMERO_MENOR) return comp1 == comparac_IGUALES;
    if (comp2 == comparac_PRIMERO_MENOR) return 0;
    ULong pos1 = 0, pos2 = n - 1;
    while (pos2 - pos1 > 1) {
        const ULong medio = pos1 + (pos2 - pos1) / 2;
        const comparac_t comp = compara_con(e[medio], clave);
        if (comp == comparac_PRIMERO_MENOR) {
            pos1 = medio;
        } else {
            pos2 = medio;
            comp2 = comp;
        }
    }
    return comp2 == comparac_IGUALES;
}

void existe_mismas_sondas(benchmark::State &estado) {
    Datos datos(static_cast<size_t>(estado.range(0)));
    const std::vector<const RegistroBench *> punteros(datos.en_orden);
    const auto compara_con = comparacion_opaca();
    const auto n = static_cast<ULong>(punteros.size());
    ratios::recorre(estado, datos.sondas.size(),
                    [&](size_t i) { return mismas_sondas(punteros.data(), n, &datos.sondas[i], compara_con); });
}

void registra() {
    ratios::propia("apunorde");
    ratios::registra_consulta("apunorde.existe", "apunorde", existe_apunorde, {1000, 100000, 1000000});
    ratios::registra_consulta("apunorde.existe", "std::lower_bound", existe_lower_bound, {1000, 100000, 1000000});
    ratios::registra_consulta("apunorde.existe", "same_probes_inline", existe_mismas_sondas, {1000, 100000, 1000000});
}

const bool registrado = ratios::agrega(registra);

}  // namespace
