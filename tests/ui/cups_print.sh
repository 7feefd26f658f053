#!/usr/bin/env bash
# A round played to its certificate through a real CUPS server.
#
#   cups_print.sh PRINTOUT_CUPS_ROUND
#
# Installs the print server and the PDF printer driver if they are missing,
# starts cupsd unless it runs already, makes a cups-pdf queue the default
# destination, and checks that a perfect round printed from the program gives
# exactly one one-page PDF job with the certificate's texts. Then, with no
# print server to be reached, checks that the program reports the missing
# default printer and goes on. Needs root or password-less sudo; exits 77
# (skipped) without. Leaves the machine's queues and default as it found them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
skip=77
queue=LumarekCertificates

if [ "$(id -u)" -eq 0 ]; then
  as_root() { "$@"; }
elif sudo -n true 2>/dev/null; then
  as_root() { sudo -n "$@"; }
else
  echo "SKIP: needs root or password-less sudo to set up a print queue"
  exit $skip
fi

# shellcheck source=scripts/common.sh
source "$here/../../scripts/common.sh"
lumarek_install_deps cups cups-bsd printer-driver-cups-pdf

work=$(mktemp -d)
started_cupsd=
previous_default=
added_queue=
made_out=

cleanup() {
  set +e
  if [ -n "$added_queue" ]; then as_root lpadmin -x "$queue"; fi
  if [ -n "$previous_default" ]; then as_root lpadmin -d "$previous_default"; fi
  if [ -n "$started_cupsd" ]; then
    as_root kill "$started_cupsd"
    wait "$started_cupsd" 2>/dev/null
    echo "Stopped the cupsd started here"
  fi
  if [ -n "$made_out" ]; then rmdir "$out" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

scheduler_running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local seconds=$1
  shift
  local i
  for ((i = 0; i < seconds * 4; i++)); do
    if "$@"; then return 0; fi
    sleep 0.25
  done
  "$@"
}

if ! scheduler_running; then
  echo "Starting cupsd"
  as_root mkdir -p /run/cups
  # Started directly (not through a function, which would run in a subshell),
  # so that $! is the server, or the sudo that passes signals on to it.
  if [ "$(id -u)" -eq 0 ]; then
    cupsd -f </dev/null >"$work/cupsd.log" 2>&1 &
  else
    # shellcheck disable=SC2024 # the log is ours to write
    sudo -n cupsd -f </dev/null >"$work/cupsd.log" 2>&1 &
  fi
  started_cupsd=$!
  if ! wait_for 30 scheduler_running; then
    echo "FAIL: cupsd did not answer"
    cat "$work/cupsd.log"
    exit 1
  fi
fi

previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if [ "$previous_default" = "$queue" ]; then previous_default=; fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then added_queue=yes; fi
as_root lpadmin -p "$queue" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
as_root lpadmin -d "$queue"
as_root cancel -a "$queue" 2>/dev/null || true

# cups-pdf writes into the job owner's home.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out="$home/PDF"
if [ ! -d "$out" ]; then made_out=yes; fi
mkdir -p "$out"
pdf_files() { find "$out" -maxdepth 1 -type f -name '*.pdf' -printf '%f\n' | sort; }
pdf_files >"$work/before"
new_pdfs() { pdf_files | comm -13 "$work/before" -; }
queue_empty() { [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; }
arrived() { [ -n "$(new_pdfs)" ] && queue_empty; }

echo "== A perfect round printed on $queue"
unset PRINTER LPDEST
"$program" --gtest_filter=CupsRound.PrintsTheCertificateOnTheDefaultPrinter

if ! wait_for 60 arrived; then
  echo "FAIL: no finished PDF job in $out within 60 s"
  lpstat -o "$queue" || true
  exit 1
fi
mapfile -t pdfs < <(new_pdfs)
if [ "${#pdfs[@]}" -ne 1 ]; then
  echo "FAIL: ${#pdfs[@]} PDF files arrived: ${pdfs[*]}"
  exit 1
fi
pdf="$out/${pdfs[0]}"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
text=$(pdftotext "$pdf" -)
as_root rm -f "$pdf"
if [ "$pages" != 1 ]; then
  echo "FAIL: the certificate has ${pages:-no} pages"
  exit 1
fi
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
CUPS_SERVER="$work/no-server.sock" HOME="$work" \
  "$program" --gtest_filter=CupsRound.WithoutADefaultPrinterReportsItAndGoesOn
if [ -n "$(new_pdfs)" ]; then
  echo "FAIL: something was printed without a default printer"
  exit 1
fi
echo "PASS"
