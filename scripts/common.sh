# Shared by the project's scripts: dependencies and the build.
# shellcheck shell=bash
LUMAREK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LUMAREK_ROOT

# The CUPS tests' print server of their own and its PDF printer (tests/support/private_cups.sh);
# mount gives that server its private view of /etc/cups.
LUMAREK_CUPS_PACKAGES=(cups cups-bsd printer-driver-cups-pdf mount)

# Everything the build, the tests and the program need, as Debian packages.
LUMAREK_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy fonts-liberation fonts-dejavu-core
  xvfb xauth poppler-utils
  "${LUMAREK_CUPS_PACKAGES[@]}"
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

# The sanitizer pass's compiler: Clang, with its sanitizer run-time libraries.
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_SANITIZER_PACKAGES=(clang libclang-rt-dev)

# What scripts/test-windows.sh needs besides: the MinGW-w64 cross compiler (and clang-tidy
# to lint the Windows program with its headers), Wine with its
# own fonts, GoogleTest's sources (in libgtest-dev), ImageMagick (the pictures become BMP
# and ICO files), a virtual X server for the window tests, and NSIS, zip and wixl (with
# msitools to read an MSI back) for the packages that scripts/build-windows.sh makes,
# osslsigncode to sign them and openssl for the tests' throw-away certificate.
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_WINDOWS_PACKAGES=(
  cmake g++-mingw-w64-x86-64-posix clang-tidy wine wine64 fonts-wine libgtest-dev xvfb x11-utils
  imagemagick nsis zip poppler-utils wixl msitools osslsigncode openssl
)

# What scripts/build-web.sh needs: Debian's Emscripten (with its Node), ImageMagick for
# the pictures, Chromium to draw the main window into the page; and what
# scripts/test-web.sh needs besides: Firefox, WebKitGTK's WebDriver (with its MiniBrowser)
# and a virtual X server for it, pdftotext, and the fonts the page is checked with (npm,
# for the pinned browser drivers, comes with a Node that brings its own, or else from
# Debian: scripts/test-web.sh sees to it).
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_WEB_BUILD_PACKAGES=(emscripten cmake ninja-build imagemagick python3 chromium)
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_WEB_TEST_PACKAGES=(
  "${LUMAREK_WEB_BUILD_PACKAGES[@]}" firefox-esr webkit2gtk-driver xvfb g++ poppler-utils
  fonts-liberation fonts-dejavu-core fontconfig
)

# What scripts/test-in-debian.sh needs to make a fresh Debian system and run the tests in it.
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_DEBIAN_SYSTEM_PACKAGES=(mmdebstrap bubblewrap debian-archive-keyring git util-linux)

lumarek_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What building and starting the program alone needs (scripts/run.sh).
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_PROGRAM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-liberation
)

# lumarek_install_deps [package...]: installs what is missing of LUMAREK_PACKAGES and the
# packages named.
lumarek_install_deps() {
  lumarek_install_packages "${LUMAREK_PACKAGES[@]}" "$@"
}

# lumarek_install_packages package...: installs what is missing of the packages named.
lumarek_install_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # Another script installing at the same time holds the package system's lock: wait for it.
    local lock=(-o DPkg::Lock::Timeout=900)
    lumarek_sudo env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" update -qq
    # Without a terminal of its own dpkg stays in this session, at its priority.
    lumarek_sudo env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" -o Dpkg::Use-Pty=0 install -y -qq \
      --no-install-recommends \
      "${missing[@]}" </dev/null
  fi
}

# lumarek_configure DIR [cmake options...]: configures the project in DIR (under the
# project's root), building nothing. A new folder is built with Ninja; one configured
# before keeps the generator it has.
lumarek_configure() {
  local dir="$LUMAREK_ROOT/$1"
  shift
  local generator=(-G Ninja)
  if [ -f "$dir/CMakeCache.txt" ]; then generator=(); fi
  cmake -S "$LUMAREK_ROOT" -B "$dir" "${generator[@]}" "$@"
}

