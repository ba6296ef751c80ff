#!/usr/bin/env bash
# Keyboard-event figures on a virtual display: the CPU of the program while the events
# are on and nothing happens (60 s), the time from a global key press until the first
# key of its button reaches the focused window, and how many of 100 taps of 20 ms run
# the button. One xdotool reads its commands from a pipe, so its own start-up is not in
# the figures.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/gui_lib.sh

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
started=$WORK/started.txt
: > "$started"
e2e_make_home "$home" Hi "{/CLIP.TXT.APPEND $started}h" ""
# idle WHAT: starts the program, measures IDLE_SECONDS (60) of nothing happening; leaves it running.
idle() {
  TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$gui"
  pid=$E2E_LAST_PID
  e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"
  e2e_activate "$box"
  sleep 2
  local t0 t1
  local seconds=${IDLE_SECONDS:-60}
  t0=$(ticks); sleep "$seconds"; t1=$(ticks)
  echo "idle $seconds s, $1: $((t1 - t0)) CPU ticks of 1/$hz s ($(awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.3f", 100 * t / hz / s}') % of one core)"
}
idle "the events off (the panel alone)"
kill "$pid"; wait "$pid" 2>/dev/null
# Twenty key memories armed (F9 plainly, the others with Ctrl+Alt), and the timer
# events on with ten daily memories far from now.
memories=(1=E2E,Hi,0,120)
for n in $(seq 2 20); do memories+=("$n=E2E,Hi,6,$((64 + n))"); done
events_write "$home" keys "${memories[@]}"
{
  printf '%s\r\n' "TP v1.0" "1" "0"
  for n in $(seq 1 10); do
    printf '%s\r\n' "E2E" "Hi" ""
    printf '%s\r\n' 1 0 0 0 0 1 1 1 3 "$n" 0 1 1 1 1 1 1 1 0 0 0
  done
} >"$home/Profiles/Timer.dat"
idle "timer and keyboard events on, twenty key memories and ten timer memories armed"

python3 - "$WORK/box.txt" "$started" <<'PY'
import os, subprocess, sys, time
typed, started = sys.argv[1:]
keys = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, text=True)
def send(line):
    keys.stdin.write(line + "\n")
    keys.stdin.flush()
def wait_size(size, start, limit=3, path=typed):
    while os.path.getsize(path) < size and time.perf_counter() - start < limit:
        time.sleep(0.0002)
    return (time.perf_counter() - start) * 1000
run_start, first_key = [], []
for _ in range(20):
    s0, t0 = os.path.getsize(started), os.path.getsize(typed)
    start = time.perf_counter()
    send("keydown F9")
    run_start.append(wait_size(s0 + 1, start, path=started))
    first_key.append(wait_size(t0 + 1, start))
    send("keyup F9")
    time.sleep(0.3)
print(f"F9 down until the run starts: median {sorted(run_start)[10]:.1f} ms, max {max(run_start):.1f} ms")
print(f"F9 down until the first key arrives in the focused window: median {sorted(first_key)[10]:.1f} ms, "
      f"max {max(first_key):.1f} ms ({len(first_key)} presses)")
# For comparison: a key typed straight into the window, the target's own share.
direct = []
for _ in range(20):
    t0 = os.path.getsize(typed)
    start = time.perf_counter()
    send("key x")
    direct.append(wait_size(t0 + 1, start))
    time.sleep(0.3)
print(f"a key typed straight into the window (xdotool): median {sorted(direct)[10]:.1f} ms, max {max(direct):.1f} ms")
time.sleep(0.5)
before = os.path.getsize(typed)
for _ in range(100):
    send("keydown F9 sleep 0.02 keyup F9 sleep 0.02")
wait_size(before + 100, time.perf_counter(), 10)
time.sleep(1)
print(f"100 taps of 20 ms: {os.path.getsize(typed) - before} runs of the button")
keys.stdin.close()
keys.wait()
PY
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null || true  # it ends by our signal
