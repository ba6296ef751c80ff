#!/usr/bin/env bash
# Event figures on a virtual display: the CPU of the program over 60 s (IDLE_SECONDS) of nothing
# happening with every kind of event on and armed (twenty key memories, ten window
# memories, ten other memories, ten timer memories), and the time from a window coming
# to the front until the first key of its window-event button arrives in it (xdotool
# activates the window; its own time is shown beside).
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/gui_lib.sh

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" Hi h ""
keys=()
for n in $(seq 1 20); do keys+=("$n=E2E,Hi,6,$((64 + n))"); done  # Ctrl+Alt+A..T
events_write "$home" keys "${keys[@]}"
windows=(1=E2E,Hi,Invoice,2,0,0,0,0)
for n in $(seq 2 10); do windows+=("$n=E2E,Hi,Report $n,0,1,2,1,0"); done
events_write "$home" windows "${windows[@]}"
# Network, clipboard text, program 600 min, system 10^6 min, idle 600 min.
events_write "$home" other 1=E2E,Hi,5,1 2=E2E,Hi,,2 "3=E2E,Hi,ship it,3" 4=E2E,Hi,600,4 5=E2E,Hi,1000000,5 \
  6=E2E,Hi,600,6 7=E2E,Hi,601,6 8=E2E,Hi,602,4 9=E2E,Hi,603,6 "10=E2E,Hi,other text,3"
{
  printf '%s\r\n' "TP v1.0" "1" "0"
  for n in $(seq 1 10); do
    printf '%s\r\n' "E2E" "Hi" ""
    printf '%s\r\n' 1 0 0 0 0 1 1 1 3 "$n" 0 1 1 1 1 1 1 1 0 0 0
  done
} >"$home/Profiles/Timer.dat"

TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$gui"
pid=$E2E_LAST_PID
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"
e2e_activate "$box"
sleep 2
idle=${IDLE_SECONDS:-60}
t0=$(ticks); sleep "$idle"; t1=$(ticks)
echo "idle $idle s, all events on and armed: $((t1 - t0)) CPU ticks of 1/$hz s ($(awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$idle" 'BEGIN {printf "%.3f", 100 * t / hz / s}') % of one core)"

invoice=$(e2e_start_target "Invoice 7")
e2e_activate "$box"
python3 - "$WORK/Invoice 7.txt" "$invoice" "$box" <<'PY'
import os, subprocess, sys, time
typed, invoice, box = sys.argv[1:]
def activate(window):
    subprocess.run(["xdotool", "windowactivate", window], check=True)
def wait_size(size, start, limit=3):
    while os.path.getsize(typed) < size and time.perf_counter() - start < limit:
        time.sleep(0.0002)
    return (time.perf_counter() - start) * 1000
times, tool = [], []
for _ in range(20):
    before = os.path.getsize(typed)
    start = time.perf_counter()
    activate(invoice)
    tool.append((time.perf_counter() - start) * 1000)
    times.append(wait_size(before + 1, start))
    time.sleep(0.2)
    activate(box)
    time.sleep(0.3)
times.sort()
tool.sort()
print(f"window to the front until its button's first key arrives: median {times[10]:.1f} ms, max {times[-1]:.1f} ms "
      f"(20 arrivals; xdotool's own share, start-up included: median {tool[10]:.1f} ms, max {tool[-1]:.1f} ms)")
print(f"runs: {os.path.getsize(typed) - 1} for 20 arrivals")
PY
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null || true  # it ends by our signal
