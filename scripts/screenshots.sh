#!/usr/bin/env bash
# Takes PNG screenshots of the main window in a virtual X server: the settings
# panel, and a round in progress.
#
# Usage: scripts/screenshots.sh [output directory]   (default: build/screenshots)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_deps xdotool imagemagick
out=${1:-"$LUMAREK_ROOT/build/screenshots"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

lumarek_configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
program="$LUMAREK_ROOT/build/ui/lumarek"

display=99
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=":${display}"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

xvfb_pid=""
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

"$program" </dev/null &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumarek$' | head -n 1)
sleep 1

shoot() {
  import -window "$window" "$out/$1.png"
  echo "Wrote $out/$1.png"
}

shoot settings
# START, in the middle of the settings panel's lower left.
xdotool mousemove --window "$window" 236 464 click 1
sleep 1
shoot round
