#!/usr/bin/env bash
# Soak: the panel with a full configuration and every kind of event armed and firing
# every few seconds into target windows (global keys, a window coming to the front, the
# clipboard, timers), with the panel switching profiles by window title. Reports resident
# memory at the start and the end, CPU, runs started and completed, and whether the
# program stayed up. Usage: bench/soak.sh [MINUTES] (default 30).
set -uo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
source bench/gui_lib.sh
e2e_require_tools xclip

e2e_start_display
box=$(e2e_start_target box)
ledger=$(e2e_start_target "Ledger soak")
home=$WORK/home
started=$WORK/started.txt
done_=$WORK/done.txt
./build/bench/bench_config --fixture "$home" || e2e_fail "no full configuration"
cp data/Profiles/Language.txt data/Profiles/UserApp.dat "$home/Profiles/"
TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" resave >/dev/null || e2e_fail "resave"
# Buttons 0..3 of profile 1 note their start and end (a line each) around some typing;
# profile 1 claims the window "box", profile 2 "Ledger"; the automatic switch on.
python3 - "$home/Profiles/Profiles.dat" "$started" "$done_" <<'PY' || e2e_fail "configuration not prepared"
import sys
path, started, done = sys.argv[1:]
lines = open(path, newline='').read().split('\r\n')
for b in range(4):
    lines[65 + b * 12] = 'Soak %d' % b
    lines[65 + b * 12 + 2] = ('{/CLIP.TXT.SET s}{/CLIP.TXT.APPEND %s}Soak %d text{KEY.ENTER}'
                              '{/CLIP.TXT.SET d}{/CLIP.TXT.APPEND %s}' % (started, b, done))
titles = 5 + 10 * 6 + 2500 * 12 + 16 + 3 + 1 + 10
lines[titles] = 'box'
lines[titles + 3] = 'Ledger'
lines[titles + 30] = ' 1 '
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
profile="Office profile 1"
keys=()
for n in $(seq 1 20); do keys+=("$n=$profile,Soak 0,6,$((64 + n))"); done  # Ctrl+Alt+A..T
events_write "$home" keys "${keys[@]}"
events_write "$home" windows "1=$profile,Soak 1,Ledger,2,0,0,0,0"
events_write "$home" other "1=$profile,Soak 2,soak,3" "2=$profile,Soak 2,1,4" "3=$profile,Soak 2,600,6"
{
  printf '%s\r\n' "TP v1.0" "1" "0"
  for n in $(seq 0 9); do
    printf '%s\r\n' "$profile" "Soak 3" ""
    printf '%s\r\n' 1 0 0 0 0 0 1 1 0 $((n * 6)) 0 1 1 1 1 1 1 1 0 0 0  # hourly at minute 6n
  done
} >"$home/Profiles/Timer.dat"
: >"$started"
: >"$done_"

TIPPOMATIC_HOME=$home e2e_spawn tippomatic "$gui"
pid=$E2E_LAST_PID
e2e_wait_window "Office profile 1" >/dev/null || e2e_fail "the panel did not appear"
e2e_activate "$box"
sleep 20
rss() { awk '/VmRSS/{print $2}' "/proc/$pid/status"; }
rss0=$(rss); t0=$(ticks); s0=$(date +%s)
end=$((s0 + minutes * 60))
letters=(a b c d e f g h i j k l m n o p q r s t)
i=0
while (($(date +%s) < end)) && kill -0 "$pid" 2>/dev/null; do
  case $((i % 4)) in
    0) xdotool key "ctrl+alt+${letters[$((i / 4 % 20))]}" ;;
    1) xdotool windowactivate "$ledger"; sleep 1; xdotool windowactivate "$box" ;;
    2) printf 'soak' | xclip -selection clipboard ;;
    3) printf 'other %d' "$i" | xclip -selection clipboard ;;
  esac
  i=$((i + 1))
  sleep 3
done
alive=yes
kill -0 "$pid" 2>/dev/null || alive=no
sleep 5  # the last runs end
rss1=$(rss 2>/dev/null || echo 0); t1=$(ticks 2>/dev/null || echo "$t0"); s1=$(date +%s)
echo "soak of $(( (s1 - s0) / 60 )) min: $i actions; program still running: $alive"
echo "resident memory: start $((rss0 / 1024)) MB, end $((rss1 / 1024)) MB ($(awk -v a="$rss0" -v b="$rss1" 'BEGIN {printf "%+.1f", 100 * (b - a) / a}') %)"
echo "CPU: $(awk -v t=$((t1 - t0)) -v hz="$hz" -v s=$((s1 - s0)) 'BEGIN {printf "%.2f", 100 * t / hz / s}') % of one core"
echo "runs: $(wc -l <"$started") started, $(wc -l <"$done_") completed"
errors=$(grep -ciE "error|critical|fatal" "$WORK/tippomatic.log" 2>/dev/null || true)
echo "error lines in the program's output: ${errors:-0}"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null || true  # it ends by our signal
