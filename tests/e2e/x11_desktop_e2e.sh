#!/usr/bin/env bash
# Runs the X11 back end's own tests against a live display with two target windows.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$X11_DESKTOP_TESTS" x11_desktop_tests

e2e_start_display
WINDOW_B=$(e2e_start_target beta)
WINDOW_A=$(e2e_start_target alpha)
export WINDOW_A WINDOW_B FILE_A="$WORK/alpha.txt"
"$X11_DESKTOP_TESTS" || e2e_fail "X11 desktop tests failed"
echo "e2e x11 desktop: OK"
