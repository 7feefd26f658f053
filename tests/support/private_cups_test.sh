#!/usr/bin/env bash
# The CUPS tests' print server of their own (private_cups.sh): however the test that
# started it ends, its cupsd is gone and its folder removed afterwards; and when it cannot
# start, the test fails instead of printing on a print server that already runs.
#
#   private_cups_test.sh
#
# Needs root or password-less sudo, as the CUPS tests do; exits 77 (skipped) without.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
support=$here/private_cups.sh
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "SKIP: needs root or password-less sudo for a print server of its own"
  exit 77
fi

work=$(mktemp -d)
# The servers' folders go into a folder of this test's own, so that the sweep of left
# folders sees no other test's.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
decoy_pid=
kept_pid=
killed_shell=
cleanup() {
  set +e
  local pid
  for pid in $decoy_pid $kept_pid $killed_shell; do
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
# Job control: each test shell runs in a process group of its own and takes SIGINT as a
# shell started from a terminal does (a background job would ignore it).
set -m

# shellcheck source=tests/support/checks.sh
source "$here/checks.sh"

wait_for_file() {
  local i
  for ((i = 0; i < 240; i++)); do
    if [ -s "$1" ]; then return 0; fi
    sleep 0.25
  done
  return 1
}
alive() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
gone_within() {
  local i
  for ((i = 0; i < 40; i++)); do
    if ! alive "$1"; then return 0; fi
    sleep 0.25
  done
  ! alive "$1"
}

# test_shell INFO BODY: a test's shell that starts the server, writes its pid and folder
# to INFO and then runs BODY. Run in the background, the function's subshell becomes that
# shell, so that $! is the test's shell itself.
test_shell() {
  exec bash -c 'source "$1"; private_cups_start Probe >/dev/null
           echo "$private_cups_pid $private_cups_dir $CUPS_SERVER" >"$2.tmp" && mv "$2.tmp" "$2"
           eval "$3"' test "$support" "$1" "$2"
}

# How the test's shell ends | what it does after the start | the signal sent | its exit code
cases=(
  "its last command|true|-|0"
  "a failing command|exit 3|-|3"
  "Ctrl-C|while :; do sleep 0.1; done|INT|130"
  "a kill|while :; do sleep 0.1; done|TERM|143"
  "a closed terminal|while :; do sleep 0.1; done|HUP|129"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name body signal expected <<<"$entry"
  info="$work/info-$signal-$expected"
  test_shell "$info" "$body" </dev/null &
  shell=$!
  if ! wait_for_file "$info"; then
    fail "$name: the server did not start"
    kill -KILL "$shell" 2>/dev/null
    wait "$shell" 2>/dev/null || true
    continue
  fi
  read -r pid dir _ <"$info"
  failures_before=$failures
  if [ "$signal" != - ]; then kill "-$signal" "$shell"; fi
  if ! gone_within "$shell"; then
    fail "$name: the test's shell goes on"
    kill -KILL "$shell"
  fi
  rc=0
  wait "$shell" || rc=$?
  if [ "$rc" != "$expected" ]; then fail "$name: the test's shell ended with $rc, not $expected"; fi
  if ! gone_within "$pid"; then
    fail "$name: the server $pid still runs"
    kill -TERM "$pid" 2>/dev/null
  fi
  if [ -e "$dir" ]; then fail "$name: $dir is left behind"; fi
  if [ "$failures" -eq "$failures_before" ]; then echo "after $name: server stopped, folder removed, exit code $rc"; fi
done

# A test ended by SIGKILL, with its server, as a CTest time-out ends it: its folder stays
# behind, and the next start removes it, and nothing else: not the folder of a test
# that still runs, not one whose record names a process that runs, not one without a
# record.
test_shell "$work/killed" 'while :; do sleep 0.1; done' </dev/null &
killed_shell=$!
test_shell "$work/kept" 'while :; do sleep 0.1; done' </dev/null &
kept_pid=$!
if wait_for_file "$work/killed" && wait_for_file "$work/kept"; then
  read -r killed_server killed_dir _ <"$work/killed"
  read -r _ kept_dir _ <"$work/kept"
  kill -KILL "$killed_shell" "$killed_server"
  wait "$killed_shell" 2>/dev/null || true
  gone_within "$killed_server" || fail "SIGKILL: the server $killed_server still runs"
  [ -d "$killed_dir" ] || fail "SIGKILL: no folder left behind to sweep"
  unrecorded=$(mktemp -d "$TMPDIR/lumarek-cups.XXXXXX")
  running=$(mktemp -d "$TMPDIR/lumarek-cups.XXXXXX")
  echo "$$ $(awk '{ sub(/.*\) /, ""); print $20 }' "/proc/$$/stat")" >"$running/owners"
  other=$(mktemp -d "$TMPDIR/lumarek-other.XXXXXX")
  echo "1 1" >"$other/owners"
  rc=0
  bash -c 'source "$1"; private_cups_start Next >/dev/null' test "$support" </dev/null >"$work/next.log" 2>&1 || rc=$?
  if [ "$rc" != 0 ]; then fail "the next start ended with $rc"; fi
  if [ -e "$killed_dir" ]; then fail "SIGKILL: the next start left $killed_dir behind"; fi
  for dir in "$kept_dir" "$unrecorded" "$running" "$other"; do
    [ -d "$dir" ] || fail "the next start removed $dir"
  done
  [ -s "$kept_dir/owners" ] || fail "the running test's folder lost its record"
  kill -TERM "$kept_pid"
  wait "$kept_pid" 2>/dev/null || true
  kept_pid=
  if [ "$failures" -eq 0 ]; then echo "after SIGKILL: its folder swept at the next start, the others kept"; fi
else
  fail "SIGKILL: the servers did not start"
fi

# A print server that runs already, named by CUPS_SERVER as the machine's own is by its
# default: the test's own server cannot start (no cupsd to be found), and the test must
# fail without adding its queue to the running one or changing its default.
test_shell "$work/decoy" 'while :; do sleep 0.1; done' </dev/null &
decoy_pid=$!
wait_for_file "$work/decoy"
read -r _ _ decoy_socket <"$work/decoy"
mkdir "$work/bin"
printf '#!/bin/sh\necho "cupsd: not installed here" >&2\nexit 1\n' >"$work/bin/cupsd"
chmod +x "$work/bin/cupsd"
rc=0
CUPS_SERVER=$decoy_socket PATH="$work/bin:$PATH" bash -c 'source "$1"; private_cups_start Stray' test "$support" \
  </dev/null >"$work/stray.log" 2>&1 || rc=$?
if [ "$rc" != 1 ]; then fail "without cupsd the test ended with $rc, not 1 (failed)"; fi
queues=$(CUPS_SERVER=$decoy_socket lpstat -v 2>&1)
default=$(CUPS_SERVER=$decoy_socket lpstat -d 2>&1)
if [ "$queues" != "device for Probe: cups-pdf:/" ]; then fail "the running server's queues became: $queues"; fi
if [ "$default" != "system default destination: Probe" ]; then fail "the running server's default became: $default"; fi
if [ "$failures" -eq 0 ]; then echo "without cupsd: exit code $rc; the running server kept its own queue and default"; fi

if [ "$failures" -ne 0 ]; then
  cat "$work/stray.log"
  exit 1
fi
echo "PASS"
