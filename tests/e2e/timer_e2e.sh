#!/usr/bin/env bash
# A timer memory due at the next minute runs its button into the window that has the
# focus, once. The check runs every six seconds on the real clock, so this waits up to
# about 70 seconds.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

e2e_start_display
box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" Hi Hello ""

# Daily at the next minute, every weekday; the other nine memories stay off. The first
# check only notes the due times, so that minute must not begin before it: late in a
# minute, wait for the next one.
(( 10#$(date +%S) < 40 )) || sleep $((61 - 10#$(date +%S)))
due=$(date -d '+1 minute' '+%H %M')
read -r hour minute <<<"$due"
{
  printf '%s\r\n' "TP v1.0" "1" "0" "E2E" "Hi" "" ""
  # on, ask, ask if passed, off/clear when done, kind (daily), day, month, hour, minute,
  # weekday, seven weekday flags, quick message, next month, next year
  printf '%s\r\n' 1 0 0 0 0 1 1 1 "$((10#$hour))" "$((10#$minute))" 0 1 1 1 1 1 1 1 0 0 0
} >"$home/Profiles/Timer.dat"
"$TIPPOMATIC_CLI" timers --home "$home" | grep -q "$(date -d '+1 minute' '+%Y-%m-%d %H:%M')" ||
  e2e_fail "the memory is not due at the next minute: $("$TIPPOMATIC_CLI" timers --home "$home")"

TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
e2e_wait_panel >/dev/null || e2e_fail "the panel did not appear"
e2e_activate "$box"
e2e_wait_text "$WORK/box.txt" "Hello" 80 || e2e_fail "the timer memory did not run its button"
sleep 7  # one more check: it must not run again
[ "$(cat "$WORK/box.txt")" = "Hello" ] || e2e_fail "the timer memory ran more than once"
echo "e2e timer: OK"
