#!/usr/bin/env bash
# Switching to the borderless form and back, and the matrix build in both forms, on a
# virtual display with a window manager (medians of 15).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
source tests/e2e/lib.sh
e2e_start_display
./build/bench/bench_mirror
