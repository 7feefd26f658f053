#!/usr/bin/env bash
# validate.sh TOOL [ARGS...] FILE
# Runs a standard validator on a file the program installs. Any error or warning
# fails; only hints and pedantic notes are let through, and hints too fail when
# LUMAREK_VALIDATE_HINTS=fail. Exits 77 (skipped) when the validator is not
# installed.
set -uo pipefail
tool=$1
shift
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "SKIP: $tool is not installed"
  exit 77
fi
out=$("$tool" "$@" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ "$rc" -ne 0 ]; then
  echo "FAIL: $tool exited with $rc"
  exit 1
fi
if printf '%s\n' "$out" | grep -Eiq '(^|[^a-z])(error|warning)s?:|^[EW]: '; then
  echo "FAIL: $tool reported errors or warnings"
  exit 1
fi
if [ "${LUMAREK_VALIDATE_HINTS:-}" = fail ] && printf '%s\n' "$out" | grep -Eiq '(^|[^a-z])hints?:'; then
  echo "FAIL: $tool gave hints"
  exit 1
fi
echo "OK: $tool accepts ${*: -1}"
