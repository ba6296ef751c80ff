#!/usr/bin/env bash
# Moving and sizing a real window under Xvfb + openbox through the X11 back end: the time
# from the request until the window manager reports the new geometry (median of 40
# alternating moves), for a Qt window and an xterm (which sizes in character cells).
# BUILD_DIR picks the build folder (default build).
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[[ $build == /* ]] || build=$PWD/$build
[[ -f $build/CMakeCache.txt ]] || scripts/build.sh >/dev/null
cmake --build "$build" --target e2e_target bench_windows >/dev/null || exit 1
export E2E_TARGET=$build/tests/e2e/target/e2e_target
source tests/e2e/lib.sh
e2e_start_display

box=$(e2e_start_target box)
echo "== Qt window"
"$build/bench/bench_windows" movesize "$box" 40
term=$(e2e_start_xterm term)
echo "== xterm"
"$build/bench/bench_windows" movesize "$term" 40
