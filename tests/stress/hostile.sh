#!/usr/bin/env bash
# The panel against a hostile desktop, with figures: a title storm of 10,000 changes a
# second on the window in front and a clipboard owner that never answers (claiming again
# every second), then junk in the active-window property, a window flood, a root
# property flood and a 50 MB clipboard text. For each: how long a panel click takes to
# type its first key, and the panel's resident memory before and after.
#   tests/stress/hostile.sh [tippomatic|tippomatic-vista]    (STORM_SECONDS, default 20)
set -uo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh >/dev/null
cmake --build build --target hostile_x11 bench_x11 e2e_target >/dev/null
program=./build/app/${1:-tippomatic}
storm=${STORM_SECONDS:-20}
export E2E_TARGET=$PWD/build/tests/e2e/target/e2e_target TIPPOMATIC_CLI=$PWD/build/app/tippomatic-cli TIPPOMATIC_DATA=$PWD/data
hostile=./build/tests/stress/hostile_x11
source tests/e2e/lib.sh
source tests/e2e/panel_lib.sh
e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" A a ""
e2e_clip_history_on "$home"
TIPPOMATIC_HOME=$home "$program" >"$WORK/panel.log" 2>&1 &
pid=$!
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
read -r x y < <(e2e_client_origin "$panel")
rss() { awk '/VmRSS/{printf "%.1f MB", $2/1024}' "/proc/$pid/status"; }
clicks() {  # clicks WHAT [stay]: seven clicks on the panel, click to first key
  # While junk is written into the active-window property no window can be seen
  # coming to the front: "stay" clicks without activating the target first.
  [[ ${2:-} == stay ]] || e2e_activate "$box"
  echo -n "$1: "
  ./build/bench/bench_x11 click $((x + 12)) $((y + 8)) "$WORK/box.txt"
}
sleep 1
echo "resident memory at start: $(rss)"
clicks "quiet desktop"

"$hostile" titles "$box" 10000 "$storm" >"$WORK/storm.txt" &
storm_pid=$!
"$hostile" clipboard-hang "$storm" 1000 >"$WORK/clip.txt" &
clip_pid=$!
sleep 2
clicks "title storm + clipboard owner that never answers"
clicks "the same, later"
wait "$storm_pid" "$clip_pid"
cat "$WORK/storm.txt" "$WORK/clip.txt"
sleep 2
clicks "right after the storm"
echo "resident memory after the storm: $(rss)"

e2e_activate "$box"
"$hostile" active root >/dev/null
"$hostile" active-garbage 5 >"$WORK/garbage.txt" &
garbage_pid=$!
sleep 1
clicks "junk in the active-window property" stay
wait "$garbage_pid"
"$hostile" active "$box" >/dev/null  # what the window manager would write at the next focus change
cat "$WORK/garbage.txt"

# Unbounded, a window flood stalls the whole display (the window manager takes every
# new window in): a key sent with xdotool then takes seconds to arrive too. 2,000 new
# windows a second leave it usable.
"$hostile" windows 5 2000 >"$WORK/windows.txt" &
windows_pid=$!
sleep 1
clicks "window flood (2,000 windows a second)"
wait "$windows_pid"
"$hostile" properties 5 >"$WORK/properties.txt" &
properties_pid=$!
sleep 1
clicks "root property flood"
wait "$properties_pid"
cat "$WORK/windows.txt" "$WORK/properties.txt"
sleep 1
echo "resident memory after the floods: $(rss)"

head -c $((50 * 1024 * 1024)) /dev/zero | tr '\0' 'x' | xclip -selection clipboard -i &
clip_pid=$!
sleep 4
echo "resident memory with a 50 MB clipboard text: $(rss)"
clicks "with a 50 MB clipboard text"
printf 'small' | xclip -selection clipboard -i
sleep 2
echo "resident memory after a small text: $(rss)"
kill "$clip_pid" 2>/dev/null
kill "$pid"
