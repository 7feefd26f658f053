#!/usr/bin/env bash
# check_deb.sh BUILD_DIR CONTENTS_LIST DESKTOP_FILE METAINFO_FILE VERSION WEBSITE EMAIL
#
# Builds the Debian package from an already built tree with cpack, then checks:
# its control data (name, version, architecture, section; a dependency with a
# computed minimum version on every package that, as this system reports, holds a
# library the program links; the extra dependencies and recommendations the build
# declares, passed in LUMAREK_DECLARED_DEPENDS and LUMAREK_DECLARED_RECOMMENDS),
# that it holds exactly the files in CONTENTS_LIST, that the packaged desktop
# entry and metainfo pass the standard validators, and that the desktop entry's
# Exec names the packaged program, which starts and keeps running until it is
# stopped, also from a read-only copy of the package with a read-only home and
# no XDG folders (locked_down.sh); that lintian finds no error and no warning;
# that the manual pages in English and Polish read with man -l; and that the
# copyright file and the changelog are Debian's. Nothing is installed on this
# machine: the
# package is unpacked into a temporary directory. Exits 77 (skipped) when a tool
# it needs is missing.
set -euo pipefail
build=$1
contents=$2
desktop=$3
metainfo=$4
version=$5
website=$6
email=$7
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture dpkg-query objdump ldd desktop-file-validate appstreamcli timeout \
  lintian man; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  echo "FAIL: cpack did not build the package"
  exit 1
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="$work/out/lumarek_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  cat "$work/cpack.log"
  ls -l "$work/out"
  echo "FAIL: no $deb"
  exit 1
fi

echo "== Control data"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  local got
  got=$(field "$1")
  [ "$got" = "$2" ] || fail "$1 is '$got', expected '$2'"
}
expect_field Package lumarek
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section education
[[ $(field Maintainer) == *"<$email>" ]] || fail "Maintainer is not <$email>: $(field Maintainer)"
expect_field Homepage "$website"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# The entries of a relation field, one a line, without blanks around them.
entries() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ *$//' | sed '/^$/d'; }
# Entry "$2" (a package name) in field value $1, with the version it carries.
entry_for() { entries "$1" | awk -v p="$2" '$1 == p { print; found = 1 } END { exit !found }'; }

# The packages that hold the libraries the program links directly, as this system
# reports them; each must be a dependency with a computed minimum version.
unpacked_program="$work/program/usr/bin/lumarek"
dpkg-deb -x "$deb" "$work/program"
mapfile -t needed < <(objdump -p "$unpacked_program" | awk '$1 == "NEEDED" { print $2 }')
[ "${#needed[@]}" -gt 0 ] || fail "the program links no shared library"
ldd_out=$(ldd "$unpacked_program")
lib_packages=()
for soname in "${needed[@]}"; do
  path=$(awk -v s="$soname" '$1 == s && $2 == "=>" { print $3 }' <<<"$ldd_out")
  owner=
  if [ -n "$path" ]; then
    # With a merged /usr, dpkg may know the file under either name.
    for candidate in "$path" "${path#/usr}" "/usr$path" "$(readlink -f "$path")"; do
      owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
    done
  fi
  if [ -z "$owner" ]; then
    fail "no installed package holds $soname (${path:-not found})"
    continue
  fi
  echo "$soname: $owner"
  lib_packages+=("$owner")
done
mapfile -t lib_packages < <(printf '%s\n' "${lib_packages[@]}" | sort -u)
for package in "${lib_packages[@]}"; do
  entry=$(entry_for "$depends" "$package") || {
    fail "Depends lacks $package: $depends"
    continue
  }
  [[ $entry == "$package (>= "*")" ]] || fail "Depends names $package without a computed version: '$entry'"
done

# What the build declares beside the computed dependencies must be there as declared.
while IFS= read -r declared; do
  entries "$depends" | grep -Fxq -- "$declared" || fail "Depends lacks the declared '$declared': $depends"
done < <(entries "${LUMAREK_DECLARED_DEPENDS:-}")
recommends=$(field Recommends)
while IFS= read -r declared; do
  entries "$recommends" | grep -Fxq -- "$declared" || fail "Recommends lacks the declared '$declared': $recommends"
done < <(entries "${LUMAREK_DECLARED_RECOMMENDS:-}")
# Qt's own texts in Polish are declared as recommended.
entry_for "$recommends" qt6-translations-l10n >/dev/null || fail "Recommends lacks qt6-translations-l10n"
# The fonts the layout is measured with, and the desktop's opener of links.
entry_for "$depends" fonts-liberation >/dev/null || fail "Depends lacks fonts-liberation: $depends"
entry_for "$recommends" xdg-utils >/dev/null || fail "Recommends lacks xdg-utils"

