#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmark suite from the release build, pinned to one CPU, in
# rounds, and prints Google Benchmark's table, the paired ratios to the
# standard peers (each round's own over the peer's in that round, their
# median and spread), and the machine it ran on.
#   tools/bench.sh [--cpu N] [--repetitions N] [google-benchmark flags...]
# e.g. tools/bench.sh --cpu 13 --benchmark_filter='^existe'
# --repetitions is the number of rounds (at least 5 by default). The run
# warns when the CPU it is pinned to is busy with other work before it
# starts: the paired ratios stand up to a shared load, single times do not.
set -euo pipefail
cd "$(dirname "$0")/.."

cpu=2
repeticiones=5
while (($#)); do
  case "$1" in
    --cpu) cpu="$2"; shift 2 ;;
    --repetitions) repeticiones="$2"; shift 2 ;;
    *) break ;;
  esac
done

# shellcheck source=tools/ocupacion.sh
. tools/ocupacion.sh

cmake --preset release >/dev/null
cmake --build --preset release -j6 --target veldo_bench >/dev/null

busy=$(ocupacion "${cpu}")
if ((busy > 5)); then
  echo "WARNING: CPU ${cpu} was ${busy}% busy before the run; its times will be disturbed" >&2
fi
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) CPUs; pinned to CPU ${cpu} (${busy}% busy before the run)"
echo "Caches: $(lscpu | sed -n 's/^\(L[123][di]* cache\): *\(.*\)/\1 \2/p' | paste -sd ';' -)"
echo "Compiler: $(g++ --version | head -1); $(date -u +%Y-%m-%d); ${repeticiones} rounds"
exec taskset -c "${cpu}" build/release/bench/veldo_bench --rounds="${repeticiones}" "$@"
