#!/usr/bin/env bash
# The X server goes away under a running panel: the program ends with status 1 and a
# line saying why, not with a crash in its exit handlers.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista

e2e_start_display
home=$WORK/home
e2e_make_home "$home" Text "text" ""
TIPPOMATIC_HOME=$home "$TIPPOMATIC_VISTA" > "$WORK/panel.log" 2>&1 &
panel_pid=$!
e2e_wait_panel > /dev/null || e2e_fail "the panel did not appear"
kill "$E2E_XVFB_PID"
wait "$panel_pid"
status=$?
[ "$status" = 1 ] || e2e_fail "the panel ended with status $status, expected 1 ($(tail -2 "$WORK/panel.log"))"
grep -q "connection to the X server was lost" "$WORK/panel.log" || e2e_fail "no line saying the X server was lost"
echo "e2e display lost: OK"
