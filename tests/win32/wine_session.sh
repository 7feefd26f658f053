#!/usr/bin/env bash
# Runs a command in a Wine session made for it: a private virtual X server, a
# fresh Wine prefix with Wine's own fonts copied in, "Arial" shown in its
# metric-compatible Liberation face, and one virtual desktop, so that windows
# get their frames and every program of the session shares one desktop.
#
#   wine_session.sh COMMAND [ARGUMENTS...]
#
# The command runs with WINEPREFIX and DISPLAY set; it may start Windows
# programs with `wine`. The prefix and the X server are removed afterwards.
# LUMAREK_WINE_DPI (default 96) sets the desktop's dots per inch; LUMAREK_WINE_DESKTOP
# (default 1024x768) its size.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/lumarek-wine.XXXXXX")
xvfb_pid=""
cleanup() {
  local rc=$?
  set +e
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null
  WINEPREFIX="$work/prefix" wineserver -w 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT

display=${LUMAREK_WINE_DISPLAY_NUMBER:-120}
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done

export WINEPREFIX="$work/prefix"
mkdir -p "$WINEPREFIX"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko to install: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -p </dev/null >/dev/null 2>&1
wineboot --init </dev/null >"$work/wineboot.log" 2>&1

# Debian's Wine does not load its own fonts by itself.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

dpi=${LUMAREK_WINE_DPI:-96}
dpi_hex=$(printf '%08x' "$dpi")
cat >"$work/session.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="${LUMAREK_WINE_DESKTOP:-1024x768}"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Arial"="Liberation Sans"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$dpi_hex

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:$dpi_hex
REG
wine regedit /S "$work/session.reg" </dev/null >/dev/null 2>&1
# The desktop reads its keys when it starts: a new server with the saved registry.
wineserver -k
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1

"$@"
