#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Static analysis of the library's and the components' sources: clang-tidy
# with the checks of .clang-tidy, then cppcheck's warning, performance and
# portability checks. Any finding fails the run; each false positive is
# marked in the code where it stands, with the reason. Windows-only sources
# are not analysed here (they do not compile on Linux).
set -euo pipefail
cd "$(dirname "$0")/.."

arbol=build/analisis
cmake -S . -B "${arbol}" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null

echo "--- clang-tidy"
# Its log is shown only when there are findings; the compiler's counts of
# the warnings that the checks leave out are left out of it too.
if ! run-clang-tidy -p "${arbol}" -quiet "$(pwd)/(core|containers|diagnostics|components)/" > "${arbol}/clang-tidy.log" 2>&1; then
  grep -v -e ' warnings\? generated\.$' -e '^clang-tidy' "${arbol}/clang-tidy.log"
  exit 1
fi

echo "--- cppcheck"
mapfile -t fuentes < <(ls components/*.cpp core/*.cpp containers/*.cpp diagnostics/*.cpp | grep -v -e '_win\.cpp$' -e '/entrada_dll\.cpp$')
cppcheck --std=c++20 --language=c++ -Iinclude -Icomponents -Icore -Icontainers -Idiagnostics --library=posix \
  --enable=warning,performance,portability --inline-suppr --error-exitcode=1 --quiet -j "$(nproc)" \
  --template='{file}:{line}: {severity}: {message} [{id}]' "${fuentes[@]}"
echo "static analysis: no findings"
