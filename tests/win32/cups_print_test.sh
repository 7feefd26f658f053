#!/usr/bin/env bash
# A perfect round of the Windows program printed through Wine's printing to a
# CUPS PDF queue, read back with pdftotext.
#   cups_print_test.sh DRIVER.exe LUMAREK.exe
# Needs root or password-less sudo to set up the queue (exits 77, skipped,
# without); leaves the machine's queues and default as it found them.
set -euo pipefail
driver=$1
program=$2
skip=77
queue=LumarekWindowsCertificates

if [ "$(id -u)" -eq 0 ]; then
  as_root() { "$@"; }
elif sudo -n true 2>/dev/null; then
  as_root() { sudo -n "$@"; }
else
  echo "SKIP: needs root or password-less sudo to set up a print queue"
  exit $skip
fi

work=$(mktemp -d)
started_cupsd=
previous_default=
added_queue=
cleanup() {
  set +e
  if [ -n "$added_queue" ]; then as_root lpadmin -x "$queue"; fi
  if [ -n "$previous_default" ]; then as_root lpadmin -d "$previous_default"; fi
  if [ -n "$started_cupsd" ]; then
    as_root kill "$started_cupsd"
    wait "$started_cupsd" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

scheduler_running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
wait_for() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 4; i++)); do
    if "$@"; then return 0; fi
    sleep 0.25
  done
  "$@"
}

if ! scheduler_running; then
  as_root mkdir -p /run/cups
  if [ "$(id -u)" -eq 0 ]; then
    cupsd -f </dev/null >"$work/cupsd.log" 2>&1 &
  else
    # shellcheck disable=SC2024 # the log is ours to write
    sudo -n cupsd -f </dev/null >"$work/cupsd.log" 2>&1 &
  fi
  started_cupsd=$!
  wait_for 30 scheduler_running || {
    echo "FAIL: cupsd did not answer"
    exit 1
  }
fi
previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if [ "$previous_default" = "$queue" ]; then previous_default=; fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then added_queue=yes; fi
as_root lpadmin -p "$queue" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
as_root lpadmin -d "$queue"

home=$(getent passwd "$(id -un)" | cut -d: -f6)
out="$home/PDF"
mkdir -p "$out"
pdf_files() { find "$out" -maxdepth 1 -type f -name '*.pdf' -printf '%f\n' | sort; }
pdf_files >"$work/before"
new_pdfs() { pdf_files | comm -13 "$work/before" -; }
queue_empty() { [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; }
arrived() { [ -n "$(new_pdfs)" ] && queue_empty; }

unset PRINTER LPDEST CUPS_SERVER
LUMAREK_EXE=$(winepath -w "$program" 2>/dev/null)
export LUMAREK_EXE LUMAREK_PRINT_TEST=1
wine "$driver" --gtest_filter='*PrintsTheCertificate*' </dev/null

wait_for 90 arrived || {
  echo "FAIL: no finished PDF job in $out within 90 s"
  exit 1
}
mapfile -t pdfs < <(new_pdfs)
[ "${#pdfs[@]}" -eq 1 ] || {
  echo "FAIL: ${#pdfs[@]} PDF files arrived"
  exit 1
}
pdf="$out/${pdfs[0]}"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
pdftotext -layout "$pdf" "$work/text"
cp "$pdf" "$work/certificate.pdf"
as_root rm -f "$pdf"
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
echo "PASS: one one-page certificate with its six lines"
