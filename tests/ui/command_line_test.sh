#!/usr/bin/env bash
# The program's command line as a teacher meets it: "--help" and "--version"
# print in Polish and end, with no screen at all; a preset with bad settings
# names each of them in one line on standard error and the program starts
# (it is still running when it is ended here).
#   command_line_test.sh LUMAREK
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"

for option in --help --version; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || fail "$option ends with $status"
  [ ! -s "$work/err" ] || fail "$option writes on standard error: $(cat "$work/err")"
  case "$option" in
    --help)
      head -n 1 "$work/out" | grep -qx 'Użycie: lumarek \[OPCJE\]' || fail "--help begins: $(head -n 1 "$work/out")"
      for word in --pytania=N --czeste --znam=LISTA --pokazuj --zablokuj --help --version \
        'nazwy, symbole, wykladniki, liczby' 'Przykład: lumarek --pytania=20 --znam=nazwy --zablokuj'; do
        grep -qF -- "$word" "$work/out" || fail "--help does not name $word"
      done
      ;;
    --version) [ "$(cat "$work/out")" = "Lumarek 2.0" ] || fail "--version prints: $(cat "$work/out")" ;;
  esac
done

status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$program" --pytania=5 --kolor=zielony --znam=nazwy,ksztalty --zablokuj \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 124 ] || fail "with bad settings the program ended by itself ($status)"
grep '^Lumarek: ' "$work/err" >"$work/lines" || true
expected='Lumarek: liczbę pytań „pytania=5” poprawiono na 10.
Lumarek: pominięto ustawienie „kolor=zielony”.
Lumarek: pominięto ustawienie „znam=ksztalty”.'
[ "$(cat "$work/lines")" = "$expected" ] || fail "the lines on standard error: $(cat "$work/err")"

end_if_failed
echo PASS
