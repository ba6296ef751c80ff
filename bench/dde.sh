#!/usr/bin/env bash
# DDE latency on a virtual display and a private session bus: from starting
# `tippomatic-cli dde send` until the receiving panel starts the run (its macro first
# puts its number on the clipboard and appends that to a file). Each send is a new
# text, held for half a second.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/gui_lib.sh
source tests/e2e/dde_lib.sh

e2e_start_display
e2e_start_session_bus
e2e_start_xterm term >/dev/null  # the window in front, which the runs go to
home=$WORK/home
started=$WORK/started.txt
: > "$started"
e2e_make_home "$home" Idle "" ""
e2e_dde_on "$home"
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$gui"
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"
e2e_wait_topic "tippomatic|tp_dde" || e2e_fail "the panel offers no topic"
e2e_activate "$(e2e_find_window term)"

python3 - "$TIPPOMATIC_CLI" "$started" <<'PY'
import os, subprocess, sys, time
cli, started = sys.argv[1:]
latencies = []
for n in range(15):
    before = os.path.getsize(started)
    start = time.perf_counter()
    sender = subprocess.Popen([cli, "dde", "send", "--hold", "0.5", "{/CLIP.TXT.SET %d}{/CLIP.TXT.APPEND %s}" % (n, started)])
    while os.path.getsize(started) <= before and time.perf_counter() - start < 5:
        time.sleep(0.0005)
    latencies.append((time.perf_counter() - start) * 1000)
    sender.wait()
    time.sleep(0.3)
latencies.sort()
print(f"tippomatic-cli dde send until the panel starts the run: median {latencies[len(latencies) // 2]:.1f} ms, "
      f"max {latencies[-1]:.1f} ms ({len(latencies)} sends, the CLI's own start included)")
PY
