#!/usr/bin/env bash
# The DDE link on a private session bus: a text sent with tippomatic-cli runs on the
# panel whose DDE switch is on and types into the xterm, a text that stays on the link
# runs again after 5 s, and a second panel's BTCH.DDE.BEGIN block reaches the first.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
source "$(dirname "$0")/dde_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

e2e_start_display
e2e_start_session_bus
term=$(e2e_start_xterm term)

# The receiver: default names (it follows the send topic every panel offers).
first=$WORK/first
e2e_make_home "$first" Idle "" ""
e2e_dde_on "$first"
TIPPOMATIC_HOME=$first e2e_spawn first "$TIPPOMATIC_VISTA"
e2e_wait_panel >/dev/null || e2e_fail "the first panel did not appear"
e2e_wait_topic "tippomatic|tp_dde" || e2e_fail "the first panel offers no topic"

e2e_activate "$term"
"$TIPPOMATIC_CLI" dde send "{/CLIP.TXT.SET hi}sent" || e2e_fail "dde send failed"
e2e_wait_text "$WORK/term.txt" "sent" || e2e_fail "the sent text did not run"
[[ $(xclip -selection clipboard -o 2>/dev/null) == hi ]] || e2e_fail "the sent macro did not set the clipboard"

# Held for 7 s: it runs at once and once more after 5 s.
e2e_spawn hold "$TIPPOMATIC_CLI" dde send --hold 7 "r"
e2e_wait_text "$WORK/term.txt" "sentr" || e2e_fail "the held text did not run"
e2e_wait_text "$WORK/term.txt" "sentrr" 8 || e2e_fail "the unchanged text did not run again"
e2e_poll 10 _e2e_gone "$E2E_LAST_PID" || e2e_fail "dde send did not end"

# A second panel, with another configuration (DDE switch off), sends with a button.
second=$WORK/second
e2e_make_home "$second" Dde "{/BTCH.DDE.BEGIN}two{/BTCH.DDE.END}" ""
sed -i '6s/^E2E\r$/Second\r/;10s/^3000\r$/9000\r/' "$second/Profiles/Profiles.dat"
TIPPOMATIC_HOME=$second e2e_spawn second "$TIPPOMATIC_VISTA"
panel2=$(e2e_wait_window Second) || e2e_fail "the second panel did not appear"
sleep 1
e2e_click_button "$panel2" "$term" 0
e2e_wait_text "$WORK/term.txt" "sentrrtwo" || e2e_fail "the second panel's text did not reach the first"
echo "e2e dde: OK"
