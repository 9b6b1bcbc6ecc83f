#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): every target, or only the
# targets named as arguments. The demo and the tests share one Release build,
# so switching between them rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
