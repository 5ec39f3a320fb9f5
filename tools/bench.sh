#!/usr/bin/env bash
# Runs the benchmark suite from the release build, pinned to one CPU, with
# repetitions, and prints Google Benchmark's table, the medians as ratios to
# the standard peers, and the machine it ran on.
#   tools/bench.sh [--cpu N] [--repetitions N] [google-benchmark flags...]
# e.g. tools/bench.sh --benchmark_filter='existe/'
set -euo pipefail
cd "$(dirname "$0")/.."

cpu=2
repeticiones=3
while (($#)); do
  case "$1" in
    --cpu) cpu="$2"; shift 2 ;;
    --repetitions) repeticiones="$2"; shift 2 ;;
    *) break ;;
  esac
done

cmake --preset release >/dev/null
cmake --build --preset release -j6 --target veldo_bench >/dev/null

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) CPUs; pinned to CPU ${cpu}"
echo "Caches: $(lscpu | sed -n 's/^\(L[123][di]* cache\): *\(.*\)/\1 \2/p' | paste -sd ';' -)"
echo "Compiler: $(g++ --version | head -1); $(date -u +%Y-%m-%d)"
exec taskset -c "${cpu}" build/release/bench/veldo_bench \
  --benchmark_repetitions="${repeticiones}" --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_color=false "$@"
