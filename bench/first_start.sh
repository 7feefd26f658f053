#!/usr/bin/env bash
# The newcomer's first start: from a fresh clone, with the packages installed,
# scripts/run.sh until the main window is on the screen, for this tree's commit and,
# side by side in the same run, for a reference commit.
#
#   bench/first_start.sh [REFERENCE [CPUS [ROUNDS]]]
#
# REFERENCE is a commit to compare with (none: this commit alone); CPUS the processors
# both are held to (default 0,1: two cores, with taskset); ROUNDS how many fresh clones
# of each, taking turns at going first (default 1). Each start runs on a virtual X server
# of its own; the window counts as shown once the X server has it mapped with its title.
# Prints the seconds of each start and their medians.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/../scripts/common.sh"

reference=${1:-}
cpus=${2:-0,1}
rounds=${3:-1}
lumarek_install_packages "${LUMAREK_PROGRAM_PACKAGES[@]}" xvfb xauth x11-utils

work=$(mktemp -d "${TMPDIR:-/tmp}/lumarek-first-start.XXXXXX")
cleanup() {
  local rc=$?
  set +e
  lumarek_stop_x_server
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT

# start COMMIT: clones COMMIT afresh, runs its scripts/run.sh on the processors given and
# prints the seconds until the window is mapped.
start() {
  local commit=$1 clone="$work/clone" t0 t1 pid _
  rm -rf "$clone"
  git clone -q --no-hardlinks "$LUMAREK_ROOT" "$clone"
  git -C "$clone" checkout -q "$commit"
  t0=$(date +%s.%N)
  taskset -c "$cpus" bash "$clone/scripts/run.sh" >"$work/run.out" 2>&1 &
  pid=$!
  for _ in $(seq 3000); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Lumarek'; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "scripts/run.sh of $commit ended before its window showed:" >&2
      cat "$work/run.out" >&2
      return 1
    fi
    sleep 0.1
  done
  t1=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$t0 $t1" | awk '{ printf "%.1f\n", $2 - $1 }'
}

lumarek_start_x_server "$work" 1280x1024
head=$(git -C "$LUMAREK_ROOT" rev-parse --short HEAD)
commits=("$head")
if [ -n "$reference" ]; then commits+=("$(git -C "$LUMAREK_ROOT" rev-parse --short "$reference")"); fi
declare -A times
for ((round = 0; round < rounds; round++)); do
  # Taking turns at going first.
  order=("${commits[@]}")
  if [ $((round % 2)) = 1 ] && [ ${#commits[@]} = 2 ]; then order=("${commits[1]}" "${commits[0]}"); fi
  for commit in "${order[@]}"; do
    seconds=$(start "$commit")
    echo "$commit: ${seconds} s to the window (processors $cpus)"
    times[$commit]="${times[$commit]:-} $seconds"
  done
done
for commit in "${commits[@]}"; do
  # shellcheck disable=SC2086 # the times, one a word
  median=$(printf '%s\n' ${times[$commit]} | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
  echo "median $commit: $median s"
done
