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
queue=LumarekWindowsCertificates
# shellcheck source=tests/win32/windows_print.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows_print.sh"
windows_print_start "$1" "$2" "$queue"
work=$private_cups_dir
windows_print_drive '*PrintsTheCertificate*'

private_cups_one_page 90 "$queue"
pdf=$private_cups_pdf
pdftotext -layout "$pdf" "$work/text"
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
windows_print_read_back 'CertificateReadBack.*' "the certificate's sizes, places and date were not read back"
echo "PASS: one one-page certificate with its six lines in their places and sizes, dated in the short form"
