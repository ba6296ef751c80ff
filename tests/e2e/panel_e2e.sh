#!/usr/bin/env bash
# The panel as a user meets it: both builds start with a test home, the target program
# has the focus, and clicks on panel buttons type into the target.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista

e2e_start_display
box=$(e2e_start_target box)
expect=""
for build in "$TIPPOMATIC_GUI" "$TIPPOMATIC_VISTA"; do
  home="$WORK/home-$(basename "$build")"
  e2e_make_home "$home" Hi Hello "Right side" Loop "{/LOOP.START.VAL 3}ab{/LOOP.END}" "" \
    Keys "x{ENTER}y{TAB}z{HOLD.SHIFT}w" "" Rep r ""
  TIPPOMATIC_HOME=$home e2e_spawn "$(basename "$build")" "$build"
  pid=$E2E_LAST_PID
  panel=$(e2e_wait_panel) || e2e_fail "$(basename "$build"): the panel did not appear"

  e2e_click_button "$panel" "$box" 0
  expect+="Hello"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): plain click"
  e2e_click_button "$panel" "$box" 0 shift
  expect+="Right side"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): Shift+click runs the right macro"
  e2e_click_button "$panel" "$box" 1
  expect+="ababab"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): a loop command"
  e2e_click_button "$panel" "$box" 2
  expect+=$'x\ny\tzW'
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): key names"

  # Held down, a button repeats until it is let go; the release adds no run, and the
  # next click runs exactly once. Several hold lengths, so the release falls at
  # different moments of the repeat loop.
  read -r x y < <(e2e_client_origin "$panel")
  for hold in 1.0 1.35 1.7 2.05; do
    e2e_activate "$box"
    xdotool mousemove $((x + 3 * 24 + 12)) $((y + 8)) mousedown 1
    sleep "$hold"
    xdotool mouseup 1
    sleep 0.6
    got=$(cat "$WORK/box.txt")
    repeats=${got#"$expect"}
    [[ $repeats =~ ^r+$ ]] || e2e_fail "$(basename "$build"): hold $hold s gave '$repeats'"
    sleep 0.6
    [ "$(cat "$WORK/box.txt")" = "$got" ] || e2e_fail "$(basename "$build"): a run after the release (hold $hold s)"
    expect=$got
    e2e_click_button "$panel" "$box" 3
    expect+="r"
    e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$(basename "$build"): the click after a hold of $hold s"
  done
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
