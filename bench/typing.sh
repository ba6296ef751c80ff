#!/usr/bin/env bash
# Typing figures on a virtual display (Xvfb + openbox), against xdotool on the same text:
# 20,000 ASCII characters into xterm; a 2,000-character text with 10 characters the US
# layout lacks, 10 runs into the Qt text box and the xterm; activation time; key-state
# polling cost.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
cmake --build build --target e2e_target bench_x11 >/dev/null
export TIPPOMATIC_CLI=$PWD/build/app/tippomatic-cli E2E_TARGET=$PWD/build/tests/e2e/target/e2e_target
source tests/e2e/lib.sh
e2e_start_display

ascii=$(python3 -c "import random,string; random.seed(1); print(''.join(random.choice(string.ascii_letters+string.digits+' .,;:!?=/-_') for _ in range(20000)), end='')")
# bring WINDOW: activation through our own sender (an empty text).
bring() { "$TIPPOMATIC_CLI" send --window "$1" -- '' 2>/dev/null; }

# BENCH_PARTS picks parts: ascii, missing, x11 (default all).
parts=${BENCH_PARTS:-ascii missing x11}
if [[ $parts == *ascii* ]]; then
echo "== 20,000 ASCII characters into xterm (3 runs each: seconds from the start of the sender until all arrived)"
# One poller for all runs: a shell loop of stat processes would take the CPU the display
# and the terminal need, and slow the fast senders most.
terms=()
for who in vista classic xdotool bare; do
  for run in 1 2 3; do terms+=("$who" "$(e2e_start_xterm "t_${who}_$run")" "$WORK/t_${who}_$run.txt"); done
done
BENCH_X11=$PWD/build/bench/bench_x11 python3 - "$ascii" "$TIPPOMATIC_CLI" "${terms[@]}" <<'PY'
import os, subprocess, sys, time
text, cli, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
runs = [rest[i:i + 3] for i in range(0, len(rest), 3)]
results = {}
for who, window, path in runs:
    subprocess.run([cli, "send", "--window", window, "--", ""], stderr=subprocess.DEVNULL)
    command = {"vista": [cli, "send", "--window", window, "--", text],
               "classic": [cli, "send", "--classic", "--window", window, "--", text],
               "xdotool": ["xdotool", "type", "--delay", "0", "--", text],
               "bare": [os.environ["BENCH_X11"], "rawtype", text]}[who]
    start = time.perf_counter()
    subprocess.Popen(command).wait()
    while os.path.getsize(path) < len(text) and time.perf_counter() - start < 60:
        time.sleep(0.001)
    results.setdefault(who, []).append(time.perf_counter() - start)
    if open(path).read() != text:
        print(f"{who}: text DIFFERS")
for who, times in results.items():
    print(f"{who}: {sorted(times)[1]:.3f}s median of {' '.join(f'{t:.3f}' for t in times)}")
tool = sorted(results["xdotool"])[1]
print(f"xdotool / vista: {tool / sorted(results['vista'])[1]:.1f}x, xdotool / classic: {tool / sorted(results['classic'])[1]:.1f}x")
# Bare XTest events with no wait at all, a press and release per character and Shift
# around each shifted one: what the display and xterm take for the plainest sender.
print(f"xdotool / bare XTest: {tool / sorted(results['bare'])[1]:.1f}x")
PY

fi
missing=$(python3 -c "
import random; random.seed(2)
extra='äöüßéèñçø€'
s=''.join(random.choice('abcdefghij klmnop') for _ in range(1990))
pos=sorted(random.sample(range(1990),10))
out=list(s)
for i,p in enumerate(pos): out.insert(p+i, extra[i])
print(''.join(out), end='')")

echo "== 2,000 characters with 10 missing from the layout"
box=$(e2e_start_target box)
term=$(e2e_start_xterm term)
for who in ${BENCH_SENDERS:-classic vista xdotool}; do
  [[ $parts == *missing* ]] || break
  for target in box term; do
    [ "$who" = vista ] && [ "$target" = term ] && continue  # a terminal does not paste on Ctrl+V
    runs=10; [ "$who" = xdotool ] && runs=5
    good=0
    for _ in $(seq 1 "$runs"); do
      win=$box; [ "$target" = term ] && win=$term
      if [ "$target" = box ]; then
        "$TIPPOMATIC_CLI" send --window "$box" -- '^a{DEL}' 2>/dev/null
      else
        : > "$WORK/term.txt"
      fi
      case $who in
        classic) "$TIPPOMATIC_CLI" send --classic --window "$win" -- "$missing" ;;
        vista) "$TIPPOMATIC_CLI" send --window "$win" -- "$missing" ;;
        xdotool) bring "$win"; xdotool type --delay 0 -- "$missing" ;;
      esac
      if E2E_TIMEOUT=20 e2e_wait_text "$WORK/$target.txt" "$missing" 2>/dev/null; then good=$((good + 1)); fi
    done
    echo "$who into $target: $good of $runs exact"
  done
done

[[ $parts == *x11* ]] || exit 0
echo "== activation and key state"
./build/bench/bench_x11 activate "$box" "$term"
./build/bench/bench_x11 keypoll 10
