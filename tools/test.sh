#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the static analysis, then builds and runs the whole test suite: g++
# release, clang (with the fuzzer), g++ with the address and
# undefined-behaviour sanitizers, and the 64-bit Windows DLL cross-built with
# mingw-w64, its tests run under Wine; then the whole suite again under
# clang's thread sanitizer, the reference (docs), the check of both
# libraries' ABI against abi/ (tools/abi.sh), and the Debian packages and the
# Windows zip made from those builds, installed and used (tools/paquetes.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
echo "=== static analysis"
tools/analisis_estatico.sh
for preset in release clang debug-asan mingw tsan; do
  echo "=== ${preset}"
  cmake --workflow --preset "${preset}"
done
# The reference: fails on any undocumented declaration or export.
echo "=== docs"
cmake --build --preset release --target docs
echo "=== abi"
tools/abi.sh
echo "=== packages"
tools/paquetes.sh
