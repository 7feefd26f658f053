#!/usr/bin/env bash
# The Windows Installer package, run inside a Wine session (see wine_session.sh)
# as a lab's administrator would: a silent per-machine install into Program
# Files with its shortcut and its entry in "Apps & features"; the installed
# program starts and shows its window, also from a program folder that cannot
# be written to; a newer package replaces it in place; a silent uninstall
# leaves nothing behind.
#   msi_test.sh PACKAGE.msi NEWER.msi DRIVER.exe
# Environment: LUMAREK_INSTALLED_PROGRAM and LUMAREK_NEWER_PROGRAM (the
# programs the two packages carry), LUMAREK_MSI_VERSION and
# LUMAREK_MSI_NEWER_VERSION, LUMAREK_MSI_PUBLISHER (the configured maker line).
# Last, an install with the public property LUMAREK_USTAWIENIA (the teacher's
# round) puts it into the shortcut's arguments, and the program started from
# the shortcut shows it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
package=$1
newer=$2
driver=$3
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Lumarek"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
export CUPS_SERVER=/nonexistent/lumarek-no-cups.sock
# The package spells its publisher in ASCII (wixl stores no code page).
publisher=$(LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT <<<"$LUMAREK_MSI_PUBLISHER")

# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"
# Every file of the Windows drive but Wine's own and the scratch space.
files() {
  find "$drive" -type f ! -path "*/Temp/*" ! -path "$drive/windows/*" ! -path "*/AppData/Local/Microsoft/*" \
    -printf '%P\n' | sort
}
# The uninstall entries named Lumarek, as "key|DisplayName|DisplayVersion|Publisher|UninstallString|DisplayIcon"
# (Windows Installer leaves DisplayIcon out: "Apps & features" takes the product's icon).
entries() {
  wine reg query "$uninstall_key" /s </dev/null 2>/dev/null | tr -d '\r' | awk '
    function flush() { if (name == "Lumarek") print key "|" name "|" version "|" publisher "|" command "|" icon }
    /^HKEY_/ { flush(); key = $0; name = version = publisher = command = icon = ""; next }
    { line = $0; sub(/^ +/, "", line); split(line, f, /    /) }
    f[1] == "DisplayName" { name = f[3] }
    f[1] == "DisplayVersion" { version = f[3] }
    f[1] == "Publisher" { publisher = f[3] }
    f[1] == "UninstallString" { command = f[3] }
    f[1] == "DisplayIcon" { icon = f[3] }
    END { flush() }'
}
msiexec() { wine msiexec "$1" "$(winepath -w "$2")" /qn </dev/null; }
# Runs window tests of the driver against the installed program.
drive_installed() {
  LUMAREK_EXE='C:\Program Files\Lumarek\lumarek.exe' wine "$driver" --gtest_filter="$1" </dev/null
}

files >"$WINEPREFIX/before"

echo "== The package declares itself per machine"
allusers=$(msiinfo export "$package" Property | tr -d '\r' | awk -F '\t' '$1 == "ALLUSERS" { print $2 }')
[ "$allusers" = 1 ] || fail "ALLUSERS is '$allusers' in the Property table, not 1"

echo "== msiexec /i $(basename "$package") /qn"
msiexec /i "$package"
installed() { [ -f "$folder/lumarek.exe" ] && [ -n "$(entries)" ]; }
wait_for installed || fail "nothing installed into Program Files, or no uninstall entry"
cmp "$folder/lumarek.exe" "$LUMAREK_INSTALLED_PROGRAM" || fail "the installed program is not the one packaged"
cmp "$folder/COPYING.txt" "$(dirname "$0")/../../COPYING" || fail "the licence is not installed beside the program"
mapfile -t shortcut < <(files | comm -13 "$WINEPREFIX/before" - | grep -i '/Lumarek\.lnk$' || true)
[ "${#shortcut[@]}" -eq 1 ] || fail "${#shortcut[@]} Start-menu shortcuts, not 1: ${shortcut[*]}"
[[ ${shortcut[0]:-} == */"Start Menu/Programs/Lumarek.lnk" ]] || fail "the shortcut is not in a Start menu: ${shortcut[*]}"
echo "Shortcut: ${shortcut[*]}"
# A shortcut's texts are UTF-16: its ASCII read with the zero bytes taken out.
shortcut_text() { tr -d '\000' <"$drive/$1"; }
if shortcut_text "${shortcut[0]:-none}" | grep -q -e '--pytania' -e '--zablokuj'; then
  fail "without LUMAREK_USTAWIENIA the shortcut carries settings"
