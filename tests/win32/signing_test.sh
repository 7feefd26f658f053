#!/usr/bin/env bash
# Signing of the Windows files with packaging/windows/sign.sh, as
# scripts/build-windows.sh does it.
#   signing_test.sh PROGRAM.exe SETUP.exe PACKAGE.msi
# With a throw-away self-signed certificate made here (its key, its password
# and the files live in a temporary folder and are removed afterwards), each of
# the three files gets a signature whose integrity osslsigncode accepts, with
# that certificate as the only trusted one, and nothing printed names the
# password; a file changed after signing fails the check. Without a
# certificate, the build says in one line that it leaves them unsigned, and
# the files stay as they were. Exits 77 (skipped) without osslsigncode or
# openssl.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sign="$(dirname "$0")/../../packaging/windows/sign.sh"
for tool in osslsigncode openssl; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is not installed"
    exit 77
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 077
# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"
files=()
for f in "$@"; do
  cp "$f" "$work/"
  files+=("$work/$(basename "$f")")
done

echo "== Without a certificate"
unset LUMAREK_SIGN_PKCS12 LUMAREK_SIGN_PASSWORD_FILE LUMAREK_SIGN_TIMESTAMP_URL
announce=$("$sign" --announce)
echo "$announce"
if [ "$(wc -l <<<"$announce")" -ne 1 ] || [[ $announce != *unsigned* ]]; then
  fail "the build does not say in one line that it leaves the files unsigned"
fi
quiet=$("$sign" "${files[@]}")
[ -z "$quiet" ] || fail "without a certificate sign.sh says more: $quiet"
for i in "${!files[@]}"; do
  cmp -s "${files[$i]}" "${@:$((i + 1)):1}" || fail "$(basename "${files[$i]}") changed without a certificate"
done

echo "== With a throw-away certificate"
openssl rand -hex 24 >"$work/password"
cp "$work/password" "$work/password-out"
openssl req -x509 -newkey rsa:2048 -days 1 -subj "/CN=Lumarek test signer" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -passout "file:$work/password" \
  -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -passin "file:$work/password" -in "$work/cert.pem" \
  -out "$work/signer.p12" -passout "file:$work/password-out"
export LUMAREK_SIGN_PKCS12="$work/signer.p12" LUMAREK_SIGN_PASSWORD_FILE="$work/password"
"$sign" --announce >"$work/log" 2>&1
"$sign" --url https://www.example.org/lumarek "${files[@]}" >>"$work/log" 2>&1 || fail "sign.sh failed"
cat "$work/log"
if grep -qF -- "$(cat "$work/password")" "$work/log"; then fail "the password appears in the output"; fi
for f in "${files[@]}"; do
  name=$(basename "$f")
  if osslsigncode verify -CAfile "$work/cert.pem" -in "$f" >"$work/verify" 2>&1 &&
    grep -q '^Signature verification: ok' "$work/verify"; then
    echo "$name: signature verified"
  else
    cat "$work/verify"
    fail "$name: the signature does not verify"
  fi
done
# The check must catch a changed file: one byte of the signed program flipped
# in its code.
tampered="$work/tampered.exe"
cp "${files[0]}" "$tampered"
printf '\x90' | dd of="$tampered" bs=1 seek=4096 conv=notrunc status=none
if osslsigncode verify -CAfile "$work/cert.pem" -in "$tampered" >/dev/null 2>&1; then
  fail "a program changed after signing still verifies"
fi

echo "== A wrong password stops the build"
echo wrong >"$work/wrong"
if LUMAREK_SIGN_PASSWORD_FILE="$work/wrong" "$sign" "$work/tampered.exe" >/dev/null 2>&1; then
  fail "sign.sh went on with a wrong password"
fi

end_if_failed
echo "PASS"
