#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The ABI of libveldo and libvorntools, checked against the baselines in
# abi/: builds the two libraries with debug information (g++, -O2 -g, in
# build/abi), describes what their public headers and exported symbols make
# of them with libabigail's abidw, and compares that with abidiff.
#   tools/abi.sh           fails, printing abidiff's report, on any change
#   tools/abi.sh --bless   writes the new descriptions into abi/ (for an
#                          intended change; commit them with it)
# The descriptions leave out paths and source lines, so that they depend
# only on the interface.
set -euo pipefail
cd "$(dirname "$0")/.."

bendice=false
case "${1:-}" in
  --bless) bendice=true ;;
  "") ;;
  *) echo "usage: tools/abi.sh [--bless]" >&2; exit 1 ;;
esac

build=build/abi
# Quiet unless it fails.
calla() {
  local salida
  if ! salida=$("$@" 2>&1); then printf '%s\n' "$salida"; exit 1; fi
}
calla cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=gcc \
  -DCMAKE_CXX_COMPILER=g++ -DVELDO_BUILD_TESTS=OFF -DVELDO_BUILD_BENCHMARKS=OFF -DVELDO_BUILD_EXAMPLES=OFF
calla cmake --build "$build" --target veldo vorntools veldo_changelog_debian
rm -rf "$build/stage"
calla cmake --install "$build" --prefix "$build/stage" --component desarrollo

# The public headers, by the source paths that the debug information names:
# the installed ones, found where they come from.
cabeceras=()
for instalada in "$build"/stage/include/veldo/*; do
  [ -f "$instalada" ] || continue  # veldo_detail/: the C++ layer's parts, no ABI
  nombre=$(basename "$instalada")
  for origen in include components "$build/include"; do
    if [ -e "$origen/$nombre" ]; then cabeceras+=(--header-file "$PWD/$origen/$nombre"); break; fi
  done
done

fallos=0
for lib in veldo vorntools; do
  nuevo="$build/lib$lib.abi"
  abidw "${cabeceras[@]}" --drop-private-types --no-corpus-path --no-comp-dir-path \
    --no-show-locs --type-id-style hash --out-file "$nuevo" "$build/lib$lib.so"
  if $bendice; then
    { echo '<!-- SPDX-License-Identifier: MIT -->'; cat "$nuevo"; } >"abi/lib$lib.abi"
    echo "abi/lib$lib.abi written"
  elif ! abidiff "abi/lib$lib.abi" "$nuevo" >"$build/lib$lib.abidiff" 2>&1; then
    echo "lib$lib: the ABI differs from abi/lib$lib.abi (tools/abi.sh --bless if that is intended):"
    cat "$build/lib$lib.abidiff"
    fallos=1
  fi
done
if ! $bendice && ((fallos == 0)); then echo "ABI: as in abi/"; fi
exit "$fallos"
