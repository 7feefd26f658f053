#!/usr/bin/env bash
# check_deb.sh BUILD_DIR CONTENTS_LIST DESKTOP_FILE METAINFO_FILE VERSION WEBSITE EMAIL
#
# Builds the Debian package from an already built tree with cpack, then checks:
# its control data (name, version, architecture, section, dependencies computed
# from the program's libraries), that it holds exactly the files in CONTENTS_LIST,
# that the packaged desktop entry and metainfo pass the standard validators, and
# that the desktop entry's Exec names the packaged program, which starts and
# keeps running until it is stopped. Nothing is installed on this machine: the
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

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture desktop-file-validate appstreamcli timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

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
for lib in libqt6widgets6 libqt6printsupport6 libqt6core6 libc6 libstdc++6; do
  # A computed dependency carries a version: "libqt6widgets6 (>= 6.1.2)".
  found=no
  IFS=',' read -ra entries <<<"$depends"
  for entry in "${entries[@]}"; do
    entry=${entry# }
    case "$entry" in "$lib (>= "*")") found=yes ;; esac
  done
  [ "$found" = yes ] || fail "Depends lacks a computed '$lib (>= ...)': $depends"
done

[[ ", $(field Recommends)," == *", qt6-translations-l10n,"* ]] || fail "Recommends lacks qt6-translations-l10n"
# The fonts the layout is measured with, and the desktop's opener of links.
[[ ", $depends," == *", fonts-liberation,"* ]] || fail "Depends lacks fonts-liberation: $depends"
[[ ", $(field Recommends)," == *", xdg-utils,"* ]] || fail "Recommends lacks xdg-utils"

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
"$here/validate.sh" desktop-file-validate "$root/usr/share/applications/$desktop" ||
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

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "OK: $(basename "$deb")"
