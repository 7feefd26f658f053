#!/usr/bin/env bash
# Builds the program for the web browser:
#   dist/lumarek-<version>.html   one file with everything inside: opens from a USB
#                                 stick, a shared folder or a web site
#   dist/lumarek-<version>-web/   the same page as a folder for a web server, with a web
#                                 app manifest, icons and a service worker, to be installed
#
#   scripts/build-web.sh
#
# The engine, the layout table and the page's window binding are compiled to
# WebAssembly with Debian's Emscripten (build-web/); the pictures are
# compressed; Chromium draws the main window from the table; and everything is
# inlined into one page that fetches nothing and stores nothing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_packages "${LUMAREK_WEB_BUILD_PACKAGES[@]}"
cd "$LUMAREK_ROOT"
# Debian's Emscripten finds its Node modules there, whichever Node runs it.
export NODE_PATH=/usr/share/nodejs

version=$(sed -n 's/^project(Lumarek VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build="$LUMAREK_ROOT/build-web"
dist="$LUMAREK_ROOT/dist"
page="$dist/lumarek-$version.html"

LUMAREK_STAGE_NAME=web
stage "build of Lumarek $version with $(emcc --version | head -n 1)"
emcmake cmake -S "$LUMAREK_ROOT/web" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DLUMAREK_WERROR=ON >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# The pictures: the logo and the START button's picture as drawn, with their
# transparency, compressed; at 1× and at 4×, which the browser draws smaller
# where the screen shows two or three device pixels a pixel.
pictures="$build/pictures"
mkdir -p "$pictures"
for picture in logo logo@4x start start@4x; do
  convert "resources/$picture.png" -strip -define png:compression-level=9 "$pictures/$picture.png"
done
# The certificate picture is grey throughout: one grey channel is all it needs.
convert resources/certificate.png -strip -colorspace Gray -type Grayscale -define png:compression-level=9 \
  "$pictures/certificate.png"

# The layout table as JSON, for the page to carry and build its window from at once.
node "$build/layout_json.js" >"$build/layout.json"

mkdir -p "$dist"
assemble() {
  python3 web/assemble.py web/page.html web/lumarek.css web/start.js web/front "$build/lumarek.js" "$build/lumarek.wasm" \
    "$build/layout.json" "$pictures" "$version" "$@"
}
# The main window as the program shows it at start, drawn by Chromium with the
# page's own script and program, for the pages to carry: they show it before any
# of their scripts runs. Chromium's clock runs ahead for the program to start; on a
# machine so slow that it runs out first (the page then has no data-ready), it
# tries again.
assemble "$build/predraw.html" predraw
drawn="$build/predraw-drawn.html"
for attempt in 1 2 3; do
  rm -rf "$build/chromium"
  if ! chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-extensions \
    --user-data-dir="$build/chromium" --virtual-time-budget=20000 \
    --dump-dom "file://$build/predraw.html" >"$drawn" 2>"$build/predraw.log"; then
    cat "$build/predraw.log" >&2
    echo "Chromium could not draw the window" >&2
    exit 1
  fi
  grep -q 'data-ready="1"' "$drawn" && break
  echo "Chromium wrote the page out before the program had started (try $attempt of 3)" >&2
done
rm -rf "$build/chromium"
assemble "$page" offline "$drawn"
size=$(stat -c %s "$page")
echo "Wrote ${page#"$LUMAREK_ROOT"/} ($size bytes, $(gzip -9 -c "$page" | wc -c) compressed)"
# The page carries the layout table besides the program, to build its window, and
# the window drawn, to show it at once, its pictures drawn for a 4K board (about 28 kB)
# and the conversion questions' arithmetic (about 32 kB).
limit=$((544 * 1024))
if [ "$size" -ge "$limit" ]; then
  echo "The page is $size bytes: more than the $limit it may have" >&2
  exit 1
fi

# The folder for a web server: the page as index.html, its manifest, its icons (the
# program's icon drawn larger) and its service worker.
hosted="$dist/lumarek-$version-web"
rm -rf "$hosted"
mkdir -p "$hosted"
assemble "$hosted/index.html" hosted "$drawn"
sed "s/@VERSION@/$version/g" web/sw.js >"$hosted/sw.js"
cp web/manifest.webmanifest "$hosted/manifest.webmanifest"
for side in 192 512; do
  convert resources/icon-128.png -filter Lanczos -resize "${side}x$side" -strip \
    -define png:compression-level=9 "$hosted/icon-$side.png"
done
echo "Wrote ${hosted#"$LUMAREK_ROOT"/}/ ($(find "$hosted" -type f | wc -l) files)"