fi
new=$(files | comm -13 "$WINEPREFIX/before" -)
expected=$(printf '%s\n' "Program Files/Lumarek/COPYING.txt" "Program Files/Lumarek/lumarek.exe" "${shortcut[@]}" | sort)
if [ "$new" != "$expected" ]; then
  fail "the install wrote other files than its own:"
  diff <(echo "$expected") <(echo "$new") || true
fi

echo "== The uninstall entry"
mapfile -t found < <(entries)
printf '  %s\n' "${found[@]}"
if [ "${#found[@]}" -ne 1 ]; then
  fail "${#found[@]} uninstall entries named Lumarek, not 1"
else
  IFS="|" read -r _ name version who command _ <<<"${found[0]}"
  [ "$version" = "$LUMAREK_MSI_VERSION" ] || fail "DisplayVersion is '$version', not $LUMAREK_MSI_VERSION"
  [ "$who" = "$publisher" ] || fail "Publisher is '$who', not '$publisher'"
  [[ ${command,,} == *"msiexec.exe /x{"* ]] || fail "UninstallString is '$command'"
  : "$name"
fi

# The icon "Apps & features" shows: the package's ARPPRODUCTICON, published with the product.
icon_property=$(msiinfo export "$package" Property | tr -d '\r' | awk -F '\t' '$1 == "ARPPRODUCTICON" { print $2 }')
msiinfo export "$package" Icon | tr -d '\r' | awk -F '\t' -v i="$icon_property" '$1 == i { found = 1 } END { exit !found }' ||
  fail "ARPPRODUCTICON '$icon_property' names no icon of the package"
product_icon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s </dev/null 2>/dev/null | tr -d '\r' |
  awk '/^HKEY_/ { if (name == "Lumarek") print icon; name = icon = ""; next }
       { line = $0; sub(/^ +/, "", line); split(line, f, /    /) }
       f[1] == "ProductName" { name = f[3] }
       f[1] == "ProductIcon" { icon = f[3] }
       END { if (name == "Lumarek") print icon }')
echo "ProductIcon: $product_icon"
if [ -z "$product_icon" ] || [ ! -s "$(winepath -u "$product_icon" 2>/dev/null)" ]; then
  fail "no product icon published for \"Apps & features\""
fi

echo "== The installed program starts and shows its window"
drive_installed 'WindowTest.StartsWithTheSettingsPanel' || fail "the installed program does not start as it should"

echo "== From a program folder that cannot be written to"
# As root, Unix permissions stop nobody, so the folder is mounted read-only in
# this session's private mount namespace (see private_mounts.sh); otherwise its
# write permissions are taken away.
locked=
if [ "$(id -u)" -eq 0 ]; then
  if mount --bind "$folder" "$folder" 2>/dev/null && mount -o remount,bind,ro "$folder" 2>/dev/null; then locked="mount"; fi
else
  chmod -R a-w "$folder" && locked="chmod"
fi
# Wine itself must find the folder closed: a file written from Windows must not appear.
if [ -n "$locked" ]; then
  wine cmd /c 'echo x> "C:\Program Files\Lumarek\probe.txt"' </dev/null >/dev/null 2>&1 || true
