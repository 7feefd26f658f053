#!/usr/bin/env bash
# The installer, run inside a Wine session (see wine_session.sh): a silent
# install puts the program, its uninstaller and the Start-menu entries in place
# and nothing else anywhere; a silent uninstall leaves nothing behind.
#   installer_test.sh SETUP.exe
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
setup=$1
drive="$WINEPREFIX/drive_c"
user=$(id -un)
menu="$drive/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Lumarek"
folder="$drive/Lumarek"

# Every file of the Windows drive, but Wine's and the installer's scratch space.
files() {
  find "$drive" -type f ! -path "*/Temp/*" ! -path "$drive/windows/*" ! -path "*/AppData/Local/Microsoft/*" \
    -printf '%P\n' | sort
}
files >"$WINEPREFIX/before"

# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"

echo "== Silent install into C:\\Lumarek"
# NSIS takes /D= only unquoted, so the folder has no blank.
wine "$setup" /S '/D=C:\Lumarek' </dev/null
installed() { [ -f "$folder/lumarek.exe" ] && [ -f "$folder/uninstall.exe" ] && [ -f "$menu/Lumarek.lnk" ]; }
if ! wait_for installed; then
  echo "FAIL: the program, its uninstaller or its Start-menu entry is missing"
  files | comm -13 "$WINEPREFIX/before" -
  exit 1
fi
[ -f "$menu/Odinstaluj Lumarek.lnk" ] || {
  echo "FAIL: no Start-menu entry for the uninstaller"
  exit 1
}
cmp "$folder/lumarek.exe" "$LUMAREK_INSTALLED_PROGRAM" || {
  echo "FAIL: the installed program is not the one built"
  exit 1
}
new=$(files | comm -13 "$WINEPREFIX/before" -)
expected=$(printf '%s\n' "Lumarek/COPYING.txt" "Lumarek/lumarek.exe" "Lumarek/uninstall.exe" \
  "users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Lumarek/Lumarek.lnk" \
  "users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Lumarek/Odinstaluj Lumarek.lnk" | sort)
if [ "$new" != "$expected" ]; then
  echo "FAIL: the install wrote other files than its own:"
  diff <(echo "$expected") <(echo "$new") || true
  exit 1
fi
echo "Installed: $(echo "$new" | wc -l) files, all in the install folder and the Start menu"

echo "== Silent uninstall"
wine "$folder/uninstall.exe" /S </dev/null
gone() { [ ! -e "$folder" ] && [ ! -e "$menu" ]; }
if ! wait_for gone; then
  echo "FAIL: the uninstall left something behind:"
  find "$folder" "$menu" 2>/dev/null || true
  exit 1
fi
left=$(files | comm -13 "$WINEPREFIX/before" -)
if [ -n "$left" ]; then
  echo "FAIL: files left after the uninstall:"
  echo "$left"
  exit 1
fi
echo "PASS: nothing is left"
