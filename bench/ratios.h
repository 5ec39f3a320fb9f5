// The benchmark suite's frame. Benchmarks are named
// "operation/implementation/size"; an implementation is either one of the
// library's (registered with `propia`) or a peer a user would pick instead.
// Beside Google Benchmark's table, a run ends with each of the library's
// times as a ratio of each peer's at the same operation and size (medians
// when the run has repetitions), and with the memory counters side by side.
//
// `--tiny` runs every benchmark once at a tiny size: a check that the suite
// builds and runs, timing nothing.
#pragma once

#include <benchmark/benchmark.h>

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
benchmark::internal::Benchmark *registra(const std::string &operacion, const std::string &implementacion,
                                         void (*funcion)(benchmark::State &),
                                         std::initializer_list<int64_t> tamanyos);

// Marks an implementation as the library's own: the ratios are its times
// over the peers'.
void propia(const std::string &implementacion);

// Adds a registration function; returns true so that a file can call it
// from a namespace-scope initializer.
bool agrega(void (*registro)());

// Whether the run is the once-through check.
bool minima();

}  // namespace ratios
