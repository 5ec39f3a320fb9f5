#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the static analysis, then builds and runs the whole test suite: g++
# release, clang (with the fuzzer), g++ with the address and
# undefined-behaviour sanitizers, and the 64-bit Windows DLL cross-built with
# mingw-w64, its tests run under Wine; then the whole suite again under
# clang's thread sanitizer, the reference (docs), the check of both
# libraries' ABI against abi/ (tools/abi.sh), the Debian packages and the
# Windows zip made from those builds, installed and used (tools/paquetes.sh),
# and the first run, tools/demo.sh, on a fresh copy of the tree, its time
# told (tools/bench_demo.sh, which judges it against its budget when run by
# hand).
# Ends with a table of the stages: each one's result and time. The first
# stage that fails ends the run, with status 1; the stages after it are
# listed as not run.
set -euo pipefail
cd "$(dirname "$0")/.."

etapas=(deps "static analysis" release clang debug-asan mingw tsan docs abi packages demo)
resultados=()
tiempos=()

resumen() {
  local total=0 i
  echo
  echo "=== summary"
  printf '%-16s %-8s %s\n' stage result time
  for i in "${!etapas[@]}"; do
    if ((i < ${#resultados[@]})); then
      printf '%-16s %-8s %d:%02d\n' "${etapas[i]}" "${resultados[i]}" $((tiempos[i] / 60)) $((tiempos[i] % 60))
      total=$((total + tiempos[i]))
    else
      printf '%-16s %s\n' "${etapas[i]}" "not run"
    fi
  done
  printf '%-16s %-8s %d:%02d\n' total "" $((total / 60)) $((total % 60))
}

# etapa command...: runs the next stage of the list above.
etapa() {
  local nombre=${etapas[${#resultados[@]}]} inicio=$SECONDS resultado=passed
  echo "=== ${nombre}"
  "$@" || resultado=failed
  resultados+=("$resultado")
  tiempos+=($((SECONDS - inicio)))
  if [ "$resultado" = failed ]; then
    resumen
    exit 1
  fi
}

etapa tools/deps.sh
etapa tools/analisis_estatico.sh
for preset in release clang debug-asan mingw tsan; do
  etapa cmake --workflow --preset "${preset}"
done
# The reference: fails on any undocumented declaration or export.
etapa cmake --build --preset release --target docs
etapa tools/abi.sh
etapa tools/paquetes.sh
etapa tools/bench_demo.sh --rounds 1 --report-only
resumen
