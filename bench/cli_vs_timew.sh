#!/usr/bin/env bash
# Times "hourbook-cli report aggregate" and "timew summary" over the same
# 32,721 sessions of the full-size benchmark database, side by side; then the
# status line ("hourbook-cli status" without a window against "timew", which
# prints what it tracks), and a punch in and out saved with fsync, in a folder
# of the current folder's disk.
# Usage: bench/cli_vs_timew.sh [BUILD_DIR] (a Release build with HOURBOOK_BENCH=ON)
set -euo pipefail
build=${1:-build/bench}
runs=${RUNS:-10}
work=$(mktemp -d -p "$PWD")
trap 'rm -rf "$work"' EXIT

# The status snapshots go to a cache folder of the run's own.
export XDG_CACHE_HOME="$work/cache"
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

# Median wall time in microseconds of one run of a command line (run with
# eval), over $runs runs; the lines given are run in turn in each round, so
# that a busy spell of the machine falls on all of them alike. Prints one
# median per line.
median_us() {
  local -a times
  local round i start end
  for round in $(seq "$runs"); do
    i=0
    for line in "$@"; do
      start=$(date +%s%N)
      eval "$line" > /dev/null || true
      end=$(date +%s%N)
      times[i]+="$(( (end - start) / 1000 )) "
      i=$((i + 1))
    done
  done
  for i in "${!times[@]}"; do
    echo "${times[i]}" | tr ' ' '\n' | grep . | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
  done
}

cli="$build/cli/hourbook-cli"
# With a cache folder that cannot be made, status finds no snapshot and
# reads the whole database every time.
read -r base_us status_us json_us read_us help_us timew_us <<< "$(median_us /bin/true \
  "$cli status --db $work/full.tim" "$cli status --json --db $work/full.tim" \
  "XDG_CACHE_HOME=/dev/null/none $cli status --db $work/full.tim" "$cli --help" timew | tr '\n' ' ')"
echo "starting /bin/true:                      ${base_us} us"
echo "hourbook-cli status:                     ${status_us} us"
echo "hourbook-cli status --json:              ${json_us} us"
echo "hourbook-cli status, database read:      ${read_us} us"
echo "hourbook-cli --help (its start):         ${help_us} us"
echo "timew (the status):                      ${timew_us} us"

"$build/bench/hourbook_bench_write_db" --punchable $(( runs * 2 + 2 )) "$work/punch.tim"
read -r in_us out_us <<< "$(median_us "$cli punch in 'Project 00' --db $work/punch.tim" \
  "$cli punch out --db $work/punch.tim" | tr '\n' ' ')"
echo "hourbook-cli punch in, punch out (fsync): ${in_us} us, ${out_us} us"
