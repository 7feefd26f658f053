#!/usr/bin/env bash
# Takes PNG screenshots of the Windows program under Wine, for a person to look
# at (Wine is not Windows: these are not for pixel comparison): the settings
# panel, a round in progress, the right answer marked after a skip, a practice
# of the mistakes, the About window, and "Zamiana jednostek" ticked with a
# conversion question of each form.
#
# Usage: scripts/screenshots-windows.sh [output directory]   (default: build-windows-release/screenshots)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_deps "${LUMAREK_WINDOWS_PACKAGES[@]}" xdotool
out=${1:-"$LUMAREK_ROOT/build-windows-release/screenshots"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

build="$LUMAREK_ROOT/build-windows-release"
cmake -S "$LUMAREK_ROOT" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$LUMAREK_ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLUMAREK_BUILD_UI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumarek >/dev/null

shoot() {
  local program=$1 out=$2
  wine "$program" </dev/null >/dev/null 2>&1 &
  local desktop=""
  for _ in $(seq 100); do
    desktop=$(xdotool search --name 'Wine desktop' 2>/dev/null | head -n 1 || true)
    [ -n "$desktop" ] && xdotool search --name '^Lumarek$' >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 2
  import -window root -crop 740x560+230+100 "$out/windows-settings.png"
  echo "Wrote $out/windows-settings.png"
  # The focus starts in the count field: six Tabs lead to "Pokazuj poprawną
  # odpowiedź", which Space ticks, the seventh to "Zamiana jednostek" and the
  # eighth to START.
  for _ in 1 2 3 4 5 6; do xdotool key Tab; done
  xdotool key space Tab Tab space
  sleep 1.5
  import -window root -crop 740x560+230+100 "$out/windows-round.png"
  echo "Wrote $out/windows-round.png"
  # DALEJ (the second Tab from the window): the right answer is marked.
  xdotool key Tab Tab space
  sleep 1
  import -window root -crop 740x560+230+100 "$out/windows-marked.png"
  echo "Wrote $out/windows-marked.png"
  # STOP, then "Powtórka błędów" (the eighth Tab, now that there is a mistake).
  xdotool key shift+Tab space
  sleep 1
  for _ in 1 2 3 4 5 6 7 8; do xdotool key Tab; done
  xdotool key space
  sleep 1.5
  import -window root -crop 740x560+230+100 "$out/windows-practice.png"
  echo "Wrote $out/windows-practice.png"
  # DALEJ in the practice marks the right answer too.
  xdotool key Tab Tab space
  sleep 1
  import -window root -crop 740x560+230+100 "$out/windows-practice-marked.png"
  echo "Wrote $out/windows-practice-marked.png"
  # STOP, then "O programie".
  xdotool key shift+Tab space
  sleep 1
  for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool key Tab; done
  xdotool key space
  sleep 1.5
  import -window root -crop 740x560+230+100 "$out/windows-about.png"
  echo "Wrote $out/windows-about.png"
  # OK closes About, the focus back on "O programie"; "Zamiana jednostek" (the
  # eighth Tab from there) ticked: the four known boxes greyed.
  xdotool key space
  sleep 1
  for _ in 1 2 3 4 5 6 7 8; do xdotool key Tab; done
  xdotool key space
  sleep 1
  import -window root -crop 740x560+230+100 "$out/windows-conversion-settings.png"
  echo "Wrote $out/windows-conversion-settings.png"
  # START (past the practice button): a conversion question; DALEJ marks its
  # right answer ("Pokazuj poprawną odpowiedź" is still ticked).
  xdotool key Tab Tab space
  sleep 1.5
  import -window root -crop 740x560+230+100 "$out/windows-conversion-question.png"
  echo "Wrote $out/windows-conversion-question.png"
  xdotool key Tab Tab space
  sleep 1
  import -window root -crop 740x560+230+100 "$out/windows-conversion-marked.png"
  echo "Wrote $out/windows-conversion-marked.png"
}
export -f shoot
bash "$LUMAREK_ROOT/tests/win32/wine_session.sh" bash -c 'shoot "$0" "$1"' "$build/win32/lumarek.exe" "$out"
