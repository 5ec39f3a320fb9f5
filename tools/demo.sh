#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The first run: installs the few packages that the library and its demos
# need (tools/deps.sh demo), builds the two libraries and veldo-view alone
# in release into build/demo, installs them into build/demo/veldo, builds
# the C and C++ demos against that installation as any program would be
# built, runs them, and then says where veldo is, how to build a program
# against it and where the reference is. tools/test.sh builds and tests
# everything else.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh demo
build=$PWD/build/demo
prefijo=$build/veldo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELDO_BUILD_TESTS=OFF -DVELDO_BUILD_BENCHMARKS=OFF -DVELDO_BUILD_EXAMPLES=OFF
cmake --build "$build"
cmake --install "$build" --prefix "$prefijo" >/dev/null
cmake -S examples -B "$build/demos" -G Ninja -DCMAKE_PREFIX_PATH="$prefijo"
cmake --build "$build/demos"
"$build/demos/veldo_demo"
"$build/demos/veldo_demo_hpp"

cat <<EOF

veldo is installed in $prefijo:
  include/veldo/   the headers; every declaration carries its contract
  lib/             libveldo.so and libvorntools.so, the CMake package, veldo.pc
  bin/veldo-view   the viewer of a published element count
A program against it, through pkg-config:
  cc program.c \$(PKG_CONFIG_PATH=$prefijo/lib/pkgconfig pkg-config --cflags --libs veldo) \\
     -Wl,-rpath,$prefijo/lib -o program
or through CMake: find_package(veldo 0.1 REQUIRED) and
target_link_libraries(program PRIVATE veldo::veldo), configured with
  -DCMAKE_PREFIX_PATH=$prefijo
as examples/CMakeLists.txt is (the demos' sources are in examples/).
The reference: README.md, and the HTML reference of the headers, made with
Doxygen (apt-get install doxygen) and installed beside the rest by
  cmake $build && cmake --build $build --target docs && cmake --install $build --prefix $prefijo
at $prefijo/share/doc/veldo/reference/index.html.
EOF
