#!/usr/bin/env bash
# Installs what the build and the tests need, checks the formatting, builds, lints, and runs
# every test with ctest: once in an optimised build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer with leak checking. Exits non-zero on any failure.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

lumarek_install_deps
cd "$LUMAREK_ROOT"

echo "== Formatting"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and tests"
lumarek_configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== Lint (clang-tidy) of the program's own code"
tidy_log=$(mktemp)
if ! git ls-files -- 'engine/*.cpp' 'ui/*.cpp' | xargs clang-tidy -p build --quiet --warnings-as-errors='*' >"$tidy_log" 2>&1; then
  grep -v 'warnings generated' "$tidy_log"
  exit 1
fi
rm -f "$tidy_log"

ctest --test-dir build --output-on-failure --timeout 900 -j"$jobs"

echo "== Build and tests under the sanitizers"
lumarek_configure_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLUMAREK_SANITIZE=ON -DLUMAREK_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$LUMAREK_ROOT/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure --timeout 1800 -j"$jobs" -LE not-sanitized
