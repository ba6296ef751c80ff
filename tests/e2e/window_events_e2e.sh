#!/usr/bin/env bash
# Window and other events as a user meets them: a window titled "Invoice 42" opening
# runs the button of a memory waiting for "Invoice*" into it, once; a text put on the
# clipboard by another program runs the button of a memory waiting for that text.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
source "$(dirname "$0")/events_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli
e2e_require_tools python3 xclip

e2e_start_display
box=$(e2e_start_target box)
home="$WORK/home"
e2e_make_home "$home" Hi Hello "" Paid paid ""
# Memory 1: a title beginning with "Invoice" (joker 2) comes to the front, any size.
events_write "$home" windows 1=E2E,Hi,Invoice,2,0,0,0,0
# Memory 3: the clipboard holds "ship it" (kind 3).
events_write "$home" other "3=E2E,Paid,ship it,3"
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
pid=$E2E_LAST_PID
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"

invoice=$(e2e_start_target "Invoice 42")
e2e_activate "$invoice"
e2e_wait_text "$WORK/Invoice 42.txt" "Hello" || e2e_fail "the invoice window did not get its button"
# Back to the other window and to the invoice again: it runs again, once per arrival.
e2e_activate "$box"
e2e_activate "$invoice"
e2e_wait_text "$WORK/Invoice 42.txt" "HelloHello" || e2e_fail "the second arrival"
[ ! -s "$WORK/box.txt" ] || e2e_fail "the other window got keys: $(cat "$WORK/box.txt")"

e2e_activate "$box"
printf 'ship it' | xclip -selection clipboard
e2e_wait_text "$WORK/box.txt" "paid" || e2e_fail "the clipboard text did not run its button"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
e2e_log "window and other events: all passed"
