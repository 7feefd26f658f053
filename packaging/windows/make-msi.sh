#!/usr/bin/env bash
# Builds the Windows Installer package from packaging/windows/lumarek.wxs with wixl.
#
#   make-msi.sh OUT.msi VERSION LUMAREK.EXE LUMAREK.ICO PUBLISHER WEBSITE
#
# VERSION is the product's version (major.minor[.build]); PUBLISHER and WEBSITE
# are the build's LUMAREK_MAKER_LINE and LUMAREK_WEBSITE. The licence comes from
# the top folder's COPYING.
set -euo pipefail
out=$1 version=$2 program=$3 icon=$4 publisher=$5 website=$6
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)

if ! [[ $version =~ ^[0-9]+\.[0-9]+(\.[0-9]+)?$ ]]; then
  echo "make-msi.sh: '$version' is not a version Windows Installer takes" >&2
  exit 2
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# wixl takes its sources by names relative to the working folder.
cp "$program" "$stage/lumarek.exe"
cp "$icon" "$stage/lumarek.ico"
cp "$root/COPYING" "$stage/COPYING.txt"

# wixl 0.101 writes its tables without a code page and stops (or crashes) on a
# letter beyond Windows-1252, such as "ł": the texts of the package are kept to
# ASCII, the publisher's Polish letters spelt without their marks.
ascii() { LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT <<<"$1"; }
publisher_ascii=$(ascii "$publisher")
website_ascii=$(ascii "$website")
if [ "$publisher_ascii" != "$publisher" ]; then
  echo "make-msi.sh: the package names its publisher without Polish letters: $publisher_ascii"
fi
# The values go into the staged source as XML attribute text (wixl takes them
# neither from -D nor from a <?define?> with letters beyond ASCII), "$" written
# as wixl's "$$".
xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' -e 's/\$/$$/g' <<<"$1"; }
LUMAREK_MSI_Version=$version LUMAREK_MSI_Manufacturer=$(xml "$publisher_ascii") \
  LUMAREK_MSI_Website=$(xml "$website_ascii") \
  perl -pe 's/\$\(var\.(Version|Manufacturer|Website)\)/$ENV{"LUMAREK_MSI_$1"}/g' \
  "$here/lumarek.wxs" >"$stage/lumarek.wxs"
# shellcheck disable=SC2016 # a literal $( in the source
if grep -q '\$(var\.' "$stage/lumarek.wxs"; then
  echo "make-msi.sh: lumarek.wxs names a value that is not given" >&2
  exit 1
fi

out_abs=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
rm -f "$out_abs"
(cd "$stage" && wixl --arch x64 -o "$out_abs" lumarek.wxs)
[ -s "$out_abs" ] || {
  echo "make-msi.sh: wixl wrote no $out" >&2
  exit 1
}
