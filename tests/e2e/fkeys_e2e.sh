#!/usr/bin/env bash
# Function keys as a user meets them: the panel has the focus, a key with Ctrl runs the
# button assigned to it into the window used before, and the focus goes back there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic

# fkeys_write_table FILE LINE=TEXT...: a function-key table (9 x 227 lines, CR LF)
# with the given lines (0-based: level * 227 + key code) set.
fkeys_write_table() {
  local file=$1 line
  shift
  local -a lines=()
  for ((line = 0; line < 2043; ++line)); do lines[line]=""; done
  while (($#)); do lines[${1%%=*}]=${1#*=}; shift; done
  printf '%s\r\n' "${lines[@]}" > "$file"
}

e2e_start_display
box=$(e2e_start_target box)
home="$WORK/home"
e2e_make_home "$home" Hi Hello "" Two second ""
# Ctrl+F5 (key 116, level 3) runs "Hi"; X alone (key 88, level 1) runs "Two".
fkeys_write_table "$home/Profiles/userkeys.dat" 116=F5 $((3 * 227 + 116))='E2E|Hi' $((227 + 88))='e2e|TWO'
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"

# The target was used last; then the panel takes the focus.
e2e_activate "$box"
e2e_activate "$panel"
xdotool key F5  # no assignment on level 1
sleep 0.5
[ ! -s "$WORK/box.txt" ] || e2e_fail "F5 alone ran something: '$(cat "$WORK/box.txt")'"
xdotool key ctrl+F5
e2e_wait_text "$WORK/box.txt" "Hello" || e2e_fail "Ctrl+F5 on the panel"
e2e_wait_active "$box" || e2e_fail "the focus did not return to the target"

e2e_activate "$panel"
xdotool key x
e2e_wait_text "$WORK/box.txt" "Hellosecond" || e2e_fail "a plain key (names in any letter case)"
e2e_wait_active "$box" || e2e_fail "the focus did not return after the plain key"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
e2e_log "fkeys: all passed"
