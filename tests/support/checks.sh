# The steps the shell tests share, sourced:
#
#   source tests/support/checks.sh
#
#   fail TEXT...         says that a check failed and counts it; the test goes on
#   end_if_failed        ends the test (exit 1) with the count, when a check failed
#   wait_for COMMAND...  waits up to 60 s for the command to succeed; the last try's
#                        status is the answer
# shellcheck shell=bash

failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

end_if_failed() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
}

wait_for() {
  local i
  for ((i = 0; i < 240; i++)); do
    if "$@"; then return 0; fi
    sleep 0.25
  done
  "$@"
}
