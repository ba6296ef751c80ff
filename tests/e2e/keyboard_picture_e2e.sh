#!/usr/bin/env bash
# The function-key window's keyboard picture follows the keyboard layout of the display:
# after setxkbmap us, gb, de and fr the character keys show that layout's letters and
# give the keys the input monitor reports for them. Pictures: $WORK/fkeys-LAYOUT.png.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$KEYBOARD_PICTURE_PROBE" keyboard_picture_probe

e2e_start_display

# expect LAYOUT "POSITION KEY CAPTION"...: each line is in the probe's dump.
expect() {
  local layout=$1 line
  shift
  for line in "$@"; do
    grep -qxF "$line" "$WORK/$layout.txt" || e2e_fail "$layout: no '$line' in: $(tr '\n' '|' <"$WORK/$layout.txt")"
  done
}

for layout in us gb de fr; do
  e2e_layout "$layout"
  "$KEYBOARD_PICTURE_PROBE" "$WORK/fkeys-$layout.png" >"$WORK/$layout.txt" || e2e_fail "$layout: the probe failed"
done

expect us "AD06 89 Y" "AB01 90 Z" "AD01 81 Q" "AC01 65 A" "AC10 186 ;" "AE11 189 -" "AD11 219 ["
expect gb "AD06 89 Y" "AB01 90 Z" "BKSL 220 #" "AC11 222 '" "AE03 51 3"
expect de "AD06 90 Z" "AB01 89 Y" "AE11 189 ß" "AD11 219 Ü" "AC10 186 Ö" "AC11 222 Ä" "TLDE 192 ^" "LSGT 226 <"
expect fr "AD01 65 A" "AD02 90 Z" "AC01 81 Q" "AB01 87 W" "AC10 77 M" "AE01 49 1 &" "AE02 50 2 é"
e2e_log "keyboard picture: all passed"
