#!/usr/bin/env bash
# Runs a command in a Wine session made for it: a private virtual X server, a
# fresh Wine prefix with Wine's own fonts copied in, "Arial" shown in its
# metric-compatible Liberation face, and one virtual desktop, so that windows
# get their frames and every program of the session shares one desktop.
#
#   wine_session.sh COMMAND [ARGUMENTS...]
#
# The command runs with WINEPREFIX, DISPLAY and HOME set, all three the session's own; it
# may start Windows programs with `wine`. The prefix, the home and the X server are removed
# afterwards.
# LUMAREK_WINE_DPI (default 96) sets the desktop's dots per inch; LUMAREK_WINE_DESKTOP
# (default 1024x768) its size. LUMAREK_WINE_TEMPLATE, when set, names a Wine prefix that
# `wineboot --init` has made and that no Wine server holds: the session's prefix is a copy.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/lumarek-wine.XXXXXX")
cleanup() {
  local rc=$?
  set +e
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null
  WINEPREFIX="$work/prefix" wineserver -w 2>/dev/null
  lumarek_stop_x_server
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT

lumarek_start_x_server "$work" 1280x1024

# Nothing of the user's session: the home, the settings, the caches (fontconfig's among
# them), the menus Wine makes for installed programs, the session bus and sound server
# (found through XDG_RUNTIME_DIR) all are the session's own or absent. No print server of
# the machine is asked: a test that prints brings its own.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
unset XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"
export CUPS_SERVER="$work/no-print-server.sock"

export WINEPREFIX="$work/prefix"
mkdir -p "$WINEPREFIX"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko to install: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -n "${LUMAREK_WINE_TEMPLATE:-}" ]; then
  # A prefix that wineboot made once for the whole run, copied: the same as a new one, and
  # no wineboot in every session.
  cp -a "$LUMAREK_WINE_TEMPLATE/." "$WINEPREFIX/"
  wineserver -p </dev/null >/dev/null 2>&1
else
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot --init </dev/null >"$work/wineboot.log" 2>&1
fi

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
