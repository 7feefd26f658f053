#!/usr/bin/env bash
# Runs the window driver against the program inside a Wine session (see
# wine_session.sh). No print server is reachable here: the printout test sees
# no default printer.
#   window_tests.sh DRIVER.exe LUMAREK.exe [gtest options...]
set -euo pipefail
driver=$1
program=$2
shift 2
export CUPS_SERVER=/nonexistent/lumarek-no-cups.sock
LUMAREK_EXE=$(winepath -w "$program" 2>/dev/null)
export LUMAREK_EXE
export WINEDEBUG=-all
wine "$driver" "$@" </dev/null
