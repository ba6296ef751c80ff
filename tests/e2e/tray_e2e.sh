#!/usr/bin/env bash
# The tray: with a tray host running, the panel's tray menu switches profiles and the
# tray icon hides and restores the panel.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_tools trayer

e2e_start_display
e2e_spawn trayer trayer --edge top --align right --widthtype pixel --width 24 --heighttype pixel --height 24 --SetDockType true
sleep 0.5

home=$WORK/home
mkdir -p "$home"
cp -r "$TIPPOMATIC_DATA/." "$home/"
# A second profile to switch to.
sed -i 's/^#2 - free\r$/Second\r/' "$home/Profiles/Profiles.dat"
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_window "Getting started") || e2e_fail "the panel did not appear"
sleep 1

# The icon sits in the tray host's window at the top right.
tray=$(xdotool search --onlyvisible --class trayer | head -1)
[ -n "$tray" ] || e2e_fail "no tray host window"
read -r tx ty < <(xwininfo -id "$tray" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool mousemove $((tx + 12)) $((ty + 12)) click 3
sleep 0.7
# Swap Profile, then the profiles: the second profile is the third entry.
xdotool key Down Down Down Return
for _ in $(seq 1 50); do
  xdotool search --name '^Second$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name '^Second$' >/dev/null 2>&1 || e2e_fail "the tray menu did not switch the profile"

# "Hide" (the entry above "Quit") sends the panel to the tray; a left click brings it back.
xdotool mousemove $((tx + 12)) $((ty + 12)) click 3
sleep 0.7
xdotool key Up Up Return
sleep 0.7
xdotool search --onlyvisible --name '^Second$' >/dev/null 2>&1 && e2e_fail "the panel did not hide"
xdotool mousemove $((tx + 12)) $((ty + 12)) click 1
sleep 0.7
xdotool search --onlyvisible --name '^Second$' >/dev/null 2>&1 || e2e_fail "the panel did not come back"
echo "e2e tray: OK"
