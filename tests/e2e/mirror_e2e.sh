#!/usr/bin/env bash
# The borderless form: "Border off" in the tray menu replaces the panel by its mirror
# (no frame) where the panel's buttons stood; a click on a mirror label types into the
# window used before, also after a rebuild made a new mirror; "Minimize" in the tray menu
# minimises the mirror and the panel with it (the panel, brought back by a global key's
# ME.BORDER.ON, comes back minimised); the tray icon restores.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
source "$(dirname "$0")/events_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli
e2e_require_tools trayer xwininfo

e2e_start_display
e2e_spawn trayer trayer --edge top --align right --widthtype pixel --width 24 --heighttype pixel --height 24 --SetDockType true
sleep 0.5
term=$(e2e_start_xterm term)

home=$WORK/home
e2e_make_home "$home" Hi "hi" "" Re "{/ME.PROF.SWITCH 1}" "" On "{/ME.BORDER.ON}" ""
# Ctrl+Alt+K (modifier set 6, key 75) runs "On" wherever the focus is.
events_write "$home" keys 1=E2E,On,6,75
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1
read -r px py < <(e2e_client_origin "$panel")

tray=$(xdotool search --onlyvisible --class trayer | head -1)
[ -n "$tray" ] || e2e_fail "no tray host window"
read -r tx ty < <(e2e_client_origin "$tray")
tray_menu() {
  xdotool mousemove $((tx + 12)) $((ty + 12)) click 3
  sleep 0.7
  xdotool key "$@"
}
tray_click() { xdotool mousemove $((tx + 12)) $((ty + 12)) click 1; }
mirror_id() { e2e_find_window "Tippomatic NoBorderStyle"; }
state_of() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/{print $3}'; }
is_state() { [[ $(state_of "$1") == "$2" ]]; }
unmapped() { xwininfo -id "$1" | grep -q 'Map State: IsUnMapped'; }

# "Border off": from the bottom of the menu up, past Quit, Hide, Minimize, Menu On and
# "Hide after a Button-Click".
tray_menu Up Up Up Up Up Up Return
mirror=$(e2e_wait_window "Tippomatic NoBorderStyle" 5) || e2e_fail "Border off did not show the mirror"
sleep 0.5
[[ $(xprop -id "$mirror" _NET_FRAME_EXTENTS) == *"= 0, 0, 0, 0" ]] || e2e_fail "the mirror has a frame: $(xprop -id "$mirror" _NET_FRAME_EXTENTS)"
read -r mx my < <(e2e_client_origin "$mirror")
((mx == px && my == py)) || e2e_fail "the mirror is at $mx,$my, the panel's buttons were at $px,$py"
e2e_poll 5 unmapped "$panel" || e2e_fail "the panel is still on the screen"

# A click on a mirror label types into the window used before; a rebuild (a new mirror)
# changes nothing about that.
e2e_click_button "$mirror" "$term" 0
e2e_wait_text "$WORK/term.txt" "hi" || e2e_fail "a click on the mirror did not type"
e2e_click_button "$mirror" "$term" 1
new_mirror() { local id; id=$(mirror_id) && [[ $id != "$mirror" ]]; }
e2e_poll 5 new_mirror || e2e_fail "the rebuild did not make a new mirror"
mirror=$(mirror_id)
e2e_click_button "$mirror" "$term" 0
e2e_wait_text "$WORK/term.txt" "hihi" || e2e_fail "a click on the new mirror did not type"

# "Minimize" (third from the bottom) minimises the mirror; the tray icon restores it.
tray_menu Up Up Up Return
e2e_poll 5 is_state "$mirror" Iconic || e2e_fail "Minimize left the mirror $(state_of "$mirror")"
unmapped "$panel" || e2e_fail "the panel showed up"
tray_click
e2e_poll 5 is_state "$mirror" Normal || e2e_fail "the tray icon left the mirror $(state_of "$mirror")"

# The panel was minimised with the mirror: brought back by ME.BORDER.ON while minimised,
# it comes back minimised; the tray icon restores it where it was.
tray_menu Up Up Up Return
e2e_poll 5 is_state "$mirror" Iconic || e2e_fail "Minimize left the mirror $(state_of "$mirror")"
e2e_activate "$term"
xdotool key ctrl+alt+k
gone() { ! mirror_id >/dev/null && ! xwininfo -id "$mirror" >/dev/null 2>&1; }
e2e_poll 5 gone || e2e_fail "ME.BORDER.ON left the mirror"
e2e_poll 5 is_state "$panel" Iconic || e2e_fail "the panel came back $(state_of "$panel"), not minimised"
tray_click
e2e_poll 5 is_state "$panel" Normal || e2e_fail "the tray icon left the panel $(state_of "$panel")"
back() { read -r x y < <(e2e_client_origin "$panel"); ((x == px && y == py)); }
e2e_poll 5 back || e2e_fail "the panel is at $(e2e_client_origin "$panel"), it was at $px $py"
echo "e2e mirror: OK"
