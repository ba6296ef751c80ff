#!/usr/bin/env bash
# Real print jobs from the panel. A private CUPS scheduler (its own folders, socket and
# port, so a system CUPS is never touched) has a cups-pdf queue as its default printer.
# A button prints "Hello printer", and the PDF the queue writes holds that text; so does
# the compact panel's printer mode with a button's text. Then the queue refuses jobs, then
# the scheduler is gone: each time the run ends with the reason in the error box at once,
# and the panel goes on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_tools cupsd lpadmin lpstat cupsreject pdftotext python3
[[ -x /usr/lib/cups/backend/cups-pdf ]] || e2e_fail "no cups-pdf backend (printer-driver-cups-pdf)"
# cupsd runs the cups-pdf backend only as root, and that backend reads its queue's
# settings from /etc/cups only.
((EUID == 0)) || e2e_fail "needs root"

e2e_start_display
queue=tippomatic_e2e_$$
queue_conf=/etc/cups/cups-pdf-$queue.conf
trap 'status=$?; rm -f "$queue_conf"; (exit $status); e2e_cleanup' EXIT

# The scheduler's filters run as the user lp: they must reach the spool below WORK.
chmod 755 "$WORK"
cups=$WORK/cups
mkdir -p "$cups"/{etc/ppd,spool,cache,state,log,cups-pdf} "$WORK/pdf" "$WORK/userhome"
mkdir -m 1777 "$cups/tmp"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Printcap $cups/printcap
SystemGroup root
EOF
cat >"$cups/cupsd.conf" <<EOF
Listen $cups/cups.sock
Listen 127.0.0.1:$port
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$queue_conf" <<EOF
Out $WORK/pdf
AnonDirName $WORK/pdf
Spool $cups/cups-pdf
Log $cups/log
EOF
# Every CUPS client of this test (lpadmin, the panel) talks to this scheduler only, and
# no lpoptions file of the user picks another default.
export CUPS_SERVER=$cups/cups.sock HOME=$WORK/userhome
e2e_spawn cupsd cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf"
cupsd_pid=$E2E_LAST_PID
e2e_poll "$E2E_TIMEOUT" lpstat -r >/dev/null || e2e_fail "the scheduler did not start (see $cups/log/error_log)"
# The default queue; pdftocairo keeps the text of the job's PDF readable through the
# PostScript stage. A scheduler that has just started may still turn a client away.
add_queue() {
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo 2>"$WORK/lpadmin.log" && lpadmin -d "$queue" 2>>"$WORK/lpadmin.log"
}
e2e_poll "$E2E_TIMEOUT" add_queue || e2e_fail "lpadmin could not add the queue: $(cat "$WORK/lpadmin.log")"

box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" \
  Print "{/CLIP.TXT.SET Hello printer}{/PRNT.TXT.CLIP}" "" \
  Fail "{/CLIP.TXT.SAVE $WORK/saved.txt}{/PRNT.TXT.CLIP}" "" \
  Explorer "{/ME.SURVEY}" "" \
  Sig "Kind regards" ""
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1

# printed_text: waits for the queue's PDF and echoes its text; the PDF is kept as
# $WORK/printed.pdf, so the next job writes a new one.
_pdf_written() { compgen -G "$WORK/pdf/*.pdf" >/dev/null; }
printed_text() {
  local pdf
  e2e_poll 30 _pdf_written || e2e_fail "no PDF from the queue (see $cups/log/error_log)"
  pdf=$(compgen -G "$WORK/pdf/*.pdf" | head -n 1)
  e2e_poll 5 test -s "$pdf" || e2e_fail "the PDF stays empty"
  sleep 0.5
  mv "$pdf" "$WORK/printed.pdf"
  pdftotext "$WORK/printed.pdf" - | tr -d '\f' | sed '/^$/d'
}

e2e_click_button "$panel" "$box" 0
text=$(printed_text)
[[ $text == "Hello printer" ]] || e2e_fail "the printed text is \"$text\""
pdf=$WORK/printed.pdf
# On the queue's A4 sheet the line starts at the 20 mm margins (56.7 points).
python3 - "$pdf" <<'PY' || e2e_fail "the printed line is not at the margins"
import re, subprocess, sys
html = subprocess.run(["pdftotext", "-bbox", sys.argv[1], "-"], capture_output=True, text=True, check=True).stdout
x, y = map(float, re.search(r'<word xMin="([\d.]+)" yMin="([\d.]+)"', html).groups())
assert abs(x - 56.7) < 1.5 and abs(y - 56.7) < 3, (x, y)
PY

# expect_refusal COLUMN REASON: the button's run ends with the error box within a few
# seconds, and the program said why.
expect_refusal() {
  local start=$SECONDS box_id
  e2e_click_button "$panel" "$box" "$1"
  box_id=$(e2e_wait_window "Error Message" 8) || e2e_fail "no error box for: $2"
  ((SECONDS - start <= 6)) || e2e_fail "the error box took $((SECONDS - start)) s"
  grep -q "$2" "$WORK/vista.log" || e2e_fail "the log does not say \"$2\""
  e2e_activate "$box_id"
  xdotool key Return
  e2e_poll "$E2E_TIMEOUT" bash -c '! xdotool search --onlyvisible --name "^Error Message$" >/dev/null' ||
    e2e_fail "the error box stays open"
}

# The compact panel's printer mode: the button found by a search is printed.
e2e_click_button "$panel" "$box" 2
compact=$(e2e_wait_window "Button Explorer: E2E" 10) || e2e_fail "ME.SURVEY did not open the compact panel"
e2e_activate "$compact"
xdotool key F2
question=$(e2e_wait_window "Search names and macros for" 10) || e2e_fail "F2 did not ask for a search text"
e2e_activate "$question"
xdotool type --delay 20 "REGARDS"
xdotool key Return
e2e_wait_active "$compact" 10 || e2e_fail "the compact panel did not come back after the search"
xdotool key alt+m p
sleep 0.3
xdotool key Return
text=$(printed_text)
[[ $text == "Kind regards" ]] || e2e_fail "the compact panel printed \"$text\""
e2e_activate "$compact"
xdotool key Escape

cupsreject "$queue" || e2e_fail "cupsreject"
expect_refusal 1 "does not accept jobs"
kill "$cupsd_pid"
e2e_poll "$E2E_TIMEOUT" _e2e_gone "$cupsd_pid" || e2e_fail "the scheduler does not end"
expect_refusal 1 "CUPS) is not running"
echo "e2e print: OK"
