#!/usr/bin/env bash
# The headline figures in one table, so a regression shows the day it comes: typing
# against xdotool, start-up, idle CPU and memory, click to key, ForceFore, a key event
# and a window event to their first key, opening the editor, command dispatch. Runs the
# other benchmark scripts (on their own virtual displays) and picks their lines; their
# whole output is kept in the folder it names. Not part of the tests. IDLE_SECONDS
# shortens the idle measurements (default 30).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
out=$(mktemp -d "${TMPDIR:-/tmp}/bench-summary.XXXXXX")
export IDLE_SECONDS=${IDLE_SECONDS:-30}

run() {  # run NAME COMMAND...: the whole output into $out/NAME.txt
  local name=$1
  shift
  echo "running $name ..." >&2
  "$@" >"$out/$name.txt" 2>&1
}
run typing env BENCH_PARTS="ascii x11" bench/typing.sh
run panel bench/panel.sh
run mirror bench/mirror.sh
run keyevents bench/keyevents.sh
run events bench/events.sh
run editor ./build/bench/bench_editor
run engine ./build/bench/bench_engine --benchmark_filter=Dispatch
run database ./build/bench/bench_db
run disk ./build/bench/bench_disk
run print ./build/bench/bench_print

# pick FILE PATTERN SED: the first line of FILE matching PATTERN, turned by SED.
pick() { grep -m1 -E "$2" "$out/$1.txt" | sed -E "$3"; }
row() { printf '| %-44s | %-34s | %-18s |\n' "$1" "$2" "$3"; }
row "figure" "now" "goal"
row "--------------------------------------------" "----------------------------------" "------------------"
row "typing 20,000 characters, Vista (xterm)" "$(pick typing '^vista:' 's/^vista: ([0-9.]+s).*/\1/')" ""
row "typing 20,000 characters, classic (xterm)" "$(pick typing '^classic:' 's/^classic: ([0-9.]+s).*/\1/')" ""
row "typing 20,000 characters, xdotool (xterm)" "$(pick typing '^xdotool:' 's/^xdotool: ([0-9.]+s).*/\1/')" ""
row "xdotool / Vista, xdotool / classic" "$(pick typing '^xdotool /' 's/^xdotool \/ vista: ([0-9.]+x), xdotool \/ classic: ([0-9.]+x)/\1, \2/')" ">= 30x, >= 25x"
row "start-up until the panel is shown" "$(pick panel '^start-up until' 's/.*\(ms\): ([0-9.]+) median.*/\1 ms/')" "<= 35 ms"
row "  the floor: an empty Qt window" "$(pick panel 'the floor' 's/.*\(ms\): ([0-9.]+) median.*/\1 ms/')" ""
row "idle CPU, panel alone" "$(pick panel '^idle for' 's/^idle for [0-9]+ s: ([0-9.]+) %.*/\1 % of a core/')" ""
row "resident memory, full configuration" "$(pick panel 'resident memory' 's/.*resident memory (.*)/\1/')" ""
row "border off: the mirror shown" "$(pick mirror '^border off' 's/.*median ([0-9.]+ ms).*/\1/')" "<= 100 ms"
row "border on: the panel back" "$(pick mirror '^border on' 's/.*median ([0-9.]+ ms).*/\1/')" "<= 100 ms"
row "click to first key (50 ms pause included)" "$(pick panel '^click to first key' 's/.*median ([0-9.]+ ms).*/\1/')" "<= 58 ms"
row "ForceFore until active" "$(pick typing '^ForceFore' 's/.*median ([0-9.]+ ms).*/\1/')" "<= 2 ms"
row "idle CPU, all events armed" "$(pick events '^idle' 's/.*\(([0-9.]+) % of one core\).*/\1 % of a core/')" ""
row "global key down to its first key" "$(pick keyevents 'until the first key arrives' 's/.*median ([0-9.]+ ms).*/\1/')" ""
row "window to the front to its first key" "$(pick events '^window to the front' 's/.*median ([0-9.]+ ms).*/\1/')" ""
row "open the button editor" "$(pick editor '^open the editor' 's/.*median ([0-9.]+ ms).*/\1/')" "<= 150 ms"
row "dry-run dispatch" "$(pick engine 'BM_LoopDispatch' 's/.*commands_per_s=([0-9.]+[kM]?)\/s.*/\1 commands\/s/')" ">= 1M/s"
row "DB.OPEN, 1,000,000 SQLite records" "$(pick database '^sqlite 1,000,000' 's/.*: ([0-9.]+ ms) median.*/\1/')" "<= 150 ms"
row "a far record's field typed (SQLite)" "$(pick database 'DB.REC.SET 999999' 's/.*: ([0-9.]+ ms) median.*/\1/')" "<= 5 ms"
row "DB.OPEN, 100,000-record CSV file" "$(pick database '^csv 100,000' 's/.*DB.OPEN: ([0-9.]+ ms) median.*/\1/')" "<= 400 ms"
row "  memory against the file's size" "$(pick database '^csv memory' 's/.*, ([0-9.]+x) the file/\1/')" "<= 3x"
row "DSK.CLR.FOLDER, 10,000 files" "$(pick disk '^DSK.CLR.FOLDER' 's/.*: ([0-9.]+ ms) median.*/\1/')" "<= 1 s"
row "PRNT.TXT.CLIP, 100 pages into a PDF" "$(pick print '^BM_TextIntoPdf' 's/^BM_TextIntoPdf[^ ]* +([0-9.]+ ms).*/\1/')" "<= 1 s"
echo "(whole outputs in $out)"
