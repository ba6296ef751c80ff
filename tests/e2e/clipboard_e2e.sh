#!/usr/bin/env bash
# Clipboard commands in the GUI program on the real clipboard: a clipboard macro is read
# back by another client, the calculator add-on answers through the clipboard, a
# rich-text block is pasted, and the clipboard is typed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_tools xclip

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }

e2e_start_display
box=$(e2e_start_target box)
home="$WORK/home"
e2e_make_home "$home" \
  Clip "{/CLIP.TXT.SET anna-lena smith}{/CLIP.TXT.INITIAL -}{/CLIP.TXT.BEHND  (1+1) {ENTER}}" "" \
  Send "{/CLIP.TXT.SEND}" "" \
  Calc "{/CLIP.CALC 2*(3+4)^2}{/VAR.SEND}" "" \
  Rich '{/RICH.BEGIN}{\rtf1\ansi{\fonttbl{\f0 Arial;}}\b bold\b0  text}{/RICH.END}!' "" \
  View "{/CLIP.TXT.VIEW}viewed" "" \
  Pic "{/CLIP.IMG.LOAD shot.png}" ""
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"

e2e_click_button "$panel" "$box" 0
e2e_poll "$E2E_TIMEOUT" clipboard_is "Anna-Lena Smith (1+1) {ENTER}" || e2e_fail "clipboard macro: got '$(clipboard)'"
e2e_click_button "$panel" "$box" 1
expect="Anna-Lena Smith (1+1) {ENTER}"
e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "the clipboard typed"

# The add-on was installed into the home and put its result on the clipboard.
[ -x "$home/app/sumbox" ] || e2e_fail "the calculator add-on was not installed into the home"
e2e_click_button "$panel" "$box" 2
expect+="98"
e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "the calculator result"
clipboard_is "2*(3+4)^2=98" || e2e_fail "calculator clipboard: got '$(clipboard)'"
# A second calculation goes to the same calculator window.
e2e_click_button "$panel" "$box" 2
expect+="98"
e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "the second calculator result"
[[ $(pgrep -fc "$home/app/sumbox") == 1 ]] || e2e_fail "a second calculator window was left open"
pkill -f "$home/app/sumbox" || true

e2e_click_button "$panel" "$box" 3
expect+="bold text!"
e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "the rich-text block"
# The viewer shows the clipboard; closing it goes on with the run, and the program stays.
e2e_click_button "$panel" "$box" 4
viewer=$(e2e_wait_window "Text view") || e2e_fail "the viewer did not open"
xdotool key --window "$viewer" Escape
expect+="viewed"
e2e_wait_text "$WORK/box.txt" "$expect" || e2e_fail "the run after the viewer"
sleep 0.5
e2e_find_window E2E >/dev/null || e2e_fail "the program ended when the viewer closed"
# A picture file goes onto the real clipboard as a picture.
"$TIPPOMATIC_CLI" screenshot "$home/shot.png" --window "$box" >/dev/null || e2e_fail "screenshot"
png_size() { od -An -tu1 -j16 -N8 | awk '{print $3*256+$4 "x" $7*256+$8}'; }
e2e_click_button "$panel" "$box" 5
clipboard_has_picture() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }
e2e_poll "$E2E_TIMEOUT" clipboard_has_picture || e2e_fail "no picture on the clipboard"
[[ $(xclip -o -selection clipboard -t image/png | png_size) == $(png_size <"$home/shot.png") ]] ||
  e2e_fail "the clipboard picture has another size than the file"
echo "e2e clipboard: OK"
