#!/usr/bin/env bash
# The result cards of the table's rounds printed by the Windows program through
# Wine's printing to a CUPS PDF queue, and read back with pdftotext.
#   cups_card_test.sh DRIVER.exe LUMAREK.exe
# The driver plays each round (and one of conversions), cancels the print
# dialog once and then prints, and writes down what each card must say (its page count, then its lines);
# every card must arrive as one PDF with those pages and that text, and the
# cancelled dialogs must print nothing. The words' boxes of each card then go
# back to the driver, which measures where the lines stand. The queue is the
# default of a print server of the test's own (tests/support/private_cups.sh).
# Needs root or password-less sudo (exits 77, skipped, without).
set -euo pipefail
queue=LumarekWindowsCards
# shellcheck source=tests/win32/windows_print.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows_print.sh"
windows_print_start "$1" "$2" "$queue"
work=$private_cups_dir
expected=$work/expected
words=$work/words
mkdir -p "$expected" "$words"

LUMAREK_CARD_EXPECTED=$(winepath -w "$expected" 2>/dev/null)
export LUMAREK_CARD_EXPECTED LUMAREK_CARD_QUEUE=$queue
windows_print_drive 'Card.EachRoundOfTheTable*:Card.AConversionRound*'

mapfile -t cards < <(find "$expected" -name 'card-*.txt' | sort)
[ "${#cards[@]}" -gt 0 ] || {
  echo "FAIL: the driver wrote down no card"
  exit 1
}
all_arrived() { [ "$(private_cups_pdfs | wc -l)" -ge "${#cards[@]}" ] && private_cups_idle "$queue"; }
private_cups_wait_for 120 all_arrived || {
  echo "FAIL: $(private_cups_pdfs | wc -l) of ${#cards[@]} PDF jobs arrived in $private_cups_out within 120 s"
  lpstat -o "$queue" || true
  exit 1
}
mapfile -t pdfs < <(private_cups_pdfs)
[ "${#pdfs[@]}" -eq "${#cards[@]}" ] || {
  echo "FAIL: ${#pdfs[@]} PDF files for ${#cards[@]} cards: a cancelled dialog printed"
  exit 1
}

# A text as one line: the page numbers out, every run of blanks one space. The
# spooler's PDF writer names two glyphs so that pdftotext reads their
# look-alikes, the hyphen-minus as a soft hyphen (U+00AD) and the semicolon as
# the Greek question mark (U+037E); they read as what was drawn.
flowing() { sed -E 's/Strona [0-9]+ z [0-9]+//g; s/\xc2\xad/-/g; s/\xcd\xbe/;/g' | tr '\f\n' '  ' | tr -s '[:space:]' ' ' | sed -E 's/^ //; s/ $//'; }

declare -A read_back pages_of
for pdf in "${pdfs[@]}"; do
  read_back[$pdf]=$(pdftotext "$private_cups_out/$pdf" - | flowing)
  pages_of[$pdf]=$(pdfinfo "$private_cups_out/$pdf" | sed -n 's/^Pages: *//p')
done
for card in "${cards[@]}"; do
  pages=$(head -n 1 "$card")
  text=$(tail -n +2 "$card" | flowing)
  found=
  for pdf in "${pdfs[@]}"; do
    if [ "${read_back[$pdf]}" = "$text" ]; then found=$pdf; fi
  done
  [ -n "$found" ] || {
    echo "FAIL: no PDF reads as $(basename "$card"):"
    echo "  expected: $text"
    for pdf in "${pdfs[@]}"; do echo "  $pdf: ${read_back[$pdf]}"; done
    exit 1
  }
  [ "${pages_of[$found]}" = "$pages" ] || {
    echo "FAIL: $(basename "$card") has ${pages_of[$found]} pages, not $pages"
    exit 1
  }
  pdftotext -bbox "$private_cups_out/$found" "$words/$(basename "$card" .txt).html"
  echo "$(basename "$card"): $pages page(s), read back whole"
done
LUMAREK_CARD_WORDS=$(winepath -w "$words" 2>/dev/null)
export LUMAREK_CARD_WORDS
windows_print_read_back 'CardReadBack.*' "the cards' lines do not stand where they should"
echo "PASS: ${#cards[@]} cards, each as its own job, their lines a line step apart, and no job for a cancelled dialog"
