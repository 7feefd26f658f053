#!/usr/bin/env bash
# Builds the one-file web program (scripts/build-web.sh) and drives it from file:// in
# headless Chromium and Firefox with the pinned puppeteer-core, and in WebKit (WebKitGTK's
# MiniBrowser on a virtual X display) through its WebDriver with the pinned
# selenium-webdriver (web/tests, npm ci), the three side by side:
# start-up, refusal, whole rounds, summaries, STOP and START, the count field, the
# About window, the certificate printed to PDF and read back, accessibility, fonts,
# small screens, one file an area (web/tests/*.test.mjs) on Node's own test runner,
# after ESLint over the page's scripts (web/start.js, web/front/) and the tests.
# Installs what it needs itself. Reports in TAP, closing with "# pass N" and "# fail N",
# and exits non-zero on any failure.
#
#   scripts/test-web.sh          the tests
#   scripts/test-web.sh bench    the benchmark instead: first paint and a click's repaint
#
# LUMAREK_WEB_BROWSERS=chromium (or firefox, webkit, or two of them: "chromium,webkit")
# chooses the browsers; LUMAREK_WEB_SHOTS=DIR saves screenshots there.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

lumarek_install_packages "${LUMAREK_WEB_TEST_PACKAGES[@]}"
# A Node from elsewhere brings its own npm, and Debian's npm would not install beside it.
command -v npm >/dev/null || lumarek_install_packages npm
cd "$LUMAREK_ROOT"

bash "$here/build-web.sh"
version=$(sed -n 's/^project(Lumarek VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
page="$LUMAREK_ROOT/dist/lumarek-$version.html"

# The tests' answer key, as the desktop's tests have it, for the page's tests.
key="$LUMAREK_ROOT/build-web/answer_key.json"
g++ -std=c++20 -Wall -Wextra -Werror -I tests/support -I engine web/tests/answer_key_json.cpp -o build-web/answer_key_json
build-web/answer_key_json >"$key"

LUMAREK_STAGE_NAME=web
stage "the browser driver: npm ci ($(node --version), npm $(npm --version))"
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)

cd web/tests
if [ "${1:-}" = bench ]; then
  exec node bench.mjs "$page"
fi
# What ships of the page and its tests, linted with the pinned ESLint before the browsers.
stage "ESLint $(node_modules/.bin/eslint --version) over web/start.js, web/front and web/tests"
(cd .. && tests/node_modules/.bin/eslint --max-warnings 0 --config tests/eslint.config.mjs start.js front tests)
# shellcheck disable=SC2016 # the field is dpkg-query's, not the shell's
webkit=$(dpkg-query -W -f='WebKitGTK ${Version}' libwebkit2gtk-4.1-0 2>/dev/null || true)
stage "tests in $(chromium --version 2>/dev/null | head -n 1), $(firefox-esr --version 2>/dev/null | head -n 1) and $webkit"
node run.mjs "$page" "$key" "${LUMAREK_WEB_SHOTS:-}"
