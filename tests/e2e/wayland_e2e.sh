#!/usr/bin/env bash
# A Wayland session (as the environment says it; the display is still Xvfb): the program
# says once at start, on stderr and in a box that can be switched off, that its keys reach
# X11 programs only, and "tippomatic-cli send" with no X11 window in front types nothing
# and says so.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
shopt -s extglob
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

e2e_start_display
wayland=(env WAYLAND_DISPLAY=wayland-e2e XDG_SESSION_TYPE=wayland)

# Nothing of X11 in front (as when a Wayland window has the focus): no success.
[[ $(xprop -root _NET_ACTIVE_WINDOW) == *@(not found|0x0)* ]] || e2e_fail "a window is active on the empty display"
if "${wayland[@]}" "$TIPPOMATIC_CLI" send 'lost' 2>"$WORK/send.err"; then
  e2e_fail "send reported success with no X11 window in front"
fi
grep -q 'reach X11 (XWayland) programs only' "$WORK/send.err" || e2e_fail "no clear reason: $(cat "$WORK/send.err")"
# An X11 window in front takes the keys as ever.
box=$(e2e_start_target box)
"${wayland[@]}" "$TIPPOMATIC_CLI" send 'typed' || e2e_fail "send into an X11 window failed in a Wayland session"
e2e_wait_text "$WORK/box.txt" "typed" || e2e_fail "the X11 window did not receive the keys"

# The notice at start: on stderr and in a box; "Do not show this again" switches the box off.
home=$WORK/home
e2e_make_home "$home" Hi Hello ""
TIPPOMATIC_HOME=$home e2e_spawn first "${wayland[@]}" "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"
notice=$(e2e_wait_window Tippomatic) || e2e_fail "no notice box"
grep -q 'X11 programs only' "$WORK/first.log" || e2e_fail "the notice is not on stderr"
e2e_activate "$notice"
# The mnemonic clicks the box with an animation of a tenth of a second: OK only after it.
xdotool key alt+d
sleep 0.5
xdotool key Return
notice_gone() { ! e2e_find_window Tippomatic >/dev/null; }
e2e_poll "$E2E_TIMEOUT" notice_gone || e2e_fail "the notice box did not close"
switched_off() { grep -qi 'WaylandNotice=false' "$home/Profiles/Desktop.ini" 2>/dev/null; }
e2e_poll "$E2E_TIMEOUT" switched_off || e2e_fail "the switch was not stored"
kill "$pid"
wait "$pid" 2>/dev/null

TIPPOMATIC_HOME=$home e2e_spawn second "${wayland[@]}" "$TIPPOMATIC_GUI"
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear again"
sleep 1
notice_gone || e2e_fail "the notice box came although it was switched off"
grep -q 'X11 programs only' "$WORK/second.log" || e2e_fail "the notice is not on stderr the second time"

# Outside a Wayland session: nothing is said.
kill "$E2E_LAST_PID"
wait "$E2E_LAST_PID" 2>/dev/null
rm "$home/Profiles/Desktop.ini"
TIPPOMATIC_HOME=$home e2e_spawn x11 "$TIPPOMATIC_GUI"
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear on X11"
sleep 1
notice_gone || e2e_fail "a notice box outside a Wayland session"
grep -q 'Wayland' "$WORK/x11.log" && e2e_fail "a Wayland notice outside a Wayland session"
echo "e2e wayland: OK"
