#!/usr/bin/env bash
# Installs what the build and the tests need, checks the formatting, builds, lints, and runs
# every test with ctest: once in an optimised build made with GCC, once built with Clang under
# AddressSanitizer and UndefinedBehaviorSanitizer with leak checking. Warnings are errors in
# both. Exits non-zero on any failure.
#
# The sanitizer pass also fuzzes the teacher's input, each fuzz target for
# LUMAREK_FUZZ_SECONDS seconds (30 unless set), side by side with its other tests.
#
# LUMAREK_TEST_SANITIZERS=0 leaves out the sanitizer pass (scripts/test-in-debian.sh does).
# LUMAREK_NICE=N runs it all at that niceness, in a session of its own (.ci/run runs it at
# 10, so that its parts that drive windows and browsers come first).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -n "${LUMAREK_NICE:-}" ] && [ "$(nice)" != "$LUMAREK_NICE" ]; then
  # In a session of its own: where the kernel shares the processors out between sessions
  # first (its autogroups), it is the session's nice value that counts against the others.
  exec setsid -w nice -n "$((LUMAREK_NICE - $(nice)))" bash "$here/test.sh" "$@"
fi
if [ -n "${LUMAREK_NICE:-}" ] && [ -w /proc/self/autogroup ]; then
  echo "$LUMAREK_NICE" >/proc/self/autogroup 2>/dev/null || true
fi
# shellcheck source=scripts/common.sh
source "$here/common.sh"

sanitizers=${LUMAREK_TEST_SANITIZERS:-1}
if [ "$sanitizers" = 1 ]; then
  lumarek_install_deps "${LUMAREK_SANITIZER_PACKAGES[@]}"
else
  # shellcheck disable=SC2119 # nothing beyond the usual packages
  lumarek_install_deps
fi
cd "$LUMAREK_ROOT"

jobs=$(nproc)

stage "Formatting ($(clang-format --version | sed 's/.*clang-format version \([^ ]*\).*/clang-format \1/'))"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen

stage "Optimised build with GCC ($(g++ -dumpfullversion)), $(cmake --version | head -n 1)"
# With line tables, which are all that a failing test's trace reads: full debug information
# makes the build a fifth longer.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  -DCMAKE_CXX_COMPILER=g++ -DLUMAREK_WERROR=ON)
lumarek_configure_and_build build "${optimised[@]}"

stage "Lint of the program's own code ($(clang-tidy --version | sed -n 's/.*LLVM version \([^ ]*\).*/clang-tidy \1/p'))"
# The Windows program's own code is linted by scripts/test-windows.sh, with its headers.
lumarek_configure_lint build-lint "${optimised[@]}"
lumarek_lint_sources build build-lint engine layout ui

stage "Tests of the optimised build"
ctest --test-dir build --output-on-failure --timeout 900 -j"$jobs"
lumarek_gtest_cases build

if [ "$sanitizers" != 1 ]; then
  stage "Sanitizer pass left out (LUMAREK_TEST_SANITIZERS=$sanitizers)"
  exit 0
fi

stage "Build with Clang ($(clang++ -dumpversion)) under the sanitizers"
# Line tables here too: the sanitizers' reports name the file and line of every frame.
lumarek_configure_and_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++ \
  -DLUMAREK_SANITIZE=ON -DLUMAREK_BUILD_BENCH=OFF -DLUMAREK_WERROR=ON -DLUMAREK_FUZZ_SECONDS="${LUMAREK_FUZZ_SECONDS:-30}"

stage "Tests under the sanitizers, the fuzz targets ${LUMAREK_FUZZ_SECONDS:-30} s each among them"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$LUMAREK_ROOT/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure --timeout 1800 -j"$jobs" -LE not-sanitized
lumarek_gtest_cases build-sanitize
stage "All passes done"