# lumarek_configure_lint DIR [cmake options...]: configures DIR, building nothing, with
# each source compiled on its own (no unity build), so that its compile commands name
# every file for the lint.
lumarek_configure_lint() {
  local dir=$1
  shift
  lumarek_configure "$dir" "$@" -DLUMAREK_UNITY_BUILD=OFF >/dev/null
}

# lumarek_configure_and_build DIR [cmake options...]: configures the project in DIR and
# builds all of it on every core.
lumarek_configure_and_build() {
  lumarek_configure "$@"
  cmake --build "$LUMAREK_ROOT/$1" -j"$(nproc)"
}

# stage TEXT...: says in one line what the script does next, with the time (UTC). A
# script that names itself in LUMAREK_STAGE_NAME has its name in brackets before it:
# "== [windows] Wine prefix (12:34:56)".
stage() {
  echo "== ${LUMAREK_STAGE_NAME:+[$LUMAREK_STAGE_NAME] }$* ($(date -u +%H:%M:%S))"
}

# lumarek_lint BUILD [clang-tidy options...] < FILES: clang-tidy with the project's
# .clang-tidy over the files named on standard input, one line each, one file at a time on
# every core, with the compile commands of the build folder BUILD. Prints what it finds,
# without clang-tidy's counts of the warnings it left out, and fails on any finding.
lumarek_lint() {
  local build=$1
  shift
  local log
  log=$(mktemp)
  if ! xargs -r -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' "$@" >"$log" 2>&1; then
    grep -v 'warnings generated' "$log"
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# The checks that look at the file clang-tidy was given, not at what it includes: an unused
# using-declaration is sought in the main file only, and an included source file is found
# among the main file's own includes.
LUMAREK_LINT_MAIN_FILE_CHECKS=misc-unused-using-decls,bugprone-suspicious-include

# lumarek_lint_sources BUILD LINT_BUILD FOLDER... [-- clang-tidy options...]: the lint of
# the committed .cpp files of the FOLDERs (and of the project's headers they include).
# Most of a file's lint is spent on the library headers it includes (Qt's, the C++
# library's), so clang-tidy reads each unity batch of BUILD whole, as the build compiles
# it: the headers once a batch, not once a file. The checks that look at the main file
# alone then run over each file on its own, with the compile commands of LINT_BUILD
# (lumarek_configure_lint), wherever they could find something: in the files with a
# `using` or with an include of a source file. A batch is linted with the .clang-tidy of its
# files' folder. A file that no batch of BUILD holds, or that shares its batch with files
# from another folder or from elsewhere, is linted on its own, whole.
lumarek_lint_sources() {
  local build=$1 lint_build=$2
  shift 2
  local folders=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    folders+=("$1")
    shift
  done
  [ "${1:-}" = -- ] && shift
  local files=() batches=() alone=() batch included f in_batches config
  mapfile -t files < <(cd "$LUMAREK_ROOT" && git ls-files -- "${folders[@]/%//*.cpp}")
  local -A ours=() covered=() configs=()
  for f in "${files[@]}"; do ours[$f]=1; done
  while IFS= read -r batch; do
    mapfile -t included < <(sed -n 's|^#include "'"$LUMAREK_ROOT"'/\(.*\)"$|\1|p' "$batch")
    in_batches=1
    for f in "${included[@]}"; do [ -n "${ours[$f]:-}" ] || in_batches=0; done
    # A batch's files share a folder, and that folder's .clang-tidy is theirs; clang-tidy
    # would look for one beside the batch, in the build folder.
    [ "${#included[@]}" -gt 0 ] && [ "$(dirname "${included[@]}" | sort -u | wc -l)" = 1 ] || in_batches=0
    if [ "$in_batches" = 1 ]; then
      batches+=("$batch")
      config=$(dirname "${included[0]}")
      while [ "$config" != . ] && [ ! -f "$LUMAREK_ROOT/$config/.clang-tidy" ]; do config=$(dirname "$config"); done
      configs[$batch]=$config
      for f in "${included[@]}"; do covered[$f]=1; done
    fi
  done < <(sed -n 's|^ *"file": "\(.*/Unity/unity_[^"]*\)",\?$|\1|p' "$build/compile_commands.json" | sort -u)
  for f in "${files[@]}"; do [ -n "${covered[$f]:-}" ] || alone+=("$f"); done
  echo "clang-tidy over ${#batches[@]} unity batches of $((${#files[@]} - ${#alone[@]})) files, and ${#alone[@]} files on their own"
  local rc=0 options
  for config in $(printf '%s\n' "${configs[@]}" | sort -u); do
    options=()
    if [ "$config" != . ]; then options=(--config-file="$LUMAREK_ROOT/$config/.clang-tidy"); fi
    for batch in "${batches[@]}"; do [ "${configs[$batch]}" = "$config" ] && echo "$batch"; done |
      lumarek_lint "$build" "${options[@]}" --checks="-${LUMAREK_LINT_MAIN_FILE_CHECKS//,/,-}" "$@" || rc=1
  done
  if [ "${#alone[@]}" -gt 0 ]; then
    (cd "$LUMAREK_ROOT" && printf '%s\n' "${alone[@]}" | lumarek_lint "$lint_build" "$@") || rc=1
  fi
  if [ "${#covered[@]}" -gt 0 ]; then
    (cd "$LUMAREK_ROOT" &&
      { git grep -lE '\busing\b|#[[:space:]]*include[[:space:]]*[<"][^>"]*\.(c|cc|cpp|cxx)[>"]' -- "${!covered[@]}" || true; } |
      lumarek_lint "$lint_build" --checks="-*,$LUMAREK_LINT_MAIN_FILE_CHECKS" "$@") || rc=1
  fi
  return "$rc"
}

# lumarek_gtest_cases BUILD: says how many GoogleTest cases the last CTest run in BUILD
# passed and skipped (CTest counts a program's suites, each one test).
lumarek_gtest_cases() {
  local log="$1/Testing/Temporary/LastTest.log" passed skipped
  passed=$(grep -cE '^\[       OK \] .* \([0-9]+ ms\)'$'\r''?$' "$log" || true)
  skipped=$(grep -cE '^\[  SKIPPED \] .* \([0-9]+ ms\)'$'\r''?$' "$log" || true)
  echo "GoogleTest cases in those tests: $passed passed, $skipped skipped"
}

# lumarek_mingw_tidy_options: the clang-tidy options that lint code for 64-bit Windows
# with Debian's MinGW-w64: Clang aimed at that target, with the C++ library headers that
# the MinGW-w64 g++ uses (Clang finds MinGW-w64's C headers by itself, and uses its own
# compiler headers in place of GCC's).
lumarek_mingw_tidy_options() {
  echo "--extra-arg=--target=x86_64-w64-mingw32"
  x86_64-w64-mingw32-g++-posix -E -x c++ - -v </dev/null 2>&1 |
    sed -n '/<\.\.\.> search starts here/,/End of search list/p' | sed -n 's/^ //p' |
    grep '/c++' | sed 's/^/--extra-arg=-isystem/'
}

# lumarek_start_x_server FOLDER WIDTHxHEIGHT: starts a private virtual X server with a
# screen of that size, exports its DISPLAY (and unsets WAYLAND_DISPLAY) and keeps its
# process id in LUMAREK_X_SERVER_PID; FOLDER (the caller's own, temporary) takes its
# display number and its log. The server takes the first display number free both as
# a lock file and as a socket name, so it never meets another server: an X server of
# another system that shares this machine's network (its abstract sockets) but not its
# /tmp holds its number as well. Stop it with lumarek_stop_x_server.
lumarek_start_x_server() {
  local folder=$1 screen=$2
  : >"$folder/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  LUMAREK_X_SERVER_PID=$!
  local _
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    echo "FAIL: the virtual X server did not start" >&2
    cat "$folder/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$folder/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
}

# lumarek_stop_x_server: stops the server lumarek_start_x_server started, if any.
lumarek_stop_x_server() {
  if [ -n "${LUMAREK_X_SERVER_PID:-}" ]; then
    kill "$LUMAREK_X_SERVER_PID" 2>/dev/null || true
    wait "$LUMAREK_X_SERVER_PID" 2>/dev/null || true
  fi
  LUMAREK_X_SERVER_PID=""
}
