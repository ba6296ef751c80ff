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

now() { date +%s.%N; }
# typed_into FILE BYTES: waits until the file holds that many bytes; prints seconds waited.
wait_size() {
  local file=$1 size=$2 start=$3
  for _ in $(seq 1 6000); do
    [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" -ge "$size" ] && break
    sleep 0.01
  done
  echo "$(now) - $start" | bc
}

ascii=$(python3 -c "import random,string; random.seed(1); print(''.join(random.choice(string.ascii_letters+string.digits+' .,;:!?=/-_') for _ in range(20000)), end='')")
# bring WINDOW: activation through our own sender (an empty text).
bring() { "$TIPPOMATIC_CLI" send --window "$1" -- '' 2>/dev/null; }

# BENCH_PARTS picks parts: ascii, missing, x11 (default all).
parts=${BENCH_PARTS:-ascii missing x11}
if [[ $parts == *ascii* ]]; then
echo "== 20,000 ASCII characters into xterm (3 runs each: seconds until all arrived)"
for who in vista classic xdotool; do
  times=()
  for run in 1 2 3; do
    term=$(e2e_start_xterm "t_${who}_$run")
    bring "$term"
    start=$(now)
    case $who in
      vista) "$TIPPOMATIC_CLI" send --window "$term" -- "$ascii" ;;
      classic) "$TIPPOMATIC_CLI" send --classic --window "$term" -- "$ascii" ;;
      xdotool) xdotool type --delay 0 -- "$ascii" ;;
    esac
    times+=("$(wait_size "$WORK/t_${who}_$run.txt" 20000 "$start")")
    cmp -s <(printf '%s' "$ascii") "$WORK/t_${who}_$run.txt" || echo "$who run $run: text DIFFERS"
    xdotool windowkill "$term" 2>/dev/null || true
  done
  echo "$who: $(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p)s median of ${times[*]}"
done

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
