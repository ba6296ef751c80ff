#!/usr/bin/env bash
# Input monitor figures on a virtual display: how many of 100 key taps it sees (20 ms
# taps with 20 ms pauses, then taps with no pause at all), and its CPU while nothing
# happens for 10 s and while the taps come. BUILD_DIR picks the build folder (default
# build); only the probe is built.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target input_monitor_probe >/dev/null || exit 1
probe=$PWD/$build/tests/e2e/input_monitor_probe
source tests/e2e/lib.sh
e2e_start_display

e2e_spawn probe "$probe"
pid=$E2E_LAST_PID
log=$WORK/probe.log
e2e_poll "$E2E_TIMEOUT" grep -qx ready "$log" || e2e_fail "the probe did not start"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
downs() { grep -c "^key down $1 " "$log"; }
# settle KEY COUNT: waits (at most 5 s) until COUNT presses of KEY were seen.
settle() { e2e_poll 5 test "$(downs "$1")" -ge "$2" || true; sleep 0.3; }

sleep 1
t0=$(ticks); sleep 10; t1=$(ticks)
echo "idle 10 s: $((t1 - t0)) CPU ticks of 1/$hz s ($(awk -v t=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * t / hz / 10}') % of one core)"

taps=()
for _ in $(seq 1 100); do taps+=(keydown --delay 0 a sleep 0.02 keyup --delay 0 a sleep 0.02); done
t0=$(ticks); start=$(date +%s%N)
xdotool "${taps[@]}"
settle 65 100
t1=$(ticks); ms=$((($(date +%s%N) - start) / 1000000))
echo "20 ms taps: $(downs 65) of 100 presses, $(grep -c '^key up 65 ' "$log") of 100 releases seen; CPU $((t1 - t0)) ticks of 1/$hz s over ${ms} ms"

fast=()
for _ in $(seq 1 100); do fast+=(keydown --delay 0 b keyup --delay 0 b); done
xdotool "${fast[@]}"
settle 66 100
echo "taps without pause: $(downs 66) of 100 presses, $(grep -c '^key up 66 ' "$log") of 100 releases seen"
echo "resident memory of the probe: $(awk '/VmRSS/{print $2/1024 " MB"}' "/proc/$pid/status")"
