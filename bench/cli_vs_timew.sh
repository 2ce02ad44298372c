#!/usr/bin/env bash
# Times "hourbook-cli report aggregate" and "timew summary" over the same
# 32,721 sessions of the full-size benchmark database, side by side.
# Usage: bench/cli_vs_timew.sh [BUILD_DIR] (a Release build with HOURBOOK_BENCH=ON)
set -euo pipefail
build=${1:-build/bench}
runs=${RUNS:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/hourbook_bench_write_db" "$work/full.tim" "$work/timew"
export TIMEWARRIORDB="$work/timew"
export XDG_CONFIG_HOME="$work/config"

# Mean wall time of one run in milliseconds, over $runs runs after one warm-up.
mean_ms() {
  "$@" > /dev/null
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" > /dev/null; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000000 ))
}

cli_ms=$(mean_ms "$build/cli/hourbook-cli" report aggregate --db "$work/full.tim")
timew_ms=$(mean_ms timew summary :all)
echo "sessions: $(cat "$work"/timew/data/????-??.data | wc -l)"
echo "timew summary ends: $(timew summary :all | tail -2 | tr -s " " | head -1)"
echo "hourbook-cli report aggregate: ${cli_ms} ms"
echo "timew summary :all:            ${timew_ms} ms"
awk -v c="$cli_ms" -v t="$timew_ms" 'BEGIN { if (c > 0) printf "timew / hourbook-cli: %.1f\n", t / c; else print "hourbook-cli under 1 ms" }'
