#!/usr/bin/env bash
# The add-ons of the editor's tools menu, the manual, the tour, the application browser,
# the file duplicator and the clipboard monitor on a virtual display: five starts each,
# timed until the window manager lists the window (events, not polls), beside an empty
# Qt window as the floor; then how long a second start takes to hand over and end.
set -uo pipefail
cd "$(dirname "$0")/.."
addons=(AscProbe PointerLog handbook exepicker twinfile watchlet walkthru)
nice cmake --build build --target bench_x11 bench_window_floor e2e_target "${addons[@]}" >/dev/null || exit 1
export E2E_TARGET=$PWD/build/tests/e2e/target/e2e_target
source tests/e2e/lib.sh
e2e_start_display
home=$WORK/home
mkdir -p "$home/Profiles"
cp data/Profiles/* "$home/Profiles/"
cp -r data/manual "$home/"
export TIPPOMATIC_HOME=$home
bin=$PWD/build/app/app
index_title=$(head -1 "$home/manual/index.txt" | tr -d '\r')

startup() {  # LABEL TITLE COMMAND...
  local label=$1 title=$2
  shift 2
  printf '%-12s ' "$label"
  ./build/bench/bench_x11 startup "$title" 5 "$@" | sed 's/^start-up until the panel is shown/window shown/'
}
startup floor "Floor" ./build/bench/bench_window_floor Floor
startup AscProbe AscProbe "$bin/AscProbe"
startup PointerLog PointerLog "$bin/PointerLog"
startup handbook "handbook - $index_title" "$bin/handbook" 0
startup exepicker exepicker "$bin/exepicker"
startup twinfile twinfile "$bin/twinfile"
startup watchlet watchlet "$bin/watchlet"
startup walkthru walkthru "$bin/walkthru"

# A second start while the first runs: from its start until it has handed over and ended.
for addon in AscProbe PointerLog handbook watchlet walkthru; do
  e2e_spawn "$addon" "$bin/$addon"
  first=$E2E_LAST_PID
  sleep 1
  times=()
  for _ in 1 2 3 4 5; do
    t0=$(date +%s%N)
    "$bin/$addon" >/dev/null 2>&1
    times+=($((($(date +%s%N) - t0) / 1000000)))
  done
  printf '%-12s second start handed over (ms): %s\n' "$addon" "${times[*]}"
  kill "$first"
done
