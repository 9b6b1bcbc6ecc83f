#!/usr/bin/env bash
# Fresh machine to test summary: installs the packages, builds, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# qmllint checks every QML file of the module and fails on any warning.
cmake --build "$BUILD_DIR" --target all_qmllint
# The C++ follows .clang-format; a file that does not fails the run.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# The tests see only the app's fonts (see tests/test-fonts.conf.in). They run
# twice, in the C locale and in zones on either side of the date line, so that
# none of them leans on the machine's locale or time zone.
run_suite() {
  TZ="$1" LANG="$2" LC_ALL="$2" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300
}
echo "== tests, TZ UTC-11, C locale"
run_suite '<-11>11' C
echo "== tests, TZ UTC+14, C.UTF-8 locale"
run_suite '<+14>-14' C.UTF-8
