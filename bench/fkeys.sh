#!/usr/bin/env bash
# Function-key latency on a virtual display. With the panel focused, Ctrl+F5 runs a
# button whose macro first appends a line to a file (the run has started) and then types
# one character into the window used before. One xdotool reads its commands from a pipe,
# so its own start-up is not in the figures: the clock starts when the key command is
# written to it.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/gui_lib.sh

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
started=$WORK/started.txt
: > "$started"
e2e_make_home "$home" Hi "{/CLIP.TXT.APPEND $started}h" ""
{
  for ((line = 0; line < 2043; ++line)); do
    if ((line == 3 * 227 + 116)); then printf 'E2E|Hi\r\n'; else printf '\r\n'; fi
  done
} > "$home/Profiles/userkeys.dat"
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$gui"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"

python3 - "$panel" "$box" "$started" "$WORK/box.txt" <<'PY'
import os, subprocess, sys, time
panel, box, started, typed = sys.argv[1:]
keys = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, text=True)
def wait_growth(path, before, start):
    while os.path.getsize(path) <= before and time.perf_counter() - start < 3:
        time.sleep(0.0002)
    return (time.perf_counter() - start) * 1000
run_start, first_key = [], []
for _ in range(15):
    for window in (box, panel):  # the target was used last, then the panel has the focus
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    time.sleep(0.2)
    s0, t0 = os.path.getsize(started), os.path.getsize(typed)
    start = time.perf_counter()
    keys.stdin.write("key ctrl+F5\n")
    keys.stdin.flush()
    run_start.append(wait_growth(started, s0, start))
    first_key.append(wait_growth(typed, t0, start))
    time.sleep(0.3)
keys.stdin.close()
keys.wait()
def median(values):
    return sorted(values)[len(values) // 2]
print(f"Ctrl+F5 on the focused panel until the run starts: median {median(run_start):.1f} ms, "
      f"max {max(run_start):.1f} ms ({len(run_start)} presses)")
print(f"... until its first key arrives in the target (focus returned): median {median(first_key):.1f} ms, "
      f"max {max(first_key):.1f} ms")
PY
