#!/usr/bin/env bash
# Window and mouse commands in the GUI program on a real display: a started program gets
# the text typed after it, the xterm and a target window are moved and sized (read back
# with xwininfo), clicks land where asked (also relative to a window through the mouse
# offset) and the pointer comes back, a title pattern brings the right window forward,
# and "on top" is the window manager's.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_tools xwininfo xprop

# geometry WINDOW: "X Y WIDTH HEIGHT" of the client area.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
geometry_is() { [[ $(geometry "$1") == "$2" ]]; }
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }

e2e_start_display
term=$(e2e_start_xterm term)
beta=$(e2e_start_target beta-two)
alpha=$(e2e_start_target alpha-one)
clicks=$(e2e_start_target clicks --clicks "$WORK/clicks.pos")

home="$WORK/home"
e2e_make_home "$home" \
  Open "{/APP.OPEN $E2E_TARGET,--out $WORK/opened.txt --title opened}{/BTCH.WAIT.TOP opened,10}hello" "" \
  Move "{/APP.POS.ABS.LEFT 100}{/APP.POS.ABS.TOP 150}{/APP.POS.ABS.WIDTH 500}{/APP.POS.ABS.HEIGHT 300}" "" \
  Desk "{/APP.POS.DESK.LEFT 50}{/APP.POS.DESK.TOP 25}{/APP.POS.DESK.WIDTH 25}{/APP.POS.DESK.HEIGHT 20}" "" \
  Click "{/APP.POS.ABS.LEFT 700}{/APP.POS.ABS.TOP 500}{/MOUSE.CLICK.LEFT 750,560}" "" \
  Offset "{/MOUSE.OFFSET clicks,0,0}{/MOUSE.DOUBLE.LFT 20,30}" "" \
  Front "{/APP.TOFRONT beta*}B" "" \
  OnTop "{/APP.ONTOP.ON}" ""
TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$TIPPOMATIC_GUI"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"

# A started program's window gets the text typed after it.
e2e_click_button "$panel" "$alpha" 0
e2e_wait_text "$WORK/opened.txt" "hello" || e2e_fail "the opened program did not get the text"
opened=$(e2e_find_window opened) || e2e_fail "no window of the opened program"
opened_pid=$(xprop -id "$opened" _NET_WM_PID | awk '{print $3}')

# The xterm moves exactly; its size follows its character cells.
e2e_click_button "$panel" "$term" 1
term_moved() { read -r x y w h < <(geometry "$term"); ((x == 100 && y == 150)) && near "$w" 500 12 && near "$h" 300 20; }
e2e_poll "$E2E_TIMEOUT" term_moved || e2e_fail "xterm geometry: $(geometry "$term")"

# Percent of the 1280 x 1024 screen: left 640, top 256, width 320, height 204.8 -> 205.
e2e_click_button "$panel" "$alpha" 2
e2e_poll "$E2E_TIMEOUT" geometry_is "$alpha" "640 256 320 205" || e2e_fail "alpha geometry: $(geometry "$alpha")"

# The clicks window is placed, then clicked at (50, 60) of its client area; the pointer
# goes back to the panel button it clicked.
read -r px py < <(e2e_client_origin "$panel")
e2e_click_button "$panel" "$clicks" 3
e2e_poll "$E2E_TIMEOUT" grep -qx "750 560 1" "$WORK/clicks.pos" || e2e_fail "click log: $(cat "$WORK/clicks.pos")"
pointer_back() { [[ $(xdotool getmouselocation --shell | grep -E '^[XY]=' | tr '\n' ' ') == "X=$((px + 3 * 24 + 12)) Y=$((py + 8)) " ]]; }
e2e_poll "$E2E_TIMEOUT" pointer_back || e2e_fail "the pointer did not come back: $(xdotool getmouselocation)"

# The offset is the window's corner: a double click at (20, 30) of it.
e2e_click_button "$panel" "$clicks" 4
two_more() { [[ $(cat "$WORK/clicks.pos") == $'750 560 1\n720 530 1\n720 530 1' ]]; }
e2e_poll "$E2E_TIMEOUT" two_more || e2e_fail "offset clicks: $(cat "$WORK/clicks.pos")"

# A title pattern brings beta forward and types into it.
e2e_click_button "$panel" "$alpha" 5
e2e_wait_text "$WORK/beta-two.txt" "B" || e2e_fail "the pattern did not bring beta forward"
[[ $(e2e_active_window) == "$beta" ]] || e2e_fail "beta is not the active window"
[[ $(cat "$WORK/alpha-one.txt") == "" ]] || e2e_fail "alpha got text"

# On top, the window manager's way.
e2e_click_button "$panel" "$beta" 6
above() { xprop -id "$beta" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
e2e_poll "$E2E_TIMEOUT" above || e2e_fail "beta is not on top: $(xprop -id "$beta" _NET_WM_STATE)"

[[ -n $opened_pid ]] && kill "$opened_pid" 2>/dev/null
echo "e2e windows: OK"
