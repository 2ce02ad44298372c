#!/usr/bin/env bash
# What "hourbook-cli status --follow" costs a status bar while nothing
# changes: it follows the full-size database without a window (so it reads
# the file once a minute) on a private session bus, and its user and system
# CPU time and its count of wake-ups (voluntary context switches) are read
# from /proc/PID over SECONDS seconds after a settling start.
# Usage: bench/follow_idle_cpu.sh [BUILD_FOLDER] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
seconds=${2:-300}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=

"$build/bench/hourbook_bench_write_db" "$work/full.tim"
cat > "$work/run.sh" <<'RUN'
#!/usr/bin/env bash
"$1" status --follow --db "$2/full.tim" > "$2/lines" &
echo $! > "$2/pid"
wait
RUN
chmod +x "$work/run.sh"
XDG_CONFIG_HOME="$work" dbus-run-session -- "$work/run.sh" "$build/cli/hourbook-cli" "$work" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/pid" ] && break; sleep 0.1; done
pid=$(cat "$work/pid")

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status"; }
hz=$(getconf CLK_TCK)
sleep 5
start=$(ticks)
woke=$(wakeups)
sleep "$seconds"
used=$(( $(ticks) - start ))
echo "CPU time over ${seconds} s: $(awk "BEGIN { printf \"%.3f\", $used / $hz }") s" \
  "($(awk "BEGIN { printf \"%.3f\", $used / $hz * 3600 / $seconds }") s per hour)"
echo "wake-ups: $(( $(wakeups) - woke )); lines printed: $(wc -l < "$work/lines")"
