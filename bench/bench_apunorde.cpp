// Lookups in the sorted pointer array against std::lower_bound over a
// sorted vector of the same pointers. Both call the same caller comparison,
// defined in another translation unit, through a function pointer: what is
// left to compare is what each search costs around the comparisons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "apunorde.h"
#include "bench_apunorde_compara.h"
#include "ratios.h"

namespace {

// n records with distinct keys, and probe keys of which half are present.
struct Datos {
    std::vector<RegistroBench> registros;
    std::vector<ULong> sondas;

    explicit Datos(size_t n) : registros(n) {
        for (size_t i = 0; i < n; ++i) registros[i] = {static_cast<ULong>(i) * 2, static_cast<ULong>(i)};
        std::mt19937 azar(5);
        sondas.resize(n);
        for (size_t i = 0; i < n; ++i) sondas[i] = static_cast<ULong>(azar() % (2 * n));
    }
};

void busca_apunorde(benchmark::State &estado) {
    Datos datos(static_cast<size_t>(estado.range(0)));
    apunorde_t *array = apunorde_nousar_crea(bench_compara_registros, nullptr, nullptr);
    for (RegistroBench &r : datos.registros) apunorde_nousar_inserta_original(array, &r, nullptr);
    for (auto _ : estado) {
        size_t hallados = 0;
        for (ULong clave : datos.sondas) hallados += apunorde_nousar_busca(array, &clave, bench_compara_con_clave) != VELDO_ULONG_MAX;
        benchmark::DoNotOptimize(hallados);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
    apunorde_nousar_destruye(&array);
}

void busca_lower_bound(benchmark::State &estado) {
    Datos datos(static_cast<size_t>(estado.range(0)));
    std::vector<const RegistroBench *> punteros;
    for (const RegistroBench &r : datos.registros) punteros.push_back(&r);
    comparac_t (*compara)(const void *, const void *) = bench_compara_con_clave;
    benchmark::DoNotOptimize(compara);
    for (auto _ : estado) {
        size_t hallados = 0;
        for (ULong clave : datos.sondas) {
            const auto p = std::lower_bound(punteros.begin(), punteros.end(), &clave,
                                            [compara](const RegistroBench *e, const ULong *k) {
                                                return compara(e, k) == comparac_PRIMERO_MENOR;
                                            });
            hallados += p != punteros.end() && compara(*p, &clave) == comparac_IGUALES;
        }
        benchmark::DoNotOptimize(hallados);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void registra() {
    ratios::propia("apunorde");
    ratios::registra("apunorde.busca", "apunorde", busca_apunorde, {1000, 100000, 1000000});
    ratios::registra("apunorde.busca", "std::lower_bound", busca_lower_bound, {1000, 100000, 1000000});
}

const bool registrado = ratios::agrega(registra);

}  // namespace
