#!/usr/bin/env bash
# Takes PNG screenshots of the main window in a virtual X server, each of the
# settings panel and of a round in progress, on the desktops pupils have:
#   light   the classic light colours at scale 1
#   scale-1.5, scale-2   QT_SCALE_FACTOR 1.5 and 2
#   dark    a dark colour scheme from the desktop (qt6ct's "darker" with Fusion)
#   fonts   only the DejaVu and Liberation fonts
#   laptop  a 1024 x 600 screen, whole, where the window must move to fit
# and, in the light colours, the right answer marked after a skip and a practice
# of the round's mistakes (light-marked, light-practice, light-practice-marked),
# and "Zamiana jednostek" ticked with a conversion question at scale 1 and 2
# (conversion-1-settings, conversion-1-round, conversion-2-…).
#
# Usage: scripts/screenshots.sh [output directory]   (default: build/screenshots)
# With LUMAREK_PROGRAM set, that program is shot instead of building one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_deps xdotool imagemagick qt6ct
out=${1:-"$LUMAREK_ROOT/build/screenshots"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The places to click come from the layout table, through its tool lumarek_where.
if [ -n "${LUMAREK_PROGRAM:-}" ]; then
  program=$LUMAREK_PROGRAM
  lumarek_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$LUMAREK_ROOT/build" --target lumarek_where
else
  lumarek_configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  program="$LUMAREK_ROOT/build/ui/lumarek"
fi
where="$LUMAREK_ROOT/build/layout/lumarek_where"

# click WINDOW NAME [SCALE]: a click in the middle of the control of that name, on a
# screen of that scale (1 unless told), and time to answer it.
click() {
  local window=$1 name=$2 scale=${3:-1} place x y
  place=$("$where" "$name")
  x=$(awk -v p="${place% *}" -v s="$scale" 'BEGIN { printf "%d", p * s }')
  y=$(awk -v p="${place#* }" -v s="$scale" 'BEGIN { printf "%d", p * s }')
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.7
}

# A desktop whose colour scheme is qt6ct's "darker", with the Fusion style.
dark_config="$out/dark-config"
mkdir -p "$dark_config/qt6ct"
cat >"$dark_config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

# A fontconfig set-up that knows only the DejaVu and Liberation fonts.
fonts_conf="$out/fonts/fonts.conf"
mkdir -p "$out/fonts/cache"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for family in 'DejaVu Sans' 'Liberation Sans'; do
    echo "  <dir>$(dirname "$(fc-match -f '%{file}' "$family")")</dir>"
  done
  echo "  <cachedir>$out/fonts/cache</cachedir>"
  echo '</fontconfig>'
} >"$fonts_conf"

x_server=$(mktemp -d "${TMPDIR:-/tmp}/lumarek-screenshots.XXXXXX")
program_pid=""
stop() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  program_pid=""
  lumarek_stop_x_server
}
trap 'stop; rm -rf "$x_server"' EXIT

# shoot_variant NAME SCREEN SCALE [VAR=value...]: the settings and a round.
shoot_variant() {
  local name=$1 screen=$2 scale=$3
  shift 3
  lumarek_start_x_server "$x_server" "$screen"
  env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$@" "$program" </dev/null &
  program_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumarek$' | head -n 1)
  sleep 1
  local target=$window
  [ "$name" = laptop ] && target=root
  import -window "$target" "$out/$name-settings.png"
  echo "Wrote $out/$name-settings.png"
  click "$window" BitBtn1 "$scale"
  sleep 0.3
  import -window "$target" "$out/$name-round.png"
  echo "Wrote $out/$name-round.png"
  stop
}

# shoot_learning: the right answer marked after a skip, and a practice of the
# round's mistakes, in the classic light colours.
shoot_learning() {
  lumarek_start_x_server "$x_server" 1920x1200
  env QT_QPA_PLATFORM=xcb "$program" </dev/null &
  program_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumarek$' | head -n 1)
  sleep 1
  # "Pokazuj poprawną odpowiedź", START, DALEJ; then STOP, "Powtórka błędów".
  click "$window" CheckBox6
  click "$window" BitBtn1
  click "$window" BitBtn3
  import -window "$window" "$out/light-marked.png"
  echo "Wrote $out/light-marked.png"
  click "$window" BitBtn2
  click "$window" BitBtn4
  import -window "$window" "$out/light-practice.png"
  echo "Wrote $out/light-practice.png"
  click "$window" BitBtn3
  import -window "$window" "$out/light-practice-marked.png"
  echo "Wrote $out/light-practice-marked.png"
  stop
}

# shoot_conversion SCALE: "Zamiana jednostek" ticked, then a conversion question.
shoot_conversion() {
  local scale=$1
  lumarek_start_x_server "$x_server" 1920x1200
  env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program" </dev/null &
  program_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumarek$' | head -n 1)
  sleep 1
  click "$window" CheckBox7 "$scale"
  import -window "$window" "$out/conversion-$scale-settings.png"
  echo "Wrote $out/conversion-$scale-settings.png"
  click "$window" BitBtn1 "$scale"
  sleep 0.3
  import -window "$window" "$out/conversion-$scale-round.png"
  echo "Wrote $out/conversion-$scale-round.png"
  stop
}

shoot_variant light 1920x1200 1
shoot_variant scale-1.5 1920x1200 1.5
shoot_variant scale-2 1920x1200 2
shoot_variant dark 1920x1200 1 QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dark_config"
shoot_variant fonts 1920x1200 1 FONTCONFIG_FILE="$fonts_conf"
shoot_variant laptop 1024x600 1
shoot_learning
shoot_conversion 1
shoot_conversion 2
