#!/usr/bin/env bash
# locked_down.sh [--folder DIR] [--expect STATUS] COMMAND [ARGUMENTS...]
#
# Runs a program as a locked-down lab account would meet it: with a home folder
# that is empty and read-only, with every XDG_* variable unset, and from a
# read-only program folder. Without --folder, COMMAND is a program that is
# copied into a program folder of its own, and the copy runs; with --folder,
# DIR (the program's installed tree) is made read-only and COMMAND runs as it
# is given. As root the folders are made read-only in a private mount namespace
# (nothing is mounted on the machine itself); otherwise their write permissions
# are taken away. Before the run it checks that no folder can be written to.
#
# The command must end with STATUS (default 0) and say nothing on standard
# error but Qt's own messages listed below. LUMAREK_STAND_IN_PRINTOUTS names a
# writable folder for a stand-in printer. Exits 77 (skipped) where a folder
# cannot be made read-only.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${1:-}" = --locked ]; then
  # Inside: the folders are read-only; the command runs.
  log=$2 home=$3 folder=$4
  shift 4
  for dir in "$home" "$folder"; do
    if touch "$dir/.lumarek-probe" 2>/dev/null; then
      rm -f "$dir/.lumarek-probe"
      echo "SKIP: $dir could not be made read-only"
      exit 77
    fi
  done
  while IFS= read -r name; do unset "$name"; done < <(compgen -e | grep '^XDG_' || true)
  export HOME="$home"
  cd /
  exec "$@" 2>"$log"
fi

folder=
expect=0
while [ $# -gt 0 ]; do
  case "$1" in
    --folder) folder=$2 && shift 2 ;;
    --expect) expect=$2 && shift 2 ;;
    *) break ;;
  esac
done

work=$(mktemp -d)
# shellcheck disable=SC2317 # called by the trap
cleanup() {
  chmod -R u+w "$work" 2>/dev/null
  if [ -n "$folder" ] && [ "$(id -u)" -ne 0 ]; then chmod -R u+w "$folder" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/printouts"
export LUMAREK_STAND_IN_PRINTOUTS="${LUMAREK_STAND_IN_PRINTOUTS:-$work/printouts}"
command=("$@")
if [ -z "$folder" ]; then
  folder="$work/program"
  mkdir -p "$folder"
  cp "$1" "$folder/"
  command=("$folder/$(basename "$1")" "${@:2}")
fi
find "$folder" -printf '%P %s %m\n' | sort >"$work/folder.before"
log="$work/stderr.log"

rc=0
if [ "$(id -u)" -eq 0 ]; then
  if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "SKIP: no private mount namespace here to make the folders read-only in"
    exit 77
  fi
  # shellcheck disable=SC2016 # expanded by the inner shell
  unshare --mount --propagation private -- bash -c '
    set -e
    for dir in "$1" "$2"; do mount --bind "$dir" "$dir" && mount -o remount,bind,ro "$dir"; done
    shift 2
    exec "$@"' locked "$work/home" "$folder" \
    bash "$here/locked_down.sh" --locked "$log" "$work/home" "$folder" "${command[@]}" || rc=$?
else
  chmod -R a-w "$work/home" "$folder"
  bash "$here/locked_down.sh" --locked "$log" "$work/home" "$folder" "${command[@]}" || rc=$?
  chmod -R u+w "$folder"
fi
if [ "$rc" -eq 77 ] && ! [ -s "$log" ]; then exit 77; fi

echo "== Standard error"
cat "$log"
# Qt's own messages: it says where it puts its runtime folder when XDG_RUNTIME_DIR
# is unset, which this run does on purpose, and its offscreen platform says that
# it has no window manager to pass size hints to.
qt_own="^(QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '.*'|This plugin does not support propagateSizeHints\\(\\))\$"
others=$(grep -Ev "$qt_own" "$log" || true)
failed=0
if [ "$rc" -ne "$expect" ]; then
  echo "FAIL: the program ended with $rc, not $expect"
  failed=1
fi
if [ -n "$others" ]; then
  echo "FAIL: the program complained on standard error:"
  echo "$others"
  failed=1
fi
if [ -n "$(find "$work/home" -mindepth 1 -print -quit)" ]; then
  echo "FAIL: something was written into the home folder"
  failed=1
fi
find "$folder" -printf '%P %s %m\n' | sort >"$work/folder.after"
if ! diff "$work/folder.before" "$work/folder.after" >/dev/null; then
  echo "FAIL: the program folder changed"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "PASS: run with a read-only home and program folder and no XDG folders"
exit "$failed"
