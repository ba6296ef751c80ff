#!/usr/bin/env bash
# The add-ons from their callers in the GUI program, on the real clipboard and screen:
# CLIP.TXT.FORMAT.DO wraps the clipboard text (shapetext), ME.MEMOPAD opens the memo pad on
# the clicked button's note and a second button's note in the same window (endproc LIST,
# tpnote), "Clip History" from the tray lists the history and puts the chosen entry on the
# clipboard (pastelog), and "Colors Change" then "Colors Refresh" from the menu bar paint a
# button in the new colour (recolor). Two image memories started at once end as one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "${PIXEL_PROBE:-}" pixel_probe
e2e_require_tools xclip trayer

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
set_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard; }
running() { pgrep -fc "$home/$1" || true; }
# fail_seen MESSAGE: what is on screen goes into the kept files (failed.png, the window list).
fail_seen() {
  "$TIPPOMATIC_CLI" screenshot "$WORK/failed.png" >/dev/null 2>&1
  e2e_log "windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
  e2e_fail "$*"
}

e2e_start_display
e2e_spawn trayer trayer --edge top --align right --widthtype pixel --width 24 --heighttype pixel --height 24 --SetDockType true
box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" \
  Memo "{/ME.MEMOPAD}" "" \
  Memo2 "{/ME.MEMOPAD}" "" \
  Quote "{/CLIP.TXT.SET the quick brown fox jumps over the lazy dog}{/CLIP.TXT.FORMAT.SET 20}{/CLIP.TXT.FORMAT.SYM > }{/CLIP.TXT.FORMAT.DO}" "" \
  Menu "{/ME.MENU.SWITCH}" "" \
  Paint "" ""
# Sixteen columns: wide enough for the menu bar.
sed -i '7s/^8\r$/16\r/' "$home/Profiles/Profiles.dat"
e2e_clip_history_on "$home"
mkdir -p "$home/Profiles/Notes"
printf 'Note of Memo\r\n' >"$home/Profiles/Notes/p01-b001.txt"
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
for addon in app/shapetext app/endproc app/tpnote app/pastelog recolor; do
  [[ -x $home/$addon ]] || e2e_fail "the add-on $addon was not installed into the home (build it first)"
done

# --- The formatter wraps at 20 characters with "> " in front of every line.
e2e_click_button "$panel" "$box" 2
quoted=$'> the quick brown\n> fox jumps over the\n> lazy dog'
e2e_poll "$E2E_TIMEOUT" clipboard_is "$quoted" || e2e_fail "CLIP.TXT.FORMAT.DO left '$(clipboard)' on the clipboard"

# --- The memo pad opens on the clicked button's note; the clipboard is given back.
set_clipboard "saved clip"
e2e_click_button "$panel" "$box" 0
memo=$(e2e_wait_window "Memo Pad RA - DuvoVod - E2E: Memo") || fail_seen "ME.MEMOPAD did not open the memo pad on Memo's note"
e2e_poll "$E2E_TIMEOUT" clipboard_is "saved clip" || e2e_fail "the clipboard was not given back: '$(clipboard)'"
e2e_activate "$memo"
xdotool type --delay 20 " added"
note_is() { cmp -s "$1" <(printf '%s' "$2"); }
e2e_poll "$E2E_TIMEOUT" note_is "$home/Profiles/Notes/p01-b001.txt" $'Note of Memo\r\n added' ||
  e2e_fail "the memo pad did not show and save Memo's note: '$(cat "$home/Profiles/Notes/p01-b001.txt")'"
# A second button: the running memo pad switches to its note (the task list finds it).
e2e_click_button "$panel" "$box" 1
e2e_wait_window "Memo Pad RA - DuvoVod - E2E: Memo2" >/dev/null || fail_seen "the memo pad did not switch to Memo2's note"
[[ $(running app/tpnote) == 1 ]] || e2e_fail "$(running app/tpnote) memo pads run"
e2e_poll "$E2E_TIMEOUT" clipboard_is "saved clip" || e2e_fail "the clipboard was not given back the second time"

