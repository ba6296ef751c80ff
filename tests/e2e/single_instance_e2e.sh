#!/usr/bin/env bash
# One panel per configuration: a second start on the same configuration (any build, any
# spelling of the path) brings the running panel back instead of opening another, a start
# with "button PROFILE,CAPTION" has the running panel click that button, a panel on another
# configuration runs beside, and a panel that died leaves nothing in the way.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" Hi Hello "" Bye Ciao ""
TIPPOMATIC_HOME=$home e2e_spawn first "$TIPPOMATIC_GUI"
first=$E2E_LAST_PID
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"

panels() { xdotool search --onlyvisible --name '^E2E$' 2>/dev/null | wc -l; }
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown() { ! minimised "$1" && xwininfo -id "$1" | grep -q 'IsViewable'; }

# later_start LABEL ARGS...: a start that must hand over and end at once, with status 0.
later_start() {
  local label=$1 status
  shift
  TIPPOMATIC_HOME=$home timeout 20 "$@" >"$WORK/$label.out" 2>"$WORK/$label.err"
  status=$?
  ((status == 0)) || e2e_fail "$label: status $status: $(cat "$WORK/$label.err")"
  grep -q "handed over to the panel" "$WORK/$label.out" || e2e_fail "$label: no hand-over: $(cat "$WORK/$label.out")"
}

# A second start, of either build and with the configuration named in another way,
# brings the minimised panel back; there is still one panel.
for start in classic vista path; do
  xdotool windowminimize "$panel"
  e2e_poll "$E2E_TIMEOUT" minimised "$panel" || e2e_fail "$start: the panel did not minimise"
  case $start in
    classic) later_start "$start" "$TIPPOMATIC_GUI" ;;
    vista) later_start "$start" "$TIPPOMATIC_VISTA" ;;
    path) later_start "$start" "$TIPPOMATIC_GUI" "$home/Profiles/../profiles/./Profiles.dat" ;;
  esac
  e2e_poll "$E2E_TIMEOUT" shown "$panel" || e2e_fail "$start: the running panel did not come back"
  (($(panels) == 1)) || e2e_fail "$start: $(panels) panels on one configuration"
done
kill -0 "$first" || e2e_fail "the first panel ended"

# "button PROFILE,CAPTION": the running panel clicks it into the window in front.
e2e_activate "$box"
later_start button "$TIPPOMATIC_GUI" button e2e,BYE
e2e_wait_text "$WORK/box.txt" "Ciao" || e2e_fail "the running panel did not click the button"
(($(panels) == 1)) || e2e_fail "the button request opened a panel"

# Another configuration file runs beside.
other=$WORK/other
e2e_make_home "$other" Hi Other ""
sed -i '6s/^E2E\r$/Other\r/' "$other/Profiles/Profiles.dat"
TIPPOMATIC_HOME=$other e2e_spawn other "$TIPPOMATIC_VISTA"
e2e_wait_window Other >/dev/null || e2e_fail "a panel on another configuration did not start"
(($(panels) == 1)) || e2e_fail "the other configuration's start touched the first panel"

# A panel that died without a word leaves its lock and socket behind: the next start runs.
kill -KILL "$first"
wait "$first" 2>/dev/null
panel_gone() { (($(panels) == 0)); }
e2e_poll "$E2E_TIMEOUT" panel_gone || e2e_fail "the killed panel stayed on screen"
TIPPOMATIC_HOME=$home e2e_spawn again "$TIPPOMATIC_GUI"
e2e_wait_panel >/dev/null || e2e_fail "no panel started after the first one died: $(cat "$WORK/again.log")"
echo "e2e single instance: OK"
