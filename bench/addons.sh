#!/usr/bin/env bash
# The add-ons on a virtual display with a window manager: each window from the start until
# the window manager lists it, `endproc LIST` and the formatter until their result is on
# the clipboard, the memo pad until its title is listed (medians of RUNS, default 10,
# after a warm-up). The home holds a full configuration (10 x 250 buttons).
set -uo pipefail
cd "$(dirname "$0")/.."
nice cmake --build build --target bench_addons pastelog shapetext picstash endproc tpnote recolor >/dev/null || exit 1
source bench/gui_lib.sh
e2e_start_display
e2e_start_target box >/dev/null  # a window for the task list to list
export TIPPOMATIC_HOME=$WORK/home
mkdir -p "$TIPPOMATIC_HOME"
cp -r data/. "$TIPPOMATIC_HOME/"
./build/bench/bench_addons --fixture "$TIPPOMATIC_HOME" || exit 1
echo "home: a full configuration of $(stat -c %s "$TIPPOMATIC_HOME/Profiles/Profiles.dat") bytes"
./build/bench/bench_addons "$PWD/build/app/app" "${RUNS:-10}"
