#!/usr/bin/env bash
# Times a cold start: the game binary from launch to the end of its first headless frame (the
# play scene on level 1), as the median of many runs, beside the goal.
# Usage: scripts/bench-cold-start.sh [BINARY] [RUNS] (build/release/inkworks and 20 by default).
# Pins the runs to one core with taskset when there is one (CORE=N picks it, 2 by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/release/inkworks}"
runs="${2:-20}"
goal_ms=150

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
pin=()
if command -v taskset >/dev/null; then
  pin=(taskset -c "${CORE:-2}")
fi
start_once() {
  "${pin[@]}" "$binary" --headless --level 1 --frames 1 --data-dir "$data" >/dev/null
}

# The first run makes the data folder (saves, the background's cache) as a player's first
# start does; the starts after it are the ones timed.
start_once
times=()
for _ in $(seq "$runs"); do
  begin=$(date +%s%N)
  start_once
  end=$(date +%s%N)
  times+=($(((end - begin) / 1000)))
done
median_us=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
printf 'cold start to the first headless frame: %d.%01d ms (median of %d), goal under %d ms\n' \
  $((median_us / 1000)) $((median_us % 1000 / 100)) "$runs" "$goal_ms"
