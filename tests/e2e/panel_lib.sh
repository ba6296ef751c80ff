# shellcheck shell=bash
# Shared steps of the tests that drive the panel: a test home and button clicks.
# Source after lib.sh.

# e2e_make_home DIR CAPTION LEFT RIGHT [CAPTION LEFT RIGHT]...: the shipped language
# and application files plus a configuration whose profile "E2E" (8 x 2 buttons) holds
# the given buttons (up to eight) in its first row.
e2e_make_home() {
  local dir=$1 p b colour=6
  shift
  mkdir -p "$dir/Profiles"
  cp "$TIPPOMATIC_DATA/Profiles/Language.txt" "$TIPPOMATIC_DATA/Profiles/UserApp.dat" "$dir/Profiles/"
  {
    printf '%s\r\n' "Tippomatic Confdat V3.3" "Sans Serif" " 9" "0" "0"
    printf '%s\r\n' "E2E" "8" "2" "0" "3000" "0"
    for p in 2 3 4 5 6 7 8 9 10; do printf '%s\r\n' "#$p - free" "25" "10" "0" "0" "0"; done
    b=0
    while (($# >= 3)); do
      printf '%s\r\n' "$1" "" "$2" "$3" "$colour" "15"
      colour=$((colour + 2))
      b=$((b + 1))
      shift 3
    done
    for b in $(seq $((b + 1)) 2500); do printf '%s\r\n' "" "" "" "" "0" "15"; done
    for b in $(seq 1 16); do printf '\r\n'; done
    printf '%s\r\n' " 0 " " 0 " " 0 "
  } > "$dir/Profiles/Profiles.dat"
}

# e2e_client_origin WINDOW: the screen position of the window's client area.
e2e_client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# e2e_wait_panel: waits for the panel titled E2E; echoes its id.
e2e_wait_panel() { e2e_wait_window E2E; }

# e2e_click_button PANEL TARGET COLUMN [xdotool modifiers...]: activates the target,
# then clicks the panel button in row 0.
e2e_click_button() {
  local panel=$1 target=$2 column=$3 x y
  shift 3
  read -r x y < <(e2e_client_origin "$panel")
  e2e_activate "$target"
  xdotool mousemove $((x + column * 24 + 12)) $((y + 8))
  if (($#)); then xdotool keydown "$@" click 1 keyup "$@"; else xdotool click 1; fi
}

# e2e_clip_history_on HOME: a home of e2e_make_home with "Clip History Scanning" on (the
# configuration is rewritten in the current form first; the switch's line follows the
# ten profiles' 2,500 buttons of 12 lines each).
e2e_clip_history_on() {
  local home=$1
  TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" resave >/dev/null || e2e_fail "resave"
  python3 - "$home/Profiles/Profiles.dat" <<'PY' || e2e_fail "clip history switch"
import sys
path = sys.argv[1]
lines = open(path, newline='').read().split('\r\n')
lines[1 + 4 + 60 + 2500 * 12 + 16 + 3 + 1 + 10 + 30 + 3] = ' 1 '
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
  [[ $(TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" dump) == *'"ClipboardHistoryScan": 1'* ]] || e2e_fail "clip history scanning is not on"
}
