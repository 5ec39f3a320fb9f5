#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the first run, tools/demo.sh, whole, as a new user meets it: each
# round on a fresh copy of the tree's tracked files (no build/ folder, no
# cache), pinned to two CPUs, and prints each round's seconds, their median
# and spread, and whether the median keeps within the budget of a minute;
# exits with 1 when it does not, unless --report-only (as the test suite
# runs it: there the demo must work, and its time is told, not judged, since
# a shared machine's time says little). The packages are expected in place
# (the demo installs what is missing, but a download's time is the network's).
#   tools/bench_demo.sh [--cpus LIST] [--rounds N] [--report-only]
# e.g. tools/bench_demo.sh --cpus 12,13 --rounds 5 (default: 0,1 and 3).
set -euo pipefail
cd "$(dirname "$0")/.."

cpus=0,1
rondas=3
presupuesto=60
juzga=1
while (($#)); do
  case "$1" in
    --cpus) cpus="$2"; shift 2 ;;
    --rounds) rondas="$2"; shift 2 ;;
    --report-only) juzga=0; shift ;;
    *) echo "usage: $0 [--cpus LIST] [--rounds N] [--report-only]" >&2; exit 2 ;;
  esac
done
if [ "$(tr ',' '\n' <<<"$cpus" | wc -l)" -ne 2 ]; then
  echo "--cpus must name two CPUs, not $cpus" >&2
  exit 2
fi
if ! [[ $rondas =~ ^[1-9][0-9]*$ ]]; then
  echo "--rounds must be a count of at least 1, not $rondas" >&2
  exit 2
fi

tools/deps.sh demo
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

# The load on those CPUs before the run: the rounds share them with
# whatever else runs there.
# shellcheck source=tools/ocupacion.sh
. tools/ocupacion.sh
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1); CPUs $cpus, $(ocupacion "$cpus")% busy before the run"

tiempos=()
for ((r = 1; r <= rondas; r++)); do
  copia=$trabajo/veldo-$r
  mkdir "$copia"
  git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$copia"
  inicio=$(date +%s.%N)
  if ! taskset -c "$cpus" "$copia/tools/demo.sh" >"$trabajo/demo-$r.log" 2>&1; then
    cat "$trabajo/demo-$r.log"
    echo "round $r: tools/demo.sh failed"
    exit 1
  fi
  fin=$(date +%s.%N)
  tiempos+=("$(awk -v a="$inicio" -v b="$fin" 'BEGIN { printf "%.1f", b - a }')")
  echo "round $r: ${tiempos[-1]} s"
  rm -rf "$copia"
done
printf '%s\n' "${tiempos[@]}" | sort -n | awk -v p="$presupuesto" -v juzga="$juzga" '{ t[NR] = $1 } END {
  m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
  printf "tools/demo.sh on a fresh tree, two CPUs: median %.1f s over %d rounds (%.1f to %.1f s); budget %d s: %s\n",
         m, NR, t[1], t[NR], p, (m < p ? "within" : "OVER")
  exit (m < p || !juzga ? 0 : 1) }'
