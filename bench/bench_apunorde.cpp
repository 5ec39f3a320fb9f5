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

void existe_lower_bound(benchmark::State &estado) {
    Datos datos(static_cast<size_t>(estado.range(0)));
    const std::vector<const RegistroBench *> punteros(datos.en_orden);
    comparac_t (*compara_con)(const void *, const void *) = bench_compara_con_clave;
    benchmark::DoNotOptimize(compara_con);
    ratios::recorre(estado, datos.sondas.size(), [&](size_t i) {
        const ULong *clave = &datos.sondas[i];
        const auto p = std::lower_bound(punteros.begin(), punteros.end(), clave,
                                        [compara_con](const RegistroBench *e, const ULong *k) {
                                            return compara_con(e, k) == comparac_PRIMERO_MENOR;
                                        });
        return static_cast<size_t>(p != punteros.end() && compara_con(*p, clave) == comparac_IGUALES);
    });
}

void registra() {
    ratios::propia("apunorde");
    ratios::registra_consulta("apunorde.existe", "apunorde", existe_apunorde, {1000, 100000, 1000000});
    ratios::registra_consulta("apunorde.existe", "std::lower_bound", existe_lower_bound, {1000, 100000, 1000000});
}

const bool registrado = ratios::agrega(registra);

}  // namespace
