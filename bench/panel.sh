#!/usr/bin/env bash
# Panel figures on a virtual display with a full configuration: start-up until the
# panel is shown, idle CPU and memory, and click-to-first-key latency.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
./build/bench/bench_panel
export E2E_TARGET=$PWD/build/tests/e2e/target/e2e_target
source tests/e2e/lib.sh
e2e_start_display
home=$WORK/home
./build/bench/bench_config --fixture "$home"
cp data/Profiles/Language.txt data/Profiles/UserApp.dat "$home/Profiles/"
box=$(e2e_start_target box)

# Five starts, each timed until the window manager lists the panel (events, not polls).
TIPPOMATIC_HOME=$home ./build/bench/bench_x11 startup "Office profile 1" 5 ./build/app/tippomatic
echo -n "the floor, an empty Qt window: "
./build/bench/bench_x11 startup "Office profile 1" 5 ./build/bench/bench_window_floor
TIPPOMATIC_HOME=$home ./build/app/tippomatic >/dev/null 2>&1 &
pid=$!
e2e_wait_window "Office profile 1" >/dev/null

ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
idle=${IDLE_SECONDS:-30}
t0=$(ticks); sleep "$idle"; t1=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle for $idle s: $(echo "scale=3; 100 * ($t1 - $t0) / $hz / $idle" | bc) % of one core; resident memory $(awk '/VmRSS/{print $2/1024 " MB"}' /proc/$pid/status)"

panel=$(xdotool search --name '^Office profile 1$' | head -1)
read -r x y < <(xwininfo -id "$panel" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
e2e_activate "$box"
./build/bench/bench_x11 click $((x + 12)) $((y + 8)) "$WORK/box.txt"
kill $pid