# --- "Clip History" from the tray: the history newest first; the chosen entry goes onto
# the clipboard.
set_clipboard "first entry"
sleep 0.5
set_clipboard "second entry"
sleep 0.5
tray=$(xdotool search --onlyvisible --class trayer | head -1)
[ -n "$tray" ] || e2e_fail "no tray host window"
read -r tx ty < <(e2e_client_origin "$tray")
xdotool mousemove $((tx + 12)) $((ty + 12)) click 3
sleep 0.7
# Swap Profile, the ten profiles, then About ... Other: "Clip History" is the 22nd entry.
xdotool key $(printf 'Down %.0s' $(seq 1 22)) Return
history=$(e2e_wait_window "Clip History \[SH\+F9\]") || fail_seen "the tray's Clip History did not open the history"
first=$(grep -n -x $'first entry\r' "$home/app/pastelog.dat" | cut -d: -f1)
second=$(grep -n -x $'second entry\r' "$home/app/pastelog.dat" | cut -d: -f1)
[[ -n $first && -n $second ]] && ((second < first)) || e2e_fail "the history file is not newest first: $(cat -A "$home/app/pastelog.dat")"
e2e_activate "$history"
xdotool type --delay 20 "first"
xdotool key Return
e2e_poll "$E2E_TIMEOUT" clipboard_is "first entry" || e2e_fail "the chosen history entry is not on the clipboard: '$(clipboard)'"
e2e_find_window "Clip History \[SH\+F9\]" >/dev/null && e2e_fail "the history stayed open after the choice"

# --- "Colors Change", then "Colors Refresh": the Paint button (colour 15) turns #123456.
e2e_click_button "$panel" "$box" 3
sleep 0.7
shot=$WORK/panel.png
paint_pixels() {
  "$TIPPOMATIC_CLI" screenshot "$shot" --window "$panel" >/dev/null || e2e_fail "screenshot"
  "$PIXEL_PROBE" "$shot" '#123456' $((4 * 24)) 0 24 80
}
# menu_bar KEYS...: opens the menu bar's first menu with a click, then the keys.
menu_bar() {
  local x y
  read -r x y < <(e2e_client_origin "$panel")
  e2e_activate "$panel"
  xdotool mousemove $((x + 15)) $((y + 8)) click 1
  sleep 0.5
  xdotool key "$@"
}
# The "Preferences" menu is the sixth; "Colors Change" its sixth entry.
menu_bar Right Right Right Right Right Down Down Down Down Down Return
colors=$(e2e_wait_window "Colors Change") || fail_seen "the menu bar's Colors Change did not open the colour scheme"
e2e_activate "$colors"
# The list starts on colour 2; colour 15 is thirteen below. Its value is typed, then OK.
xdotool key $(printf 'Down %.0s' $(seq 1 13)) alt+c ctrl+a
xdotool type --delay 20 "#123456"
xdotool key Return alt+o
colour_saved() { [[ $(sed -n 15p "$home/Profiles/Colors.dat" 2>/dev/null) == $'5649426\r' ]]; }
e2e_poll "$E2E_TIMEOUT" colour_saved || e2e_fail "Colors.dat does not hold the new colour 15: $(cat -A "$home/Profiles/Colors.dat" 2>&1)"
[[ $(paint_pixels) == 0 ]] || e2e_fail "the button changed colour before Colors Refresh"
menu_bar Right Right Right Right Right Down Down Down Down Down Down Return
repainted() { (($(paint_pixels) > 100)); }
e2e_poll "$E2E_TIMEOUT" repainted || e2e_fail "Colors Refresh did not paint the button in the new colour"
# --- Two copies started at once end as one window: the second hands over to the first.
e2e_spawn picstash1 "$home/app/picstash" 0
e2e_spawn picstash2 "$home/app/picstash" 0
e2e_wait_window "Image Memory \[F9\]" >/dev/null || fail_seen "the image memory did not open"
sleep 1
windows=$(xdotool search --onlyvisible --name '^Image Memory \[F9\]$' | wc -l)
[[ $windows == 1 && $(running app/picstash) == 1 ]] || fail_seen "two starts at once left $windows windows, $(running app/picstash) processes"
echo "e2e addons: OK"
