#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the packages from the release and mingw builds (which must be built
# already, as tools/test.sh leaves them) and tries them as a user would:
# - the Debian packages: lintian finds no error; each carries the licence's
#   terms in its copyright file; installed with dpkg -i, they serve a C
#   program built through the CMake package and through pkg-config with no
#   path given, and GDB prints the containers of a program with the printers
#   it loads by itself; then they are removed;
# - the Windows .zip: it carries the licence; unpacked, it serves a C++
#   program linked statically against its import libraries, a C program
#   built through its CMake package, and a C program built with MSVC's ABI
#   (clang in MSVC mode, lld-link) against its .lib files directly and
#   through its CMake package, all run under Wine beside the zip's DLLs, the
#   last printing what its native build printed.
set -euo pipefail
cd "$(dirname "$0")/.."
fuentes=$PWD
trabajo=$(mktemp -d)
paquetes=(libveldo-dev libveldo0)
quita() {
  dpkg --purge "${paquetes[@]}" >/dev/null 2>&1 || true
  rm -rf "$trabajo"
}
trap quita EXIT

# The licence's terms as LICENSE words them, from its first paragraph on.
terminos() { sed -n '/^Permission/,$p' LICENSE; }

echo "--- Debian packages"
(cd build/release && rm -rf paquetes && cpack -G DEB >/dev/null)
debs=(build/release/paquetes/*.deb)
lintian --fail-on error "${debs[@]}" | tee "$trabajo/lintian.txt"
# Nor any remark, at any level, on the copyright file or the licence.
if grep -Ei 'copyright|licen[cs]e' "$trabajo/lintian.txt"; then exit 1; fi
dpkg -i "${debs[@]}" >/dev/null
# Each package's copyright file (machine-readable, as lintian reads it)
# ends with the Expat licence's paragraph, worded as LICENSE: its text's
# lines are indented, a lone "." for an empty line.
for p in "${paquetes[@]}"; do
  copyright=/usr/share/doc/$p/copyright
  if ! awk '/^License: Expat$/ { desde = NR } { l[NR] = $0 } END { for (i = desde + 1; i <= NR; i++) print l[i] }' \
       "$copyright" | sed 's/^ //; s/^\.$//' | cmp -s - <(terminos); then
    echo "$copyright does not carry the terms of LICENSE"; exit 1
  fi
done
cmake -S tests/consumidor -B "$trabajo/cmake" -G Ninja >/dev/null
cmake --build "$trabajo/cmake" >/dev/null
"$trabajo/cmake/solo_aulonord"
test "$(pkg-config --variable=libdir veldo)" = /usr/lib
# shellcheck disable=SC2046  # the flags are words
cc tests/consumidor/solo_aulonord.c $(pkg-config --cflags --libs veldo) -o "$trabajo/por_pkgconfig"
"$trabajo/por_pkgconfig"
# The native output of the program that the zip's MSVC-mode builds repeat.
# shellcheck disable=SC2046  # the flags are words
cc tests/consumidor/sin_crt.c $(pkg-config --cflags --libs veldo) -o "$trabajo/sin_crt"
"$trabajo/sin_crt" >"$trabajo/sin_crt.txt"
veldo-view --help >/dev/null
# GDB loads the printers for the installed library by itself.
# shellcheck disable=SC2046  # the flags are words
cc -g -O0 tests/gdb_veldo.c $(pkg-config --cflags --libs veldo) -o "$trabajo/gdb_veldo"
cmake -DGDB=gdb -DPROGRAMA="$trabajo/gdb_veldo" -DIMPRESORES= -P tests/gdb_veldo.cmake
dpkg --purge "${paquetes[@]}" >/dev/null
for resto in /usr/lib/libveldo.so.0 /usr/include/veldo /usr/bin/veldo-view; do
  if [ -e "$resto" ]; then echo "left after removal: $resto"; exit 1; fi
done

echo "--- Windows zip"
(cd build/mingw && rm -rf paquetes && cpack -G ZIP >/dev/null)
zip=(build/mingw/paquetes/*.zip)
(cd "$trabajo" && cmake -E tar xf "$fuentes/${zip[0]}")
raices=("$trabajo"/veldo-*-win64)
raiz=${raices[0]}
for f in LICENSE.txt bin/veldo.dll bin/vorntools.dll bin/veldo-view.exe lib/libveldo.dll.a lib/libvorntools.dll.a \
         lib/veldo.def lib/vorntools.def lib/veldo.lib lib/vorntools.lib \
         include/veldo/aulonord.h include/veldo/veldo_version.h lib/cmake/veldo/veldoConfig.cmake; do
  if [ ! -e "$raiz/$f" ]; then echo "not in the zip: $f"; exit 1; fi
done
cmp LICENSE "$raiz/LICENSE.txt"
# The zip's pkg-config file finds its prefix wherever the zip is unpacked.
libdir_zip=$(PKG_CONFIG_PATH="$raiz/lib/pkgconfig" pkg-config --variable=libdir veldo)
test "$(cd "$libdir_zip" && pwd -P)" = "$(cd "$raiz/lib" && pwd -P)"
# Without the debugger, a crash ends the program with a failing status.
export WINEPREFIX=$fuentes/build/mingw/wine WINEDEBUG=-all WINEDLLOVERRIDES=winedbg.exe=d
wine=/usr/lib/wine/wine64
cmake -DCXX=x86_64-w64-mingw32-g++-posix -DOBJDUMP=x86_64-w64-mingw32-objdump -DWINE=$wine \
  -DCABECERAS="$raiz/include/veldo" -DIMPORTACION="$raiz/lib" -DDLLS="$raiz/bin" \
  -DFUENTES="$fuentes/tests" -DDESTINO="$trabajo/hilos" -P tests/consumidor_win.cmake
cmake -S tests/consumidor -B "$trabajo/cmake_win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$raiz" >/dev/null
cmake --build "$trabajo/cmake_win" >/dev/null
cp "$raiz"/bin/*.dll "$trabajo/cmake_win/"
$wine "$trabajo/cmake_win/solo_aulonord.exe"
cmake -DCLANG=clang -DLLD_LINK=lld-link -DDLLTOOL=llvm-dlltool -DOBJDUMP=x86_64-w64-mingw32-objdump -DWINE=$wine \
  -DRAIZ="$raiz" -DFUENTES="$fuentes/tests" -DDESTINO="$trabajo/msvc" -DESPERADA="$trabajo/sin_crt.txt" \
  -P tests/consumidor_msvc.cmake
echo "packages: ok"
