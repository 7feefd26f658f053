#!/usr/bin/env bash
# Installs what is missing, builds the program alone into build-run/ and starts it.
#
# One line per stage; the full output of every stage goes to build-run/run.log, which is
# named if a stage fails. Arguments are passed on to the program.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so Lumarek cannot open its window." >&2
  exit 1
fi

build="$LUMAREK_ROOT/build-run"
log="$build/run.log"
mkdir -p "$build"
: >"$log"

LUMAREK_STAGE_NAME=run.sh

# logged DESCRIPTION command...: says what it does, and runs the command with its output in the log.
logged() {
  local what=$1
  shift
  stage "$what" | tee -a "$log"
  if ! "$@" >>"$log" 2>&1 </dev/null; then
    echo "run.sh: that failed; the full log is $log" >&2
    exit 1
  fi
}

missing_packages() {
  local p
  for p in "${LUMAREK_PROGRAM_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || return 0
  done
  return 1
}
if missing_packages; then
  # In the foreground: sudo may have to ask for a password.
  stage "installing the packages the program needs"
  lumarek_install_packages "${LUMAREK_PROGRAM_PACKAGES[@]}" >>"$log" 2>&1 || {
    echo "run.sh: that failed; the full log is $log" >&2
    exit 1
  }
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  # The program alone: no tests, no benchmarks. Ninja, whose build with nothing to do takes
  # a few hundredths of a second (make needs about a second for the same).
  logged "configuring (build-run/)" cmake -S "$LUMAREK_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
fi
logged "building lumarek" cmake --build "$build" --target lumarek -j"$(nproc)"
stage "starting Lumarek"
exec "$build/ui/lumarek" "$@"
