#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so Lumarek cannot open its window." >&2
  exit 1
fi

# shellcheck disable=SC2119 # nothing beyond the usual packages
lumarek_install_deps
lumarek_configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$LUMAREK_ROOT/build/ui/lumarek" "$@"
