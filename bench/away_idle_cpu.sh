#!/usr/bin/env bash
# The window's CPU time while nobody is at the computer, with time away
# watched: the program runs on an X server of its own (Xvfb, so the idle time
# comes from the X11 screen-saver extension) and a private session bus, asks
# after 1 minute away (so it is away, reading the idle time every ten seconds,
# for most of the run), and its user and system CPU time is read from
# /proc/PID/stat over SECONDS seconds after a settling start.
# Usage: bench/away_idle_cpu.sh [HOURBOOK_BINARY] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/release/app/hourbook}")
seconds=${2:-300}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=

mkdir -p "$work/config/hourbook"
cp tests/core/data/worked-example.tim "$work/work.tim"
cat > "$work/config/hourbook/Hourbook.ini" <<INI
[Files]
DatabaseFile=$work/work.tim
[Away]
Ask=1
Minutes=1
PunchOutOnSleep=0
INI

cat > "$work/run.sh" <<'RUN'
#!/usr/bin/env bash
"$1" &
echo $! > "$2/pid"
wait
RUN
chmod +x "$work/run.sh"
XDG_CONFIG_HOME="$work/config" XDG_SESSION_TYPE=x11 \
  xvfb-run -a dbus-run-session -- "$work/run.sh" "$binary" "$work" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/pid" ] && break; sleep 0.1; done
pid=$(cat "$work/pid")

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
sleep 20
start=$(ticks)
sleep "$seconds"
end=$(ticks)
used=$(( end - start ))
echo "CPU time over ${seconds} s idle: $(awk "BEGIN { printf \"%.3f\", $used / $hz }") s"
echo "per hour: $(awk "BEGIN { printf \"%.3f\", $used / $hz * 3600 / $seconds }") s"
