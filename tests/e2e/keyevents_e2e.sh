#!/usr/bin/env bash
# Keyboard events as a user meets them: another window has the focus, a global key
# combination runs the button of a key-event memory into that window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
source "$(dirname "$0")/events_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

e2e_start_display
box=$(e2e_start_target box)
home="$WORK/home"
e2e_make_home "$home" Hi Hello "" Two second ""
# Ctrl+Alt+K (modifier set 6, key 75) runs "Hi"; F9 alone (key 120) runs "Two" twice over.
events_write "$home" keys 1=E2E,Hi,6,75 2=e2e,TWO,0,120 3=E2E,Two,0,120 4=E2E,Missing,0,120
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"

e2e_activate "$box"
xdotool key k
e2e_wait_text "$WORK/box.txt" "k" || e2e_fail "a plain k"
xdotool key ctrl+alt+k
e2e_wait_text "$WORK/box.txt" "kHello" || e2e_fail "Ctrl+Alt+K into the focused window"
e2e_wait_active "$box" || e2e_fail "the focus moved away"

xdotool key F9
e2e_wait_text "$WORK/box.txt" "kHellosecondsecond" || e2e_fail "F9: two memories, one missing button"

# Ctrl still held after the combination, as a user is slow to let go: the typed text
# must not turn into Ctrl combinations.
xdotool keydown ctrl keydown alt key k
sleep 0.3
xdotool keyup alt keyup ctrl
e2e_wait_text "$WORK/box.txt" "kHellosecondsecondHello" || e2e_fail "typing with Ctrl still held"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
e2e_log "keyevents: all passed"
