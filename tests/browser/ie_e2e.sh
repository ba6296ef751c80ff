#!/usr/bin/env bash
# The browser commands on a real headless Chromium: a click on a panel button opens a
# local page and waits for it with a ready button, which types "page ready" into an xterm
# and quits the browser; a wait with timeout 0 gives up at once with the caption.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
browser=$(command -v chromium || command -v chromium-browser || true)
[[ -n $browser ]] || e2e_fail "no chromium on PATH (scripts/install-deps.sh installs it)"

e2e_start_display
page=$WORK/page.html
printf '<!doctype html><title>IE page</title><p>loaded</p><img src="missing.png">\n' > "$page"
term=$(e2e_start_xterm term)
home=$WORK/home
e2e_make_home "$home" \
  Open "{/IE.OPEN}{/IE.TIMEOUT 20}{/IE.URL file://$page}{/IE.READY Ready}" "" \
  Slow "{/IE.TIMEOUT 0}{/IE.READY Ready}" "" \
  Ready "page ready{/IE.QUIT}" ""
printf '[Browser]\nExecutable=%s\nArguments=--headless=new --no-sandbox --disable-gpu\n' "$browser" \
  > "$home/Profiles/Browser.ini"
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1

e2e_click_button "$panel" "$term" 1
e2e_wait_window "IE waiting[.][.][.] Timeout" 10 >/dev/null || e2e_fail "the timeout caption did not show"

e2e_click_button "$panel" "$term" 0
e2e_wait_text "$WORK/term.txt" "page ready" 30 || e2e_fail "the ready button did not type into the xterm"
browser_gone() { ! pgrep -f -- "--user-data-dir=$home/BrowserProfile" >/dev/null; }
e2e_poll 10 browser_gone || e2e_fail "the browser did not quit"
echo "e2e ie: OK"
