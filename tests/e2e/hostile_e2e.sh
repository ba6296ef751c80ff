#!/usr/bin/env bash
# The panel on a hostile desktop: another client writes junk into the root's
# active-window property, owns the clipboard without ever answering, and changes the
# title of the window in front thousands of times a second. A click must still type
# into the window the user worked in, at once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$HOSTILE_X11" hostile_x11

e2e_start_display
one=$(e2e_start_target one)
two=$(e2e_start_target two)
home=$WORK/home
e2e_make_home "$home" A a ""
e2e_clip_history_on "$home"
TIPPOMATIC_HOME=$home e2e_spawn panel "$TIPPOMATIC_GUI"
panel_pid=$E2E_LAST_PID
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
expect_one="" expect_two=""

# click_into WINDOW NAME: a click on the panel's button "A" while WINDOW was in front
# must type "a" there within the wait (a few seconds, well below any owner's timeout).
click_into() {
  local window=$1 name=$2 what=$3 wait=${4:-3}
  e2e_click_button "$panel" "$window" 0
  if [[ $name == one ]]; then expect_one+=a; else expect_two+=a; fi
  e2e_wait_text "$WORK/one.txt" "$expect_one" "$wait" && e2e_wait_text "$WORK/two.txt" "$expect_two" "$wait" ||
    e2e_fail "$what: the click did not type into $name at once"
}
click_into "$one" one "a quiet desktop"

# The root's own id as the active window, once: the program must not take the root for
# a window (and stop hearing the root's changes).
"$HOSTILE_X11" active root >/dev/null
click_into "$two" two "after the root was named the active window"
click_into "$one" one "switching back after the root was named the active window"
"$HOSTILE_X11" active-garbage 2 >/dev/null
click_into "$two" two "after junk in the active-window property"

# A clipboard owner that never answers, claiming again and again.
e2e_spawn clipboard "$HOSTILE_X11" clipboard-hang 8 500
sleep 0.3
click_into "$one" one "while a clipboard owner never answers"
click_into "$two" two "while a clipboard owner never answers (again)"
sleep 0.8
click_into "$one" one "while a clipboard owner claims again"
kill "$E2E_LAST_PID" 2>/dev/null

# A title storm on the window in front (4,000 changes a second, far beyond any real
# program; on a slow machine the window manager and the target window themselves fall
# behind at 10,000 and stop passing clicks or keys in time). Every change must not cost
# memory that stays.
rss_kb() { awk '/VmRSS/{print $2}' "/proc/$panel_pid/status"; }
before=$(rss_kb)
e2e_activate "$two"
e2e_spawn storm "$HOSTILE_X11" titles "$two" 4000 8
storm_pid=$E2E_LAST_PID
sleep 1
click_into "$two" two "during a title storm" 5
sleep 1
click_into "$two" two "during a title storm, later" 5
wait "$storm_pid"
sleep 1
click_into "$two" two "after a title storm"
after=$(rss_kb)
e2e_log "resident memory before the storm ${before} kB, after ${after} kB"
((after - before < 5 * 1024)) || e2e_fail "the title storm left $(((after - before) / 1024)) MB more resident memory"
echo "e2e hostile: OK"
