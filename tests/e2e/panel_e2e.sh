#!/usr/bin/env bash
# The panel as a user meets it: both builds start with a test home, the target program
# has the focus, and clicks on panel buttons type into the target.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista

# make_home DIR: the shipped files plus a configuration with four known buttons.
make_home() {
  local dir=$1 p b
  mkdir -p "$dir/Profiles"
  cp "$TIPPOMATIC_DATA/Profiles/Language.txt" "$TIPPOMATIC_DATA/Profiles/UserApp.dat" "$dir/Profiles/"
  {
    printf '%s\r\n' "Tippomatic Confdat V3.3" "Sans Serif" " 9" "0" "0"
    printf '%s\r\n' "E2E" "5" "2" "0" "3000" "0"
    for p in 2 3 4 5 6 7 8 9 10; do printf '%s\r\n' "#$p - free" "25" "10" "0" "0" "0"; done
    printf '%s\r\n' "Hi" "" "Hello" "Right side" "6" "15"
    printf '%s\r\n' "Loop" "" "{/LOOP.START.VAL 3}ab{/LOOP.END}" "" "8" "15"
    printf '%s\r\n' "Keys" "" "x{ENTER}y{TAB}z{HOLD.SHIFT}w" "" "10" "15"
    printf '%s\r\n' "Rep" "" "r" "" "13" "15"
    for b in $(seq 5 2500); do printf '%s\r\n' "" "" "" "" "0" "15"; done
    for b in $(seq 1 16); do printf '\r\n'; done
    printf '%s\r\n' " 0 " " 0 " " 0 "
  } > "$dir/Profiles/Profiles.dat"
}

# client_origin WINDOW: the screen position of the window's client area.
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# click_button COLUMN [xdotool modifiers...]: clicks the button in row 0.
click_button() {
  local column=$1 x y
  shift
  read -r x y < <(client_origin "$panel")
  e2e_activate "$box"
  xdotool mousemove $((x + column * 24 + 12)) $((y + 8))
  if (($#)); then xdotool keydown "$@" click 1 keyup "$@"; else xdotool click 1; fi
}

e2e_start_display
box=$(e2e_start_target box)
expect=""
for build in "$TIPPOMATIC_GUI" "$TIPPOMATIC_VISTA"; do
  home="$WORK/home-$(basename "$build")"
  make_home "$home"
  TIPPOMATIC_HOME=$home e2e_spawn "$(basename "$build")" "$build"
  pid=$E2E_LAST_PID
  panel=""
  for _ in $(seq 1 100); do
    panel=$(xdotool search --name '^E2E$' 2>/dev/null | head -1) && [ -n "$panel" ] && break
    sleep 0.1
  done
  [ -n "$panel" ] || e2e_fail "$(basename "$build"): the panel did not appear"

  click_button 0
  expect+="Hello"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): plain click"
  click_button 0 shift
  expect+="Right side"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): Shift+click runs the right macro"
  click_button 1
  expect+="ababab"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): a loop command"
  click_button 2
  expect+=$'x\ny\tzW'
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): key names"

  # Held down, a button repeats until it is let go.
  read -r x y < <(client_origin "$panel")
  e2e_activate "$box"
  xdotool mousemove $((x + 3 * 24 + 12)) $((y + 8)) mousedown 1
  sleep 2
  xdotool mouseup 1
  sleep 0.5
  got=$(cat "$WORK/box.txt")
  repeats=${got#"$expect"}
  [[ $repeats =~ ^r{3,}$ ]] || e2e_fail "$(basename "$build"): hold to repeat gave '$repeats'"
  expect=$got
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
# A start-click request on the command line clicks that button once after start, into
# the window that was in front (profile and caption in any letter case).
e2e_activate "$box"
TIPPOMATIC_HOME="$WORK/home-$(basename "$TIPPOMATIC_VISTA")" e2e_spawn startclick "$TIPPOMATIC_VISTA" button e2e,HI
expect+="Hello"
e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "the start click"
echo "e2e panel: OK"
