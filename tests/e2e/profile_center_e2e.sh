#!/usr/bin/env bash
# The profile center from the tray menu: rename the second profile, move it to the top,
# OK. The panel shows it, the file holds the new order, and the tray menu's profile
# entries follow it.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli
e2e_require_tools trayer

# Places in the profile center's client area.
readonly SECOND_SLOT_AT=(50 61) NAME_BOX_AT=(160 296) UP_AT=(292 53) OK_AT=(540 364)

e2e_start_display
e2e_spawn trayer trayer --edge top --align right --widthtype pixel --width 24 --heighttype pixel --height 24 --SetDockType true
sleep 0.5

home=$WORK/home
mkdir -p "$home"
cp -r "$TIPPOMATIC_DATA/." "$home/"
sed -i 's/^#2 - free\r$/Second\r/' "$home/Profiles/Profiles.dat"
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
e2e_wait_window "Getting started" >/dev/null || e2e_fail "the panel did not appear"
sleep 1

tray=$(xdotool search --onlyvisible --class trayer | head -1)
[ -n "$tray" ] || e2e_fail "no tray host window"
read -r tx ty < <(xwininfo -id "$tray" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# tray_menu N: opens the tray menu and takes its Nth entry (disabled ones are skipped).
tray_menu() {
  xdotool mousemove $((tx + 12)) $((ty + 12)) click 3
  sleep 0.7
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
}
at() { xdotool mousemove --window "$center" "$1" "$2" click 1; }

# Swap Profile, ten profiles, About, Button Explorer, Preferences, FKeys, Profile Center.
tray_menu 16
center=$(e2e_wait_window "Profile Center") || e2e_fail "the tray menu did not open the profile center"
at "${SECOND_SLOT_AT[@]}"
at "${NAME_BOX_AT[@]}"
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 Moved
xdotool key Return
at "${UP_AT[@]}"
at "${OK_AT[@]}"
gone() { ! e2e_find_window "Profile Center" >/dev/null; }
e2e_poll "$E2E_TIMEOUT" gone || e2e_fail "OK did not close the profile center"

e2e_wait_window Moved >/dev/null || e2e_fail "the panel does not show the moved profile"
names=$(sed -n '6p;12p' "$home/Profiles/Profiles.dat" | tr -d '\r' | tr '\n' ',')
[ "$names" = "Moved,Getting started," ] || e2e_fail "profiles in the file: $names"

# The tray menu's second profile entry is now the old first profile.
tray_menu 3
e2e_wait_window "Getting started" >/dev/null || e2e_fail "the tray menu does not follow the new order"
echo "e2e profile center: OK"
