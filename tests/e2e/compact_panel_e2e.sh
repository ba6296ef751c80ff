#!/usr/bin/env bash
# The compact panel on a real display: opened by a button's ME.SURVEY, F2 searches a
# macro text (the hit is in profile 1's second button), SEND in application mode types
# the button's text into the window used before, and clipboard mode puts it on the
# clipboard.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_tools xclip

e2e_start_display
box=$(e2e_start_target box)

home=$WORK/home
e2e_make_home "$home" Explorer "{/ME.SURVEY}" "" Mail "me@example.org" "" Sig "Kind regards" "Best wishes"
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1

e2e_click_button "$panel" "$box" 0
compact=$(e2e_wait_window "Button Explorer: E2E" 10) || e2e_fail "ME.SURVEY did not open the compact panel"
e2e_activate "$compact"

# F2: the search question, answered with a text only a macro holds.
xdotool key F2
question=$(e2e_wait_window "Search names and macros for" 10) || e2e_fail "F2 did not ask for a search text"
e2e_activate "$question"
xdotool type --delay 20 "REGARDS"
xdotool key Return
e2e_wait_active "$compact" 10 || e2e_fail "the compact panel did not come back after the search"

# Application mode, then Enter: the found button runs into the window used before.
xdotool key alt+m a
sleep 0.3
xdotool key Return
e2e_wait_text "$WORK/box.txt" "Kind regards" || e2e_fail "SEND in application mode did not type the button's text"

# Clipboard mode: the text of the entry goes to the clipboard.
e2e_activate "$compact"
xdotool key alt+m c
sleep 0.3
xdotool key Return
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "Kind regards" ]]; }
e2e_poll 5 clipboard_is || e2e_fail "SEND in clipboard mode left \"$(xclip -o -selection clipboard 2>/dev/null)\" on the clipboard"
[[ $(cat "$WORK/box.txt") == "Kind regards" ]] || e2e_fail "clipboard mode typed into the target"
echo "e2e compact_panel: OK"
