#!/usr/bin/env bash
# kill -9 of tippomatic-cli at random moments while it writes a full configuration
# (`import` of a profile file), KILL_ROUNDS times (200): the configuration is always the
# old file or the new one, byte for byte, and the program reads it.
source "$(dirname "$0")/faults_lib.sh"
rounds=${KILL_ROUNDS:-200}

home=$WORK/home
faults_make_home "$home" base
for mark in A B; do
  faults_make_home "$WORK/src-$mark" "$mark"
  faults_cli export --home "$WORK/src-$mark" --profile 1 "$WORK/$mark.tpp" || faults_fail "export $mark: $(cat "$WORK/cli.err")"
done
config=$home/Profiles/Profiles.dat

# The two states the file alternates between, each written once undisturbed.
declare -A state
for mark in A B; do
  cp -r "$home" "$WORK/state-$mark"
  faults_cli import --home "$WORK/state-$mark" --profile 1 "$WORK/$mark.tpp" || faults_fail "import $mark: $(cat "$WORK/cli.err")"
  state[$mark]=$(faults_sum "$WORK/state-$mark/Profiles/Profiles.dat")
done
[[ ${state[A]} != "${state[B]}" ]] || faults_fail "the two states are the same file"
cp "$WORK/state-A/Profiles/Profiles.dat" "$config"
current=A

# How long one import takes; kills fall uniformly over that time and a little beyond.
start=$(date +%s%N)
for i in 1 2 3 4 5; do faults_cli import --home "$WORK/state-A" --profile 1 "$WORK/A.tpp"; done
run_us=$((($(date +%s%N) - start) / 5000))
window_us=$((run_us + run_us / 10))
faults_log "one import takes ${run_us} us on average; kills within 0..${window_us} us"

killed=0 finished=0 kept_old=0 got_new=0 leftovers=0
for ((round = 1; round <= rounds; round++)); do
  next=$([[ $current == A ]] && echo B || echo A)
  delay_us=$(((RANDOM * 32768 + RANDOM) % window_us))
  "$TIPPOMATIC_CLI" import --home "$home" --profile 1 "$WORK/$next.tpp" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%06d' "$delay_us")"
  kill -KILL "$pid" 2>/dev/null
  { wait "$pid"; } 2>/dev/null  # without bash's "Killed" line
  status=$?
  if ((status == 137)); then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  sum=$(faults_sum "$config")
  if [[ $sum == "${state[$current]}" ]]; then
    kept_old=$((kept_old + 1))
  elif [[ $sum == "${state[$next]}" ]]; then
    got_new=$((got_new + 1))
    current=$next
  else
    cp "$config" "$WORK/broken.dat"
    faults_fail "round $round (kill after ${delay_us} us, status $status): the configuration is neither old nor new (kept as $WORK/broken.dat)"
  fi
  # A write killed before its rename leaves its temporary file beside the configuration.
  for left in "$home"/Profiles/Profiles.dat.*; do
    [[ -e $left ]] || continue
    leftovers=$((leftovers + 1))
    rm -f "$left"
  done
done
faults_cli check --home "$home" || faults_fail "the configuration does not read back: $(cat "$WORK/cli.err")"
faults_log "$rounds rounds: $killed killed while running ($kept_old old file, $got_new new file in all rounds), $finished finished first; $leftovers temporary files left by killed writes"
((killed >= rounds / 4)) || faults_fail "only $killed of $rounds kills hit a running write"
