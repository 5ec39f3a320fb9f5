#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmark suite from the release build, pinned to one CPU, in
# rounds, and prints Google Benchmark's table, the paired ratios to the
# standard peers (each round's own over the peer's in that round, their
# median and spread), and the machine it ran on.
#   tools/bench.sh [--cpu N] [--repetitions N] [--large | --sweep] [google-benchmark flags...]
# e.g. tools/bench.sh --cpu 13 --benchmark_filter='^existe'
# --repetitions is the number of rounds (9 by default). --large runs the
# large tier alone (10^8 numbers, 10^7 strings and ids, beside the sizes
# below them), which the default run leaves out; --sweep runs the sweep of
# the halving's fetch-ahead depth alone (existe_profundidad), which it
# leaves out too. The run warns when the CPU it is pinned to is busy with
# other work before it starts, and says how busy the rest of the machine
# was: the paired ratios stand up to a shared load, single times do not.
# Its output, saved, is what tools/tablas_rendimiento.py writes the README's
# tables from.
set -euo pipefail
cd "$(dirname "$0")/.."

cpu=2
repeticiones=9
aparte=()
while (($#)); do
  case "$1" in
    --cpu) cpu="$2"; shift 2 ;;
    --repetitions) repeticiones="$2"; shift 2 ;;
    --large) aparte=(--large '--benchmark_filter=^large\.'); shift ;;
    --sweep) aparte=(--sweep '--benchmark_filter=^existe_profundidad'); shift ;;
    *) break ;;
  esac
done

# shellcheck source=tools/ocupacion.sh
. tools/ocupacion.sh

cmake --preset release >/dev/null
cmake --build --preset release -j6 --target veldo_bench >/dev/null

busy=$(ocupacion "$cpu")
todas=$(ocupacion "$(seq -s, 0 $(($(nproc --all) - 1)))")
if ((busy > 5)); then
  echo "WARNING: CPU ${cpu} was ${busy}% busy before the run; its times will be disturbed" >&2
fi
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc --all) CPUs; pinned to CPU ${cpu} (${busy}% busy before the run)"
if ((todas > 10)); then
  echo "Load: shared with other work, the machine's CPUs ${todas}% busy before the run"
else
  echo "Load: the machine's CPUs ${todas}% busy before the run"
fi
echo "Caches: $(lscpu | sed -n 's/^\(L[123][di]* cache\): *\(.*\)/\1 \2/p' | paste -sd ';' -)"
echo "Compiler: $(g++ --version | head -1); $(date -u +%Y-%m-%d); ${repeticiones} rounds"
inicio=$(date +%s)
# A tenth of a second per benchmark and round: the rounds, not the length
# of each, are what the ratios' spread comes from.
taskset -c "${cpu}" build/release/bench/veldo_bench --rounds="${repeticiones}" --benchmark_min_time=0.1 \
  "${aparte[@]}" "$@"
echo "Run time: $((($(date +%s) - inicio + 30) / 60)) minutes"
