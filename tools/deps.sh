#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the build and the tests need, when any
# is missing: the native toolchains and libraries, and the mingw-w64 cross
# compiler with Wine for the Windows DLL and its tests; Boost and Abseil for
# the benchmarks' peers; Doxygen for the reference; clang-tidy and cppcheck
# for the static analysis; dpkg-dev and lintian for the Debian packages,
# abigail-tools for the ABI check, gdb for the pretty-printers' test, make
# for the plain build recipe (CMake's default generator); LLVM's dlltool
# and lld-link for the Windows DLLs' MSVC import libraries and the program
# built against them in MSVC mode.
# With the argument "demo", only what the library and its demos need
# (tools/demo.sh).
set -euo pipefail

paquetes=(cmake ninja-build g++ gcc pkg-config)
if [ "${1:-}" != demo ]; then
  paquetes+=(clang libclang-rt-14-dev libgtest-dev libbenchmark-dev binutils unicode-data
    g++-mingw-w64-x86-64-posix wine64 libboost-dev libabsl-dev doxygen clang-tidy cppcheck
    dpkg-dev lintian abigail-tools gdb make llvm lld)
fi
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if ((${#faltan[@]})); then
  echo "Installing: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
