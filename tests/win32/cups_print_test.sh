#!/usr/bin/env bash
# A perfect round of the Windows program printed through Wine's printing to a
# CUPS PDF queue, read back with pdftotext: its texts, and each line's place,
# size and the date's form against the page arithmetic.
#   cups_print_test.sh DRIVER.exe LUMAREK.exe
# The queue is the default of a print server of the test's own
# (tests/support/private_cups.sh); the machine's own print server is neither
# asked nor changed. Needs root or password-less sudo (exits 77, skipped,
# without).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
driver=$1
program=$2
queue=LumarekWindowsCertificates

# shellcheck source=tests/support/private_cups.sh
source "$here/../support/private_cups.sh"
private_cups_start "$queue"
work=$private_cups_dir
arrived() { [ -n "$(private_cups_pdfs)" ] && private_cups_idle "$queue"; }

LUMAREK_EXE=$(winepath -w "$program" 2>/dev/null)
export LUMAREK_EXE LUMAREK_PRINT_TEST=1
wine "$driver" --gtest_filter='*PrintsTheCertificate*' </dev/null

private_cups_wait_for 90 arrived || {
  echo "FAIL: no finished PDF job in $private_cups_out within 90 s"
  lpstat -o "$queue" || true
  exit 1
}
mapfile -t pdfs < <(private_cups_pdfs)
[ "${#pdfs[@]}" -eq 1 ] || {
  echo "FAIL: ${#pdfs[@]} PDF files arrived"
  exit 1
}
pdf="$private_cups_out/${pdfs[0]}"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
pdftotext -layout "$pdf" "$work/text"
[ "$pages" = 1 ] || {
  echo "FAIL: the certificate has ${pages:-no} pages"
  exit 1
}
echo "The certificate as read back:"
sed 's/^/  | /' "$work/text"
date_line="Data ukończenia testu: "
for line in "Kursant" "ukończył(a) Lumarek." "Uzyskana ocena: celujący" "Kursant poznał wszystkie przedrostki" \
  "Zakres: Wszystko" "$date_line"; do
  grep -qF -- "$line" "$work/text" || {
    echo "FAIL: no line \"$line\""
    exit 1
  }
done
# The sizes, the places and the date's form, read from the words' boxes by the
# driver, which asks the same default printer for the page's measures.
pdftotext -bbox "$pdf" "$work/words.html"
LUMAREK_CERTIFICATE_WORDS=$(winepath -w "$work/words.html" 2>/dev/null)
export LUMAREK_CERTIFICATE_WORDS
wine "$driver" --gtest_filter='CertificateReadBack.*' </dev/null | tee "$work/read-back.log"
if ! grep -q '^\[  PASSED  \] 1 test\.' "$work/read-back.log" || grep -q '^\[  SKIPPED \]' "$work/read-back.log"; then
  echo "FAIL: the certificate's sizes, places and date were not read back"
  exit 1
fi
echo "PASS: one one-page certificate with its six lines in their places and sizes, dated in the short form"
