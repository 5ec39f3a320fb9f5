#!/usr/bin/env bash
# Builds and runs the whole test suite: g++ release, clang, and g++ with the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
for preset in release clang debug-asan; do
  echo "=== ${preset}"
  cmake --workflow --preset "${preset}"
done
