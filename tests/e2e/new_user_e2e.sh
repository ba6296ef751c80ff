#!/usr/bin/env bash
# A new user on a desktop without a tray, with nothing but the shipped home: the starter
# panel is wide enough for the menu bar, its "Opt" button reaches the settings windows,
# and a large profile with the menu bar on stays on the screen.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic

e2e_start_display
home=$WORK/home
mkdir -p "$home"
cp -r "$TIPPOMATIC_DATA/." "$home/"
TIPPOMATIC_HOME=$home e2e_spawn panel "$TIPPOMATIC_GUI"
panel=$(e2e_wait_window "Getting started") || e2e_fail "the panel did not appear"
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= '; }
e2e_poll "$E2E_TIMEOUT" framed "$panel" || e2e_fail "the panel has no frame"
sleep 0.5

# frame WINDOW: left top width height of the window with its frame.
frame() {
  local x y w h l r t b
  read -r x y < <(e2e_client_origin "$1")
  w=$(xwininfo -id "$1" | awk '/Width:/{print $2}')
  h=$(xwininfo -id "$1" | awk '/Height:/{print $2}')
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
read -r _ _ width height < <(frame "$panel")
# The menu bar needs 5500 twips (15 per pixel).
((width * 15 >= 5500)) || e2e_fail "the starter panel is $width pixels wide: too narrow for the menu bar"

# A right click on "Opt" switches the menu bar on, and it stays.
read -r x y < <(e2e_client_origin "$panel")
xdotool mousemove $((x + 20)) $((y + 8)) click 3
sleep 1
e2e_find_window Warning >/dev/null && e2e_fail "the menu bar was refused: $(xdotool search --name Warning getwindowname 2>/dev/null)"
read -r _ _ _ with_bar < <(frame "$panel")
((with_bar > height)) || e2e_fail "the menu bar did not appear (height $height, then $with_bar)"
bar=$((with_bar - height))

# opt_menu WINDOW KEYS...: a left click on "Opt" of that panel, then keys in its menu.
opt_menu() {
  local x y
  read -r x y < <(e2e_client_origin "$1")
  shift
  xdotool mousemove $((x + 20)) $((y + bar + 8)) click 1
  sleep 0.7
  xdotool key "$@"
}

# Profile 2 (25 x 10 buttons, anchored to the bottom edge) with the menu bar: all of it on
# screen. The menu starts with "Swap Profile Set" and the ten profiles.
opt_menu "$panel" Down Down Down Return
second=$(e2e_wait_window "#2 - free") || e2e_fail "the Opt menu did not switch to profile 2"
sleep 0.5
read -r left top w h < <(frame "$second")
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
((left >= 0 && top >= 0 && left + w <= sw && top + h <= sh)) ||
  e2e_fail "profile 2 stands at $left,$top size ${w}x$h on a ${sw}x$sh screen"

# Back to the starter profile; its "Opt" opens the whole menu: past the profiles, "About"
# and "Button Explorer" comes "Preferences".
opt_menu "$second" Down Down Return
panel=$(e2e_wait_window "Getting started") || e2e_fail "the Opt menu did not switch back to profile 1"
sleep 0.5
opt_menu "$panel" $(printf 'Down %.0s' $(seq 1 14)) Return
e2e_wait_window Preferences >/dev/null || e2e_fail "the Opt menu did not open the preferences"
echo "e2e new user: OK"
