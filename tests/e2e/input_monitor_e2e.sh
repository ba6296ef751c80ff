#!/usr/bin/env bash
# The X11 input monitor sees every key and button of the display, each exactly once,
# with where the pointer was and when: 100 short key taps, Shift with a letter (xdotool
# releases Shift twice), clicks, a drag, a right click that opens the window manager's
# menu (a grab: nothing may be lost) and keys after a layout change.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "${INPUT_MONITOR_PROBE:-}" INPUT_MONITOR_PROBE

e2e_start_display
xdotool mousemove 640 512
e2e_spawn probe "$INPUT_MONITOR_PROBE"
log=$WORK/probe.log
e2e_poll "$E2E_TIMEOUT" grep -qx ready "$log" || e2e_fail "the probe did not start: $(cat "$log")"

taps=()
for _ in $(seq 1 100); do taps+=(keydown --delay 0 a sleep 0.02 keyup --delay 0 a sleep 0.02); done
xdotool "${taps[@]}"
xdotool keydown --delay 0 shift key --delay 0 a keyup --delay 0 shift
xdotool mousemove --sync 300 400 click 1
# Raw events carry no position: the monitor asks for the pointer as it reads the press,
# so the drag moves the way a hand does, not within the same millisecond.
xdotool mousemove --sync 10 10 mousedown 1 sleep 0.2 mousemove --sync 200 150 sleep 0.2 mouseup 1
xdotool mousemove --sync 100 200 click 3
xdotool key --delay 0 Escape
e2e_layout de
xdotool key --delay 0 z udiaeresis

# Keys as kind, direction, key; buttons with the pointer.
expected=$(
  for _ in $(seq 1 100); do printf 'key down 65\nkey up 65\n'; done
  printf 'key down 16\nkey down 65\nkey up 65\nkey up 16\n'
  printf 'button down 1 300 400\nbutton up 1 300 400\n'
  printf 'button down 1 10 10\nbutton up 1 200 150\n'
  printf 'button down 2 100 200\nbutton up 2 100 200\n'
  printf 'key down 27\nkey up 27\n'
  printf 'key down 90\nkey up 90\nkey down 219\nkey up 219\n'
)
events() { grep -v '^ready$' "$log" | awk '$1 == "key" {print $1, $2, $3; next} {print $1, $2, $3, $4, $5}'; }
complete() { (($(events | wc -l) >= $(wc -l <<<"$expected"))); }
e2e_poll "$E2E_TIMEOUT" complete || true
sleep "$E2E_SETTLE"  # late doubles count too
if ! diff <(printf '%s\n' "$expected") <(events) >"$WORK/events.diff"; then
  sed 's/^/    /' "$WORK/events.diff" >&2
  e2e_fail "events differ from what was done (< expected, > seen)"
fi
taps_seen=$(events | head -200 | grep -c '^key down 65$')
((taps_seen == 100)) || e2e_fail "$taps_seen of 100 taps seen"

# Times are on the boot clock (the program's millisecondsSinceBoot) and never go back.
now_ms=$(awk '{printf "%d", $1 * 1000}' /proc/uptime)
grep -v '^ready$' "$log" | awk -v now="$now_ms" '
  { t = $6; if (t < last) { print "time goes back at line " NR; bad = 1 } last = t
    if (t > now + 1000 || t < now - 120000) { print "time " t " is not near now " now; bad = 1 } }
  END { exit bad }' >&2 || e2e_fail "event times"

echo "e2e input monitor: OK"
