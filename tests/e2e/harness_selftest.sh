#!/usr/bin/env bash
# Checks the harness itself with xdotool as the only typer: if this fails, the
# display, window manager, target or xterm set-up is broken, not the program.
source "$(dirname "$0")/lib.sh"

e2e_start_display

box=$(e2e_start_target box)
xdotool type --delay 0 'Hello World 123'
e2e_wait_text "$WORK/box.txt" 'Hello World 123' || e2e_fail "target: plain ASCII"

term=$(e2e_start_xterm term)
xdotool type --delay 0 'Hello World 123'
e2e_wait_text "$WORK/term.txt" 'Hello World 123' || e2e_fail "xterm: plain ASCII"
xdotool key Return
e2e_wait_text "$WORK/term.txt" $'Hello World 123\r' || e2e_fail "xterm: Return arrives raw"

# German layout swaps Y and Z: the keys pressed differ, the text must not.
e2e_layout de
e2e_activate "$box"
xdotool type --delay 0 'zy'
e2e_wait_text "$WORK/box.txt" 'Hello World 123zy' || e2e_fail "target: layout de"
e2e_activate "$term"
xdotool type --delay 0 'zy'
e2e_wait_text "$WORK/term.txt" $'Hello World 123\rzy' || e2e_fail "xterm: layout de"

echo "e2e harness: OK"
