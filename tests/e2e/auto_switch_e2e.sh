#!/usr/bin/env bash
# The panel follows the user: a window whose title holds one of a profile's switch titles
# comes to the front and the panel shows that profile (its name becomes the caption).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli
e2e_require_tools python3

e2e_start_display
box=$(e2e_start_target box)
home="$WORK/home"
e2e_make_home "$home" Hi Hello ""
TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" resave >/dev/null || e2e_fail "resave"
# Profile 1 claims "box", profile 2 "Ledger"; the automatic switch on. In the current
# layout the switch titles follow the buttons (ten profiles, 2500 buttons of 12 lines),
# 16 reserved lines, three switches, the title switch and ten width steps.
python3 - "$home/Profiles/Profiles.dat" <<'PY' || e2e_fail "settings not written"
import sys
path = sys.argv[1]
lines = open(path, newline='').read().split('\r\n')
titles = 5 + 10 * 6 + 2500 * 12 + 16 + 3 + 1 + 10
lines[titles] = 'box'            # profile 1, first title
lines[titles + 3] = 'Ledger'     # profile 2, first title
lines[titles + 30] = ' 1 '       # AutoSwitch
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
dump=$(TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" dump) || e2e_fail "dump"
[[ $dump == *'"AutoSwitch": 1'* && $dump == *'"Ledger"'* ]] || e2e_fail "the switch settings did not land"

TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
panel_title() { xdotool getwindowname "$panel" 2>/dev/null; }
ledger=$(e2e_start_target "Ledger 2026")
e2e_activate "$ledger"
e2e_poll 5 eval '[[ $(panel_title) == "#2 - free" ]]' || e2e_fail "no switch to profile 2: '$(panel_title)'"
e2e_activate "$box"
e2e_poll 5 eval '[[ $(panel_title) == "E2E" ]]' || e2e_fail "no switch back to profile 1: '$(panel_title)'"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
e2e_log "auto switch: all passed"
