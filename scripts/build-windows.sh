#!/usr/bin/env bash
# Builds the Windows program and its two packages:
#   dist/lumarek-<version>-win64.zip        the program, ready to run from a USB stick
#   dist/lumarek-<version>-win64-setup.exe  an installer (Start-menu entry, uninstaller)
#
#   scripts/build-windows.sh
#
# Cross-compiled with MinGW-w64 through cmake/mingw-w64-x86_64.cmake, in a
# release build of its own (build-windows-release/), without the tests.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_deps "${LUMAREK_WINDOWS_PACKAGES[@]}"
cd "$LUMAREK_ROOT"

version=$(sed -n 's/^project(Lumarek VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build="$LUMAREK_ROOT/build-windows-release"
dist="$LUMAREK_ROOT/dist"
stage="$build/stage/Lumarek"

echo "== [windows package] build of Lumarek $version"
cmake -S "$LUMAREK_ROOT" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$LUMAREK_ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLUMAREK_BUILD_UI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumarek >/dev/null

rm -rf "$stage"
mkdir -p "$stage" "$dist"
x86_64-w64-mingw32-strip -o "$stage/lumarek.exe" "$build/win32/lumarek.exe"

zip_file="$dist/lumarek-$version-win64.zip"
rm -f "$zip_file"
(cd "$stage/.." && zip -q -X -r "$zip_file" Lumarek)
echo "Wrote ${zip_file#"$LUMAREK_ROOT"/}"

setup="$dist/lumarek-$version-win64-setup.exe"
makensis -V2 -DVERSION="$version" -DPROGRAM="$stage/lumarek.exe" -DOUTFILE="$setup" \
  "$LUMAREK_ROOT/packaging/windows/lumarek.nsi" >/dev/null
echo "Wrote ${setup#"$LUMAREK_ROOT"/}"
