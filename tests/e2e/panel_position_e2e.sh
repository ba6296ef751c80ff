#!/usr/bin/env bash
# The panel stands where its profile puts it, frame counted, from the start: rebuilding
# it (closing the editor here) does not move it by its title bar, and neither does the
# next start.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" Hi Hello ""
editor_gone() { ! e2e_find_window "Edit Buttons.*" >/dev/null; }
# The window manager's frame around the panel (left, right, top, bottom) is known.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= '; }

TIPPOMATIC_HOME=$home e2e_spawn panel "$TIPPOMATIC_GUI"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
e2e_poll "$E2E_TIMEOUT" framed "$panel" || e2e_fail "the panel has no frame"
sleep 0.5
before=$(e2e_client_origin "$panel")

e2e_click_button "$panel" "$box" 0 ctrl
e2e_wait_window "Edit Buttons" >/dev/null || e2e_fail "Ctrl+click did not open the editor"
xdotool key alt+c
e2e_poll "$E2E_TIMEOUT" editor_gone || e2e_fail "Cancel did not close the editor"
sleep 0.5
after=$(e2e_client_origin "$panel")
[[ $before == "$after" ]] || e2e_fail "the panel moved from $before to $after when it was rebuilt"

# The next start: where the last one left it (the position it saved on the way out).
kill "$E2E_LAST_PID" 2>/dev/null
wait "$E2E_LAST_PID" 2>/dev/null
panel_gone() { ! e2e_find_window E2E >/dev/null; }
e2e_poll "$E2E_TIMEOUT" panel_gone || e2e_fail "the panel did not go away"
TIPPOMATIC_HOME=$home e2e_spawn panel-again "$TIPPOMATIC_GUI"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear again"
e2e_poll "$E2E_TIMEOUT" framed "$panel" || e2e_fail "the panel has no frame"
sleep 0.5
again=$(e2e_client_origin "$panel")
[[ $again == "$before" ]] || e2e_fail "the next start put the panel at $again, not at $before"
echo "e2e panel position: OK"
