#!/usr/bin/env bash
# The button editor as a user meets it, in both builds: Ctrl+click a button, change its
# caption and macro, OK: the panel shows the new caption, Profiles.dat holds it and a
# click types the new macro. A second edit with Cancel changes nothing. Then the
# recorder: REC, the countdown, keys and a click in another window, REC again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

# Places in the editor's client area (its first opening is 560 x 440).
readonly CAPTION_AT=(190 17) MACRO_AT=(170 250) REC_AT=(96 396) STOP_AT=(20 12)

e2e_start_display
box=$(e2e_start_target box --clicks "$WORK/clicks.txt")
expect=""

# editor_click EDITOR X Y: a click at that place of the editor's client area.
editor_click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# replace_text EDITOR X Y TEXT: clicks the field there, selects all, types TEXT.
replace_text() {
  editor_click "$1" "$2" "$3"
  xdotool key --delay 20 ctrl+a
  xdotool type --delay 20 "$4"
}
panel_picture() { "$TIPPOMATIC_CLI" screenshot "$2" --window "$1" >/dev/null; }
editor_gone() { ! e2e_find_window "Edit Buttons.*" >/dev/null; }

for build in "$TIPPOMATIC_GUI" "$TIPPOMATIC_VISTA"; do
  name=$(basename "$build")
  home="$WORK/home-$name"
  e2e_make_home "$home" Hi Hello ""
  TIPPOMATIC_HOME=$home e2e_spawn "$name" "$build"
  pid=$E2E_LAST_PID
  panel=$(e2e_wait_panel) || e2e_fail "$name: the panel did not appear"
  panel_picture "$panel" "$WORK/$name-before.png"

  # Edit and OK.
  e2e_click_button "$panel" "$box" 0 ctrl
  editor=$(e2e_wait_window "Edit Buttons") || e2e_fail "$name: Ctrl+click did not open the editor"
  replace_text "$editor" "${CAPTION_AT[@]}" Greet
  replace_text "$editor" "${MACRO_AT[@]}" "Good day"
  xdotool key alt+o
  e2e_poll "$E2E_TIMEOUT" editor_gone || e2e_fail "$name: OK did not close the editor"
  grep -q $'^Greet\r$' "$home/Profiles/Profiles.dat" || e2e_fail "$name: the caption is not in Profiles.dat"
  grep -q $'^Good day\r$' "$home/Profiles/Profiles.dat" || e2e_fail "$name: the macro is not in Profiles.dat"
  panel_picture "$panel" "$WORK/$name-after.png"
  ! cmp -s "$WORK/$name-before.png" "$WORK/$name-after.png" || e2e_fail "$name: the panel still shows the old caption"
  e2e_click_button "$panel" "$box" 0
  expect+="Good day"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$name: a click after the edit"

  # Edit and Cancel: file and panel as they were.
  cp "$home/Profiles/Profiles.dat" "$WORK/saved.dat"
  e2e_click_button "$panel" "$box" 0 ctrl
  editor=$(e2e_wait_window "Edit Buttons") || e2e_fail "$name: the editor did not open again"
  replace_text "$editor" "${CAPTION_AT[@]}" Nope
  replace_text "$editor" "${MACRO_AT[@]}" "not this"
  xdotool key alt+c
  e2e_poll "$E2E_TIMEOUT" editor_gone || e2e_fail "$name: Cancel did not close the editor"
  cmp -s "$home/Profiles/Profiles.dat" "$WORK/saved.dat" || e2e_fail "$name: Cancel changed Profiles.dat"
  panel_picture "$panel" "$WORK/$name-cancelled.png"
  cmp -s "$WORK/$name-after.png" "$WORK/$name-cancelled.png" || e2e_fail "$name: Cancel left the panel changed"
  e2e_click_button "$panel" "$box" 0
  expect+="Good day"
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$name: a click after Cancel"

  # The recorder, on the empty second button: a click on it opens the editor.
  e2e_click_button "$panel" "$box" 1
  editor=$(e2e_wait_window "Edit Buttons") || e2e_fail "$name: an empty button did not open the editor"
  editor_click "$editor" "${REC_AT[@]}"
  e2e_wait_window "Recording ..." >/dev/null || e2e_fail "$name: REC did not start recording"
  sleep 5.3  # the countdown: input before its end is not recorded
  e2e_activate "$box"
  xdotool type --delay 40 ab
  xdotool key Return
  read -r bx by < <(e2e_client_origin "$box")
  : >"$WORK/clicks.txt"
  xdotool mousemove --sync $((bx + 50)) $((by + 40)) click 1
  e2e_poll "$E2E_TIMEOUT" test -s "$WORK/clicks.txt" || e2e_fail "$name: the click did not reach the box"
  read -r cx cy _ <"$WORK/clicks.txt"
  editor_click "$editor" "${STOP_AT[@]}"
  # Back to the editor's own title, its key in balanced brackets.
  e2e_wait_window "Edit Buttons \\[F3\\]" >/dev/null || e2e_fail "$name: REC did not stop recording"
  xdotool key alt+o
  e2e_poll "$E2E_TIMEOUT" editor_gone || e2e_fail "$name: OK after recording"
  recorded=$(grep -a "CODE.KEY" "$home/Profiles/Profiles.dat" | tr -d '\r')
  [ "$recorded" = "{/CODE.KEY 65}{/CODE.KEY 66}{/CODE.KEY 13}{/MOUSE.CLICK.LEFT $cx,$cy}" ] ||
    e2e_fail "$name: recorded '$recorded'"
  expect+=$'ab\n'  # what the recording typed into the box
  e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "$name: the box after recording"

  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
echo "e2e editor: OK"
