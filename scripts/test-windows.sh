#!/usr/bin/env bash
# Builds the project for 64-bit Windows with MinGW-w64 and runs its tests under Wine.
#
#   scripts/test-windows.sh
#
# Qt for Windows is not part of Debian, so the project is configured without the Qt
# window (LUMAREK_BUILD_UI=OFF): what is built and tested is everything else, the engine
# and its GoogleTest suites among it. GoogleTest is compiled for Windows from the sources
# that Debian's libgtest-dev ships. Every test that CTest knows of in that build runs
# under Wine, in a Wine prefix made for this run and removed afterwards; no display is
# needed unless LUMAREK_WINDOWS_DISPLAY=1, which starts a virtual X server for the run.
# Every program must run without any MinGW DLL beside it.
#
# Folders: build-windows/ (the build, and GoogleTest under build-windows/googletest/).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_deps "${LUMAREK_WINDOWS_PACKAGES[@]}"
cd "$LUMAREK_ROOT"

toolchain="$LUMAREK_ROOT/cmake/mingw-w64-x86_64.cmake"
build="$LUMAREK_ROOT/build-windows"
gtest_build="$build/googletest/build"
gtest_prefix="$build/googletest/install"
jobs=$(nproc)

LUMAREK_STAGE_NAME=windows

wine_prefix=""
cleanup() {
  local rc=$?
  set +e
  if [ -n "$wine_prefix" ]; then
    WINEPREFIX="$wine_prefix/prefix" wineserver -k 2>/dev/null
    WINEPREFIX="$wine_prefix/prefix" wineserver -w 2>/dev/null
    rm -rf "$wine_prefix"
  fi
  lumarek_stop_x_server
  exit "$rc"
}
trap cleanup EXIT
trap "exit 130" INT
trap "exit 143" TERM

stage "GoogleTest for Windows, from /usr/src/googletest"
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest_build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=ON >/dev/null
  cmake --build "$gtest_build" -j"$jobs" >/dev/null
  cmake --install "$gtest_build" >/dev/null
fi

# A Wine prefix of its own for this run: the tests' Windows, and nothing of the user's. Its
# home too is the run's own, so that what Wine writes there (menus, file types, fontconfig's
# cache) stays out of the user's.
wine_prefix=$(mktemp -d "${TMPDIR:-/tmp}/lumarek-wine.XXXXXX")
export WINEPREFIX="$wine_prefix/prefix"
export HOME="$wine_prefix/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
unset XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
mkdir -p "$WINEPREFIX" "$HOME"
export WINEDEBUG=-all
# No Mono or Gecko to install: the tests need neither, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

if [ "${LUMAREK_WINDOWS_DISPLAY:-0}" = 1 ]; then
  stage "Virtual X server for the Windows programs' windows"
  lumarek_start_x_server "$wine_prefix" 1024x768
else
  # Console programs only: Wine must not look for a display.
  unset DISPLAY WAYLAND_DISPLAY
fi

stage "Wine prefix"
# Every Wine session of the tests starts from a copy of a new prefix made once here, which
# no server holds once its wineboot has ended (tests/win32/wine_session.sh).
mkdir -p "$wine_prefix/template"
WINEPREFIX="$wine_prefix/template" wineboot --init </dev/null >/dev/null 2>&1 || {
  echo "FAIL: wineboot could not make a Wine prefix"
  exit 1
}
WINEPREFIX="$wine_prefix/template" wineserver -w
export LUMAREK_WINE_TEMPLATE="$wine_prefix/template"
# One wine server for the whole run, started apart from everything else: a server that a
# test program started would hold that program's output open, and CTest would wait for it.
wineserver -p </dev/null >/dev/null 2>&1
wineboot --init </dev/null >/dev/null 2>&1 || {
  echo "FAIL: wineboot could not make a Wine prefix"
  exit 1
}

stage "Configure and build with $(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
# One configure of the whole project; CTest then runs whatever tests it defines.
windows_options=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DCMAKE_FIND_ROOT_PATH="$gtest_prefix" -DLUMAREK_BUILD_UI=OFF -DLUMAREK_BUILD_BENCH=OFF -DLUMAREK_WERROR=ON)
lumarek_configure "${build#"$LUMAREK_ROOT"/}" "${windows_options[@]}"
cmake --build "$build" -j"$jobs"

stage "Lint of the Windows program's own code ($(clang-tidy --version | sed -n 's/.*LLVM version \([^ ]*\).*/clang-tidy \1/p'), for x86_64-w64-mingw32)"
mapfile -t mingw_tidy < <(lumarek_mingw_tidy_options)
lumarek_configure_lint build-windows-lint "${windows_options[@]}"
lumarek_lint_sources "$build" "$LUMAREK_ROOT/build-windows-lint" win32 -- "${mingw_tidy[@]}"

stage "No program needs a MinGW DLL"
mingw_dlls='^(libstdc\+\+-6|libgcc_s_seh-1|libwinpthread-1|libgomp-1|libssp-0)\.dll$'
bad=0
while IFS= read -r -d '' exe; do
  if x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | grep -Eiq "$mingw_dlls"; then
    echo "FAIL: ${exe#"$build"/} imports a MinGW DLL:"
    x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p'
    bad=1
  fi
done < <(find "$build" -path "$build/googletest" -prune -o -name '*.exe' -print0)
[ "$bad" -eq 0 ]

stage "Tests under $(wine --version)"
# Twice as many at once as there are processors: a Wine session spends most of its time
# waiting for its windows.
ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$((jobs * 2))"
lumarek_gtest_cases "$build"
