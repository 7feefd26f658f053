#!/usr/bin/env bash
# Installs what the build and the tests need, builds, and runs every test with ctest.
# Exits non-zero on any failure.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

lumarek_install_deps
lumarek_configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$LUMAREK_ROOT/build" --output-on-failure --timeout 600 -j2
