#!/usr/bin/env bash
# Keyboard events as a user meets them: another window has the focus, a global key
# combination runs the button of a key-event memory into that window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

# keyevents_write HOME MEMORY=PROFILE,CAPTION,MODIFIERS,KEYCODE...: the configuration in
# the current layout with these key-event memories (1..20) on and the events switched on.
# The block (20 x text/number x 3, then the switch) stands a fixed distance before the
# DDE names; dump confirms it was found.
keyevents_write() {
  local home=$1 file=$1/Profiles/Profiles.dat
  shift
  TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" resave >/dev/null || e2e_fail "resave"
  python3 - "$file" "$@" <<'PY' || e2e_fail "no key-event block in $file"
import sys
path, memories = sys.argv[1], sys.argv[2:]
lines = open(path, newline='').read().split('\r\n')
dde = lines.index('TP_DDE')
# DdeOn, the profiles' picture block, other events, start profile, window events, key events
start = dde - 1 - 10 * (5 + 250 * 3) - 51 - 1 - 91 - 121
for m in memories:
    n, fields = m.split('=', 1)
    profile, caption, mods, key = fields.split(',')
    at = start + (int(n) - 1) * 6
    lines[at:at + 6] = [profile, ' 1 ', caption, ' %s ' % mods, '', ' %s ' % key]
lines[start + 120] = ' 1 '
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
  local dump
  dump=$(TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" dump) || e2e_fail "dump"
  [[ $dump == *'"KeyEventsOn": true'* ]] || e2e_fail "the key events did not land"
}

e2e_start_display
box=$(e2e_start_target box)
home="$WORK/home"
e2e_make_home "$home" Hi Hello "" Two second ""
# Ctrl+Alt+K (modifier set 6, key 75) runs "Hi"; F9 alone (key 120) runs "Two" twice over.
keyevents_write "$home" 1=E2E,Hi,6,75 2=e2e,TWO,0,120 3=E2E,Two,0,120 4=E2E,Missing,0,120
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"

e2e_activate "$box"
xdotool key k
e2e_wait_text "$WORK/box.txt" "k" || e2e_fail "a plain k"
xdotool key ctrl+alt+k
e2e_wait_text "$WORK/box.txt" "kHello" || e2e_fail "Ctrl+Alt+K into the focused window"
e2e_wait_active "$box" || e2e_fail "the focus moved away"

xdotool key F9
e2e_wait_text "$WORK/box.txt" "kHellosecondsecond" || e2e_fail "F9: two memories, one missing button"

# Ctrl still held after the combination, as a user is slow to let go: the typed text
# must not turn into Ctrl combinations.
xdotool keydown ctrl keydown alt key k
sleep 0.3
xdotool keyup alt keyup ctrl
e2e_wait_text "$WORK/box.txt" "kHellosecondsecondHello" || e2e_fail "typing with Ctrl still held"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
e2e_log "keyevents: all passed"
