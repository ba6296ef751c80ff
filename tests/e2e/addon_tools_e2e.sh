#!/usr/bin/env bash
# The add-ons as their callers start them in the GUI program: the button editor's tools
# menu brings "AscProbe" and "PointerLog" to the front (topmost); CLIP.COPYPATH copies the
# file named on the clipboard beside itself and puts the copy's path there; APP.EXE.POP
# pops up the user applications at the pointer and starts the one chosen; ME.CLIP.MON
# lists new clipboard texts (not pictures) and a later start hands its options over;
# ME.MANUAL shows the manual's index and a later start switches its language; ME.TOUR
# starts the tour. Two copies started at once leave one window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_tools xclip xprop

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
# The add-ons of this test's home only (started from there, with their full path).
pids_of() { pgrep -f "^$home/(app/|app/exepicker/)?$1( |\$)"; }
running() { pids_of "$1" | wc -l; }
count_is() { [[ $(running "$1") == "$2" ]]; }
end_all() { local pid; for pid in $(pids_of "$1"); do kill "$pid"; done; }
on_top() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# A failed check keeps a picture of the screen with the run's files.
fail() {
  "$TIPPOMATIC_CLI" screenshot "$WORK/failed.png" >/dev/null 2>&1
  e2e_fail "$@"
}

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
files=$WORK/files
mkdir -p "$files"
printf 'report body' >"$files/report.txt"
e2e_make_home "$home" \
  Copy "{/CLIP.TXT.SET $files/report.txt}{/CLIP.COPYPATH}" "" \
  Pop "{/APP.EXE.POP}" "" \
  Mon "{/ME.CLIP.MON}" "" \
  Help "{/ME.MANUAL}" "" \
  Top "{/ME.CLIP.MON.100}" "" \
  Tour "{/ME.TOUR}" ""
printf 'Marker*/usr/bin/touch*%s\r\n' "$WORK/started" >>"$home/Profiles/UserApp.dat"
cp -r "$TIPPOMATIC_DATA/manual" "$home/"
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
panel=$(e2e_wait_panel) || fail "the panel did not appear"
for addon in app/AscProbe app/PointerLog app/twinfile app/watchlet app/exepicker/exepicker handbook walkthru; do
  [ -x "$home/$addon" ] || fail "$addon was not installed into the home"
done

# The editor's tools menu (the picture button at its top right): items 1 and 2.
e2e_click_button "$panel" "$box" 0 ctrl
editor=$(e2e_wait_window "Edit Buttons.*") || fail "Ctrl+click did not open the editor"
for item in 1 2; do
  title=$([[ $item == 1 ]] && echo AscProbe || echo PointerLog)
  e2e_activate "$editor"
  width=$(xwininfo -id "$editor" | awk '/Width:/{print $2}')
  xdotool mousemove --window "$editor" $((width - 19)) 16 click 1
  sleep 0.3
  for _ in $(seq 0 "$item"); do xdotool key Down; done  # the first Down marks item 0
  xdotool key Return
  tool=$(e2e_wait_window "$title") || fail "$title did not open"
  e2e_wait_active "$tool" || fail "$title was not brought to the front (active: $(e2e_active_window))"
  e2e_poll 3 on_top "$tool" || fail "$title was not made topmost"
done
e2e_activate "$editor"
xdotool key alt+c
e2e_poll "$E2E_TIMEOUT" count_is PointerLog 1 || fail "PointerLog is not running once"

# Two copies of the character-code window at once: one window.
end_all AscProbe
e2e_poll 5 count_is AscProbe 0 || fail "AscProbe did not end"
e2e_spawn asc1 "$home/app/AscProbe"
e2e_spawn asc2 "$home/app/AscProbe"
e2e_wait_window AscProbe >/dev/null || fail "AscProbe did not open"
sleep 1
[[ $(running AscProbe) == 1 ]] || fail "two copies at once left $(running AscProbe) AscProbe processes"
[[ $(xdotool search --onlyvisible --name '^AscProbe$' | wc -l) == 1 ]] || fail "more than one AscProbe window"
end_all AscProbe
end_all PointerLog

