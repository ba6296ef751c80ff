#!/usr/bin/env bash
# One SIGTERM ends the panel program the clean way in every state a user leaves it in:
# idle, after the button editor was opened and closed, with the editor open, and while
# the start-up error box waits for an answer. "Clean" is the program's own last line
# and the signal's exit status; the emergency way out (when the clean one takes too
# long) ends with the status but without the line.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic

e2e_start_display
box=$(e2e_start_target box)

# terminate LABEL PID LOG: one SIGTERM, then the clean end.
terminate() {
  local label=$1 pid=$2 log=$3 status
  kill -TERM "$pid" || e2e_fail "$label: the process was gone before the signal"
  { wait "$pid"; } 2>/dev/null
  status=$?
  ((status == 143)) || e2e_fail "$label: exit status $status, expected 143"
  grep -q "ended by signal 15" "$log" || e2e_fail "$label: not the clean way out: $(tail -3 "$log")"
  e2e_log "$label: ended cleanly"
}
editor_gone() { ! e2e_find_window "Edit Buttons.*" >/dev/null; }

home=$WORK/home
e2e_make_home "$home" Hi Hello ""
start_panel() {
  TIPPOMATIC_HOME=$home e2e_spawn "$1" "$TIPPOMATIC_GUI"
  pid=$E2E_LAST_PID
  panel=$(e2e_wait_panel) || e2e_fail "$1: the panel did not appear"
}

start_panel idle
sleep 0.5
terminate "idle panel" "$pid" "$WORK/idle.log"

start_panel editor-closed
e2e_click_button "$panel" "$box" 0 ctrl
e2e_wait_window "Edit Buttons" >/dev/null || e2e_fail "Ctrl+click did not open the editor"
xdotool key alt+c
e2e_poll "$E2E_TIMEOUT" editor_gone || e2e_fail "Cancel did not close the editor"
terminate "after the editor was closed" "$pid" "$WORK/editor-closed.log"

start_panel editor-open
e2e_click_button "$panel" "$box" 0 ctrl
e2e_wait_window "Edit Buttons" >/dev/null || e2e_fail "Ctrl+click did not open the editor"
terminate "with the editor open" "$pid" "$WORK/editor-open.log"

# A home without its language table: the start-up error box waits for OK.
broken=$WORK/broken
e2e_make_home "$broken" Hi Hello ""
rm "$broken/Profiles/Language.txt"
TIPPOMATIC_HOME=$broken e2e_spawn error-box "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
e2e_wait_window "Error Message" >/dev/null || e2e_fail "no start-up error box"
terminate "with the start-up error box open" "$pid" "$WORK/error-box.log"

echo "e2e signals: OK"