echo "== Files"
dpkg-deb -c "$deb"
# Regular files and links only; the directories that hold them come with them.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/files"
sort "$contents" >"$work/expected"
if ! diff -u "$work/expected" "$work/files"; then
  fail "the package does not hold exactly the expected files (- missing, + unexpected)"
fi
if dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -Ev '^\./(usr/?|usr/(bin|share)(/.*)?)$'; then
  fail "the package puts something outside /usr/bin and /usr/share"
fi
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $1 !~ /^-rw-r--r--$/ && $1 !~ /^-rwxr-xr-x$/ { print; bad=1 } END { exit bad }' ||
  fail "files with unusual permissions"

echo "== Unpacked files"
root="$work/root"
dpkg-deb -x "$deb" "$root"
LUMAREK_VALIDATE_HINTS=fail "$here/validate.sh" desktop-file-validate "$root/usr/share/applications/$desktop" ||
  fail "the packaged desktop entry does not validate"
"$here/validate.sh" appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$metainfo" ||
  fail "the packaged metainfo does not validate"
if file -b "$root/usr/bin/lumarek" | grep -q 'not stripped'; then
  fail "the packaged program is not stripped"
fi

echo "== Start from the desktop entry"
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$root/usr/share/applications/$desktop" | head -n1)
program=${exec_line%% *}
case "$program" in
  /*) path="$root$program" ;;
  *) path="$root/usr/bin/$program" ;;
esac
if [ -z "$program" ] || [ ! -x "$path" ]; then
  fail "Exec=$exec_line does not name a program in the package"
else
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  rc=0
  env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen timeout 3 "$path" >"$work/run.log" 2>&1 || rc=$?
  cat "$work/run.log"
  # timeout's 124: still running after 3 seconds, stopped by us.
  [ "$rc" -eq 124 ] || fail "the program ended by itself after less than 3 s (exit code $rc)"
fi

echo "== lintian"
# No error and no warning at lintian's default level. An override, if one is
# ever needed, goes into the package with its reason written beside it.
rc=0
lintian "$deb" >"$work/lintian.log" 2>&1 || rc=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
  fail "lintian reports errors or warnings"
elif [ "$rc" -ne 0 ]; then
  fail "lintian did not run through (exit code $rc)"
else
  echo "lintian: no error, no warning"
fi

echo "== Manual pages"
# Each page: where it is, its NAME line and words it must say (the teacher's
# options and no file names, the printer, the exit status, the web site), in its language.
man_cases=(
  "usr/share/man/man1/lumarek.1.gz|NAME|lumarek - drill the SI decimal prefixes|--pytania=N|--zablokuj|It takes no file names.|LUMAREK_USTAWIENIA|default printer|EXIT STATUS|$website"
  "usr/share/man/pl/man1/lumarek.1.gz|NAZWA|lumarek - ćwiczenia z przedrostków SI|--pytania=N|--zablokuj|LUMAREK_USTAWIENIA|domyślnej drukarce|KOD WYJŚCIA|$website"
)
for case in "${man_cases[@]}"; do
  IFS='|' read -r -a words <<<"$case"
  page="$root/${words[0]}"
  if [ ! -f "$page" ]; then
    fail "no manual page ${words[0]}"
    continue
  fi
  # The page as a reader sees it, in one line with single blanks.
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err" | col -b | tr -s ' \n' '  ') ||
    fail "man -l ${words[0]} failed"
  if [ -s "$work/man.err" ]; then
    fail "man -l ${words[0]} warns: $(cat "$work/man.err")"
  fi
  for word in "${words[@]:1}"; do
    grep -qF -- "$word" <<<"$text" || fail "${words[0]} does not say \"$word\""
  done
done

echo "== Copyright and changelog"
copyright="$root/usr/share/doc/lumarek/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not name GPL-3+"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point at the licence's text"
top=$(zcat "$root/usr/share/doc/lumarek/changelog.gz" | head -n 1)
[[ $top == "lumarek ($version) "* ]] || fail "the changelog's newest entry is not $version: $top"

echo "== Start from a read-only package tree, with a read-only home and no XDG folders"
if [ -x "$path" ]; then
  # timeout's 124: still running after 3 seconds, stopped by us.
  rc=0
  QT_QPA_PLATFORM=offscreen "$here/locked_down.sh" --folder "$root" --expect 124 timeout 3 "$path" || rc=$?
  case "$rc" in
    0) ;;
    77) echo "(skipped: the folders cannot be made read-only here)" ;;
    *) fail "the program does not run locked down" ;;
  esac
fi

end_if_failed
echo "OK: $(basename "$deb")"