# CLIP.COPYPATH: the copy beside the original, its path on the clipboard; again: (3).
e2e_click_button "$panel" "$box" 0
e2e_poll "$E2E_TIMEOUT" clipboard_is "$files/report (2).txt" || fail "CLIP.COPYPATH: the clipboard holds '$(clipboard)'"
cmp -s "$files/report.txt" "$files/report (2).txt" || fail "the copy differs from the original"
e2e_click_button "$panel" "$box" 0
e2e_poll "$E2E_TIMEOUT" clipboard_is "$files/report (3).txt" || fail "a second CLIP.COPYPATH: '$(clipboard)'"
[[ $(running twinfile) == 1 ]] || fail "the second copy did not hand over to the first"
# A picture on the clipboard names no file: twinfile says so and ends.
"$TIPPOMATIC_CLI" screenshot "$WORK/shot.png" --window "$box" >/dev/null || fail "screenshot"
xclip -selection clipboard -t image/png -i "$WORK/shot.png"
e2e_poll 5 count_is twinfile 0 || fail "twinfile did not end when another program took the clipboard"
e2e_spawn twinfile "$home/app/twinfile" clip
message=$(e2e_wait_window twinfile) || fail "no message about the missing path"
# (Not "key --window": its release goes to the closed window and the key stays down.)
e2e_activate "$message"
xdotool key Return
e2e_poll 5 count_is twinfile 0 || fail "twinfile did not end after its message"
[[ $(ls "$files" | wc -l) == 3 ]] || fail "files were left: $(ls -A "$files")"

# APP.EXE.POP: the list at the pointer; the first entry is the marker.
e2e_click_button "$panel" "$box" 1
popup=""
popup_up() {
  local w
  for w in $(xdotool search --class '^exepicker$' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && popup=$w && return 0
  done
  return 1
}
e2e_poll "$E2E_TIMEOUT" popup_up || fail "APP.EXE.POP showed no menu"
sleep 0.3
read -r px py < <(e2e_client_origin "$popup")
xdotool mousemove $((px + 30)) $((py + 12)) click 1  # its first entry
e2e_poll "$E2E_TIMEOUT" test -e "$WORK/started" || fail "the chosen user application did not start"
e2e_poll 5 count_is exepicker 0 || fail "exepicker did not end after the choice"

# ME.CLIP.MON: each new text once, with its time; a picture adds nothing.
printf 'first' | xclip -selection clipboard
e2e_click_button "$panel" "$box" 2
monitor=$(e2e_wait_window 'watchlet \(1\)') || fail "the clipboard monitor did not list the clipboard"
printf 'second' | xclip -selection clipboard
e2e_wait_window 'watchlet \(2\)' >/dev/null || fail "the second text was not listed"
xclip -selection clipboard -t image/png -i "$WORK/shot.png"
head -c 2000000 /dev/zero | tr '\0' 'x' | xclip -selection clipboard
e2e_wait_window 'watchlet \(3\)' >/dev/null || fail "a text too long to read was not listed"
e2e_find_window 'watchlet \(4\)' >/dev/null && fail "the picture was listed"
# Enter on an older entry puts it back on the clipboard (and lists it anew).
e2e_activate "$monitor"
xdotool key --delay 100 Down Return
e2e_poll "$E2E_TIMEOUT" clipboard_is second || fail "copy back: the clipboard holds '$(clipboard | head -c 40)'"
monitor=$(e2e_wait_window 'watchlet \(4\)') || fail "the copied-back text was not listed"
# ME.CLIP.MON.100 hands "always on top" to the running monitor.
e2e_click_button "$panel" "$box" 4
monitor_on_top() { monitor=$(e2e_find_window 'watchlet \(4\)') && on_top "$monitor"; }
e2e_poll 5 monitor_on_top || fail "ME.CLIP.MON.100 did not put the monitor on top"
[[ $(running watchlet) == 1 ]] || fail "a second clipboard monitor is running"

# ME.MANUAL: the index in the panel's language; a later start with 1 shows German.
english=$(head -1 "$home/manual/index.txt" | tr -d '\r')
german=$(head -1 "$home/manual/index_de.txt" | tr -d '\r')
e2e_click_button "$panel" "$box" 3
e2e_wait_window "handbook - $english" >/dev/null || fail "ME.MANUAL did not show the index '$english'"
"$home/handbook" 1 || fail "the second manual start failed"
e2e_wait_window "handbook - $german" >/dev/null || fail "the hand-over did not show the German index '$german'"
[[ $(running handbook) == 1 ]] || fail "a second manual window is running"

# ME.TOUR: the guided tour.
e2e_click_button "$panel" "$box" 5
e2e_wait_window walkthru >/dev/null || fail "ME.TOUR did not start the tour"
echo "e2e addon tools: OK"
