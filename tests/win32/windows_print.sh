# The Windows program's print tests' printer and driver, sourced:
#
#   source tests/win32/windows_print.sh
#   windows_print_start DRIVER.exe LUMAREK.exe QUEUE
#   windows_print_drive FILTER
#
# windows_print_start starts a print server of the test's own with the PDF queue QUEUE
# as its default (tests/support/private_cups.sh) and tells the driver which program to
# start (LUMAREK_EXE) and that a printer is set up (LUMAREK_PRINT_TEST).
# windows_print_drive runs the driver's tests that the GoogleTest filter names, under
# Wine, with no input. windows_print_read_back FILTER FAILURE runs the one test of the
# driver that FILTER names, which reads back what was printed, and fails with FAILURE
# unless that test ran and passed.
# shellcheck shell=bash

# shellcheck source=tests/support/private_cups.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_cups.sh"

windows_print_driver=

windows_print_start() {
  windows_print_driver=$1
  private_cups_start "$3"
  LUMAREK_EXE=$(winepath -w "$2" 2>/dev/null)
  export LUMAREK_EXE LUMAREK_PRINT_TEST=1
}

windows_print_drive() { wine "$windows_print_driver" --gtest_filter="$1" </dev/null; }

windows_print_read_back() {
  local log=$private_cups_dir/read-back.log
  windows_print_drive "$1" | tee "$log"
  if ! grep -q '^\[  PASSED  \] 1 test\.' "$log" || grep -q '^\[  SKIPPED \]' "$log"; then
    echo "FAIL: $2"
    exit 1
  fi
}
