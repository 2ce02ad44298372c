#!/usr/bin/env python3
# How soon "hourbook-cli status --follow" without a window prints the line of
# a punch that "hourbook-cli punch" saved: from the end of the punch command
# (its save is on disk when it ends) to the follower's line, on the
# full-size database in a folder of the current folder's disk.
# Usage: bench/follow_file_latency.py [BUILD_DIR] [PUNCHES]
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
punches = int(sys.argv[2]) if len(sys.argv) > 2 else 40
cli = os.path.join(build, "cli", "hourbook-cli")
with tempfile.TemporaryDirectory(dir=os.getcwd()) as work:
    db = os.path.join(work, "full.tim")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_CACHE_HOME=os.path.join(work, "cache"))
    subprocess.run([os.path.join(build, "bench", "hourbook_bench_write_db"), "--punchable", str(punches + 2), db],
                   check=True, env=env)
    follower = subprocess.Popen([cli, "status", "--follow", "--format", "{state}", "--db", db],
                                stdout=subprocess.PIPE, env=env)
    out = follower.stdout

    def line(timeout=10.0):
        ready, _, _ = select.select([out], [], [], timeout)
        return out.readline().decode().strip() if ready else None

    line()
    waits = []
    for i in range(punches):
        args = ["punch", "in", "Project 00"] if i % 2 == 0 else ["punch", "out"]
        subprocess.run([cli] + args + ["--db", db], check=True, env=env)
        saved = time.perf_counter()
        state = line()
        waits.append((time.perf_counter() - saved) * 1000)
        assert state == ("in" if i % 2 == 0 else "out"), state
    follower.kill()
    waits.sort()
    print("punches: %d" % punches)
    print("save to followed line: median %.2f ms, p90 %.2f ms, most %.2f ms"
          % (statistics.median(waits), waits[int(len(waits) * 0.9)], waits[-1]))
