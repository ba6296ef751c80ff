#!/usr/bin/env bash
# The panel controlled by its own macros: ME.HIDE sends it to the tray and a click on
# the tray icon brings it back; ME.PROF.SWITCH 3 shows the third profile; a nested
# ME.BUTTON call types the other button's macro.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_tools trayer

e2e_start_display
e2e_spawn trayer trayer --edge top --align right --widthtype pixel --width 24 --heighttype pixel --height 24 --SetDockType true
sleep 0.5
box=$(e2e_start_target box)

home=$WORK/home
e2e_make_home "$home" Sw "{/ME.PROF.SWITCH 3}" "" Hide "{/ME.HIDE}" "" Call "{/ME.BUTTON E2E,Text,0}!" "" Text "nested" ""
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1

# A nested call: the called button's text, then the caller's.
e2e_click_button "$panel" "$box" 2
e2e_wait_text "$WORK/box.txt" "nested!" || e2e_fail "ME.BUTTON did not run the other button"

# ME.HIDE: the panel goes to the tray; the tray icon brings it back.
e2e_click_button "$panel" "$box" 1
gone() { ! xdotool search --onlyvisible --name '^E2E$' >/dev/null 2>&1; }
e2e_poll 5 gone || e2e_fail "ME.HIDE did not hide the panel"
tray=$(xdotool search --onlyvisible --class trayer | head -1)
[ -n "$tray" ] || e2e_fail "no tray host window"
read -r tx ty < <(e2e_client_origin "$tray")
xdotool mousemove $((tx + 12)) $((ty + 12)) click 1
panel=$(e2e_wait_window E2E 5) || e2e_fail "a click on the tray icon did not bring the panel back"

# ME.PROF.SWITCH 3: the third profile is shown (its name is the window title).
sleep 0.5
e2e_click_button "$panel" "$box" 0
e2e_wait_window "#3 - free" 5 >/dev/null || e2e_fail "ME.PROF.SWITCH 3 did not show the third profile"
xdotool search --onlyvisible --name '^E2E$' >/dev/null 2>&1 && e2e_fail "the first profile is still shown"
echo "e2e selfcontrol: OK"