fi
if [ -n "$locked" ] && ! touch "$folder/.probe" 2>/dev/null && [ ! -e "$folder/probe.txt" ]; then
  echo "The folder is read-only ($locked), for Wine too"
  drive_installed 'WindowTest.AWholeRoundEndsInItsSummaryAndTheNextRoundBegins:WindowTest.APrintoutWithoutADefaultPrinterIsReportedAndTheRoundGoesOn' ||
    fail "the program does not play from a read-only program folder"
else
  echo "SKIP: the program folder could not be made read-only here (${locked:-no way})"
  rm -f "$folder/.probe" "$folder/probe.txt"
fi
case "$locked" in
  mount) umount "$folder" ;;
  chmod) chmod -R u+w "$folder" ;;
esac

echo "== msiexec /i $(basename "$newer") /qn replaces it in place"
msiexec /i "$newer"
upgraded() { cmp -s "$folder/lumarek.exe" "$LUMAREK_NEWER_PROGRAM" && [ "$(entries | wc -l)" -eq 1 ]; }
wait_for upgraded || fail "the newer package did not replace the older one"
mapfile -t found < <(entries)
printf '  %s\n' "${found[@]}"
[ "${#found[@]}" -eq 1 ] || fail "${#found[@]} uninstall entries after the upgrade, not 1"
IFS='|' read -r _ _ version _ _ _ <<<"${found[0]:-}"
[ "$version" = "$LUMAREK_MSI_NEWER_VERSION" ] || fail "after the upgrade DisplayVersion is '$version'"
after=$(files | comm -13 "$WINEPREFIX/before" -)
[ "$after" = "$expected" ] || {
  fail "after the upgrade the files are not the package's own:"
  diff <(echo "$expected") <(echo "$after") || true
}

echo "== msiexec /x $(basename "$newer") /qn"
msiexec /x "$newer"
gone() { [ ! -e "$folder" ] && [ -z "$(entries)" ]; }
wait_for gone || fail "the uninstall left the program folder or its entry"
left=$(files | comm -13 "$WINEPREFIX/before" -)
[ -z "$left" ] || fail "files left after the uninstall: $left"
if wine reg query 'HKLM\Software\Lumarek' </dev/null >/dev/null 2>&1; then
  fail "HKLM\\Software\\Lumarek is left after the uninstall"
fi

preset='--pytania=20 --znam=nazwy --zablokuj'
echo "== msiexec /i $(basename "$package") LUMAREK_USTAWIENIA=\"$preset\" /qn"
# The administrator's line as typed, in a batch file: Wine would quote an argument of its own.
printf 'msiexec /i "%s" LUMAREK_USTAWIENIA="%s" /qn\r\n' "$(winepath -w "$package")" "$preset" >"$drive/lumarek-preset.bat"
wine cmd /c 'C:\lumarek-preset.bat' </dev/null
rm -f "$drive/lumarek-preset.bat"
wait_for installed || fail "nothing installed with LUMAREK_USTAWIENIA"
mapfile -t shortcut < <(files | comm -13 "$WINEPREFIX/before" - | grep -i '/Lumarek\.lnk$' || true)
[ "${#shortcut[@]}" -eq 1 ] || fail "${#shortcut[@]} Start-menu shortcuts with LUMAREK_USTAWIENIA, not 1"
if [ "${#shortcut[@]}" -eq 1 ]; then
  shortcut_text "${shortcut[0]}" | grep -qF -- "$preset" || fail "the shortcut's arguments are not '$preset'"
  LUMAREK_SHORTCUT=$(winepath -w "$drive/${shortcut[0]}") wine "$driver" --gtest_filter='InstalledShortcut.*' </dev/null ||
    fail "the program started from the shortcut does not show the preset"
fi
msiexec /x "$package"
wait_for gone || fail "the uninstall after LUMAREK_USTAWIENIA left the program folder or its entry"

end_if_failed
echo "PASS"
