# Shared by the project's scripts: dependencies and the build.
# shellcheck shell=bash
LUMAREK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LUMAREK_ROOT

# The CUPS tests' print server of their own and its PDF printer (tests/support/private_cups.sh);
# mount gives that server its private view of /etc/cups.
LUMAREK_CUPS_PACKAGES=(cups cups-bsd printer-driver-cups-pdf mount)

# Everything the build, the tests and the program need, as Debian packages.
LUMAREK_PACKAGES=(
  build-essential cmake pkg-config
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

# What scripts/test-windows.sh needs besides: the MinGW-w64 cross compiler, Wine with its
# own fonts, GoogleTest's sources (in libgtest-dev), ImageMagick (the pictures become BMP
# and ICO files), a virtual X server for the window tests, and NSIS, zip and wixl (with
# msitools to read an MSI back) for the packages that scripts/build-windows.sh makes,
# osslsigncode to sign them and openssl for the tests' throw-away certificate.
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_WINDOWS_PACKAGES=(
  cmake g++-mingw-w64-x86-64-posix wine wine64 fonts-wine libgtest-dev xvfb x11-utils
  imagemagick nsis zip poppler-utils wixl msitools osslsigncode openssl
)

# What scripts/build-web.sh needs: Debian's Emscripten (with its Node), ImageMagick for
# the pictures; and what scripts/test-web.sh needs besides: the two browsers, pdftotext,
# and the fonts the page is checked with (npm, for the pinned browser driver, comes with
# a Node that brings its own, or else from Debian: scripts/test-web.sh sees to it).
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_WEB_BUILD_PACKAGES=(emscripten cmake ninja-build imagemagick python3)
# shellcheck disable=SC2034 # read by the scripts that source this file
LUMAREK_WEB_TEST_PACKAGES=(
  "${LUMAREK_WEB_BUILD_PACKAGES[@]}" chromium firefox-esr g++ poppler-utils
  fonts-liberation fonts-dejavu-core fontconfig
)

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
    lumarek_sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    lumarek_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  fi
}

# lumarek_configure_build DIR [cmake options...]
lumarek_configure_build() {
  local dir="$LUMAREK_ROOT/$1"
  shift
  cmake -S "$LUMAREK_ROOT" -B "$dir" "$@"
  cmake --build "$dir" -j"$(nproc)"
}
