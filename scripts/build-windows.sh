#!/usr/bin/env bash
# Builds the Windows program and its three packages:
#   dist/lumarek-<version>-win64.zip        the program, ready to run from a USB stick
#   dist/lumarek-<version>-win64-setup.exe  an installer for one user (Start-menu entry, uninstaller)
#   dist/lumarek-<version>-win64.msi        a Windows Installer package for a whole lab:
#                                           per machine, into Program Files, silent with /qn
#
#   scripts/build-windows.sh
#
# With a code-signing certificate (LUMAREK_SIGN_PKCS12, LUMAREK_SIGN_PASSWORD_FILE and
# optionally LUMAREK_SIGN_TIMESTAMP_URL, see packaging/windows/sign.sh) lumarek.exe, the
# installer and the MSI are signed; without one they are left unsigned, as it says.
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
windows="$LUMAREK_ROOT/packaging/windows"

LUMAREK_STAGE_NAME="windows package"
stage "build of Lumarek $version"
cmake -S "$LUMAREK_ROOT" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$LUMAREK_ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLUMAREK_BUILD_UI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumarek >/dev/null
# The publisher and the web site the MSI names: the build's configuration values.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
publisher=$(cached LUMAREK_MAKER_LINE)
website=$(cached LUMAREK_WEBSITE)
"$windows/sign.sh" --announce

rm -rf "$stage"
mkdir -p "$stage" "$dist"
x86_64-w64-mingw32-strip -o "$stage/lumarek.exe" "$build/win32/lumarek.exe"
"$windows/sign.sh" --url "$website" "$stage/lumarek.exe"
cp "$LUMAREK_ROOT/COPYING" "$stage/COPYING.txt"

zip_file="$dist/lumarek-$version-win64.zip"
rm -f "$zip_file"
(cd "$stage/.." && zip -q -X -r "$zip_file" Lumarek)
echo "Wrote ${zip_file#"$LUMAREK_ROOT"/}"

setup="$dist/lumarek-$version-win64-setup.exe"
makensis -V2 -DVERSION="$version" -DPROGRAM="$stage/lumarek.exe" -DLICENCE="$LUMAREK_ROOT/COPYING" \
  -DOUTFILE="$setup" "$windows/lumarek.nsi" >/dev/null
"$windows/sign.sh" --url "$website" "$setup"
echo "Wrote ${setup#"$LUMAREK_ROOT"/}"

msi="$dist/lumarek-$version-win64.msi"
"$windows/make-msi.sh" "$msi" "$version" "$stage/lumarek.exe" "$build/win32/pictures/lumarek.ico" \
  "$publisher" "$website"
"$windows/sign.sh" --url "$website" "$msi"
echo "Wrote ${msi#"$LUMAREK_ROOT"/} ($(stat -c %s "$msi") bytes)"
