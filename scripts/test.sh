#!/usr/bin/env bash
# Fresh machine to test summary: installs the packages, builds, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Release: debug info would make every statically linked test binary ~150 MB.
BUILD_TYPE=${BUILD_TYPE:-Release} bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# qmllint checks every QML file of the module and fails on any warning.
cmake --build "$BUILD_DIR" --target all_qmllint
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300
