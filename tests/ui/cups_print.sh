#!/usr/bin/env bash
# A round played to its certificate through a real CUPS server.
#
#   cups_print.sh PRINTOUT_CUPS_ROUND
#
# Starts a print server of the test's own (tests/support/private_cups.sh) with a
# cups-pdf queue as its default, and checks that a perfect round printed from the
# program gives exactly one one-page PDF job with the certificate's texts. Then, with no
# print server to be reached, checks that the program reports the missing default
# printer and goes on. The machine's own print server is neither asked nor changed.
# Needs root or password-less sudo; exits 77 (skipped) without.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
queue=LumarekCertificates

# shellcheck source=tests/support/private_cups.sh
source "$here/../support/private_cups.sh"
private_cups_start "$queue"
work=$private_cups_dir

echo "== A perfect round printed on $queue"
"$program" --gtest_filter=CupsRound.PrintsTheCertificateOnTheDefaultPrinter

private_cups_one_page 60 "$queue"
text=$(pdftotext "$private_cups_pdf" -)
# The spooler's PDF writer re-encodes the fonts, so the words no longer read
# back; the texts themselves are checked on Qt's own PDF output. Here the six
# lines must be there.
lines=$(grep -c '[^[:space:]]' <<<"$text" || true)
if [ "$lines" != 6 ]; then
  echo "FAIL: the certificate has $lines lines of text, not 6:"
  echo "$text"
  exit 1
fi
echo "One one-page certificate arrived"

echo "== The same round with no print server to ask"
CUPS_SERVER="$work/no-server.sock" \
  "$program" --gtest_filter=CupsRound.WithoutADefaultPrinterReportsItAndGoesOn
if [ "$private_cups_out/$(private_cups_pdfs)" != "$private_cups_pdf" ]; then
  echo "FAIL: something was printed without a default printer"
  exit 1
fi
echo "PASS"
