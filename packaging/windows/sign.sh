#!/usr/bin/env bash
# Signs Windows files (programs, installers, MSI packages) with osslsigncode,
# in place, when a code-signing certificate is given:
#
#   LUMAREK_SIGN_PKCS12          the certificate with its key, a PKCS#12 file
#   LUMAREK_SIGN_PASSWORD_FILE   a file whose first line is that file's password
#   LUMAREK_SIGN_TIMESTAMP_URL   optional: an RFC 3161 time-stamp server
#
#   sign.sh --announce           says in one line whether the files get signed
#   sign.sh [--url URL] FILE...  signs each FILE (nothing to do without a certificate)
#
# The password is read from its file by osslsigncode itself: it never reaches a
# command line, the environment of another program or a log.
set -euo pipefail

pkcs12=${LUMAREK_SIGN_PKCS12:-}
if [ "${1:-}" = --announce ]; then
  if [ -n "$pkcs12" ]; then
    echo "Signing lumarek.exe, the installer and the MSI with the certificate in $(basename "$pkcs12")"
  else
    echo "Leaving lumarek.exe, the installer and the MSI unsigned: no certificate given (LUMAREK_SIGN_PKCS12)"
  fi
  exit 0
fi
[ -n "$pkcs12" ] || exit 0

url=
if [ "${1:-}" = --url ]; then
  url=$2
  shift 2
fi
password_file=${LUMAREK_SIGN_PASSWORD_FILE:-}
if [ ! -r "$pkcs12" ]; then
  echo "sign.sh: cannot read the certificate LUMAREK_SIGN_PKCS12" >&2
  exit 1
fi
if [ -z "$password_file" ] || [ ! -r "$password_file" ]; then
  echo "sign.sh: LUMAREK_SIGN_PASSWORD_FILE must name a readable file with the certificate's password" >&2
  exit 1
fi
options=(-pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 -n Lumarek)
if [ -n "$url" ]; then options+=(-i "$url"); fi
if [ -n "${LUMAREK_SIGN_TIMESTAMP_URL:-}" ]; then options+=(-ts "$LUMAREK_SIGN_TIMESTAMP_URL"); fi

for file in "$@"; do
  signed="$file.signed"
  rm -f "$signed"
  if ! osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >"$signed.log" 2>&1; then
    cat "$signed.log" >&2
    rm -f "$signed" "$signed.log"
    echo "sign.sh: could not sign $(basename "$file")" >&2
    exit 1
  fi
  rm -f "$signed.log"
  mv "$signed" "$file"
  echo "Signed $(basename "$file")"
done
