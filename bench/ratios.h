/* SPDX-License-Identifier: MIT */
// The benchmark suite's frame. Benchmarks are named
// "operation/implementation/size"; an implementation is either one of the
// library's (registered with `propia`) or a peer a user would pick instead.
//
// A run is a number of rounds (--rounds=N). In each round every benchmark
// runs once, and the implementations of one operation at one size run back
// to back, in an order drawn anew each round, so that the library's time and
// a peer's in one round were taken a few seconds apart under the same load.
// The run ends with the paired ratios: for each round, the library's time
// over the peer's in that round; their median over the rounds, with the
// lowest and the highest, is what the run says. Memory benchmarks compare
// heap bytes per element the same way.
//
// A lookup benchmark runs in two modes: throughput, where successive
// lookups are independent and the processor may overlap them, and latency
// (the operation's name followed by ".latencia"), where each probe is
// chosen by the previous lookup's result, so that each waits for the last.
//
// `--tiny` runs every benchmark once at a tiny size: a check that the suite
// builds and runs, timing nothing (with --large, the large tier's too; with
// --sweep, the sweep's).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ratios {

// The counter that memory benchmarks set: heap bytes per element.
inline constexpr const char *kBytesPorElemento = "bytes_per_elem";

// Registers one benchmark over the given sizes (a tiny one under --tiny).
// Each family's file registers its benchmarks from a function passed to
// `agrega`, which runs when the suite starts.
void registra(const std::string &operacion, const std::string &implementacion, void (*funcion)(benchmark::State &),
              std::initializer_list<int64_t> tamanyos);

// Registers a lookup benchmark in both modes: as `operacion` (throughput)
// and as `operacion` + ".latencia"; the function runs its lookups through
// `recorre`, which reads the mode from the state.
void registra_consulta(const std::string &operacion, const std::string &implementacion,
                       void (*funcion)(benchmark::State &), std::initializer_list<int64_t> tamanyos);

// Marks an implementation as the library's own: the ratios are its times
// over the peers'.
void propia(const std::string &implementacion);

// Adds a registration function; returns true so that a file can call it
// from a namespace-scope initializer.
bool agrega(void (*registro)());

// Whether the run is the once-through check.
bool minima();

// Whether the run takes in the large tier (--large): its operations are
// named "large." and registered only then, each at the sizes below its
// largest too, so that one run shows how cost and memory grow.
bool grande();

// Whether the run takes in the sweep of the halving's fetch-ahead depth
// (--sweep): its operations are named "existe_profundidad" and registered
// only then.
bool barrido();

// The size in bytes of the largest cache of the CPU the run is on.
std::size_t cache_ultimo_nivel();

// Whether a benchmark registered by registra_consulta runs in latency mode.
inline bool latencia(const benchmark::State &estado) { return estado.range(1) != 0; }

// Runs one lookup per iteration, consulta(i) on probe i of a table of
// num_sondas probes (a power of two), walking the table in order. In
// latency mode the lowest bit of each result is added to the step, so that
// the next probe is known only once the lookup has finished; the results
// feed a sum either way, so that no lookup can be left out.
template <class Consulta>
void recorre(benchmark::State &estado, std::size_t num_sondas, Consulta consulta) {
    const std::size_t mascara = num_sondas - 1;
    std::size_t i = 0;
    std::size_t suma = 0;
    if (latencia(estado)) {
        for (auto _ : estado) {
            const auto r = static_cast<std::size_t>(consulta(i & mascara));
            suma += r;
            i += 1 + (r & 1);
        }
    } else {
        for (auto _ : estado) {
            suma += static_cast<std::size_t>(consulta(i & mascara));
            ++i;
        }
    }
    benchmark::DoNotOptimize(suma);
    estado.SetItemsProcessed(estado.iterations());
}

}  // namespace ratios
