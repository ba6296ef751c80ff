#!/usr/bin/env bash
# The add-ons on a virtual display with a window manager: each window from the start until
# the window manager lists it, `endproc LIST` and the formatter until their result is on
# the clipboard, the memo pad until its title is listed (medians of RUNS, default 10,
# after a warm-up). The home holds a full configuration (10 x 250 buttons) when
# bench_config is built, else the shipped data.
set -uo pipefail
cd "$(dirname "$0")/.."
nice cmake --build build --target bench_addons pastelog shapetext picstash endproc tpnote recolor >/dev/null || exit 1
source bench/gui_lib.sh
e2e_start_display
export TIPPOMATIC_HOME=$WORK/home
mkdir -p "$TIPPOMATIC_HOME"
cp -r data/. "$TIPPOMATIC_HOME/"
if [[ -x build/bench/bench_config ]]; then
  ./build/bench/bench_config --fixture "$TIPPOMATIC_HOME" >/dev/null
  echo "home: a full configuration of $(stat -c %s "$TIPPOMATIC_HOME/Profiles/Profiles.dat") bytes"
fi
./build/bench/bench_addons "$PWD/build/app/app" "${RUNS:-10}"
