#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything in release, installs it into build/release/stage, builds
# the examples against that installation and runs the C and C++ demos.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
cmake --preset release
cmake --build --preset release
cmake --install build/release --prefix build/release/stage
cmake -S examples -B build/release/demo-instalada -G Ninja -DCMAKE_PREFIX_PATH="$PWD/build/release/stage"
cmake --build build/release/demo-instalada
build/release/demo-instalada/veldo_demo
build/release/demo-instalada/veldo_demo_hpp
