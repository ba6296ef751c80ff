#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz/build, clang) and runs each in turn, one core at a
# time: fuzz/run.sh [SECONDS] runs each for SECONDS (default 60); RUNS=N runs each for N
# executions instead (RUNS=N fuzz/run.sh SECONDS: whichever comes first). HARNESSES="config macro" picks some. Prints per harness the
# executions, the coverage (cov/ft of libFuzzer's last line) and the findings, which
# are kept in fuzz/build/findings/<harness>/. New corpus entries go to
# fuzz/build/corpus/<harness>/ (the checked-in seeds in fuzz/corpus/ stay as they are).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$here/build"
seconds="${1:-60}"

# clang and the libFuzzer runtime come from the optional list of install-deps.sh.
if [ "$(id -u)" = 0 ]; then
  "$root/scripts/install-deps.sh" --fuzz
fi

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# The machine's builds share two cores: take the build lock (the ninja wrapper that
# takes it by itself is told it is held).
flock /tmp/tippo-build.lock env TIPPO_BUILD_LOCKED=1 cmake --build "$build" -j2

harnesses="${HARNESSES:-$(ls "$here/corpus")}"
# The macro run writes files wherever a fuzzed command names them: as root the fuzzers
# run as nobody, in a scratch home, so they can only write where anyone may.
scratch="$(mktemp -d /tmp/tippo-fuzz-run.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown nobody:nogroup "$scratch"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# RUNS=N alone: N executions; with SECONDS given too, whichever comes first.
limit=(-max_total_time="$seconds")
if [ -n "${RUNS:-}" ]; then
  limit=(-runs="$RUNS")
  [ -n "${1:-}" ] && limit+=(-max_total_time="$1")
fi

printf '%-10s %12s %8s %8s  %s\n' harness executions cov ft findings
status=0
for h in $harnesses; do
  corpus="$build/corpus/$h"
  findings="$build/findings/$h"
  mkdir -p "$corpus" "$findings"
  [ "$(id -u)" = 0 ] && chown -R nobody:nogroup "$corpus" "$findings"
  log="$build/logs/$h.log"
  mkdir -p "$build/logs"
  set +e
  (cd "$scratch" && HOME="$scratch" TMPDIR="$scratch" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "${as_user[@]}" "$build/fuzz_$h" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$here/corpus/$h") >"$log" 2>&1
  rc=$?
  set -e
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)"
  last="$(grep -E '^#[0-9]+' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)"
  ft="$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)"
  found="$(find "$findings" -type f | wc -l)"
  note="$found"
  if [ "$rc" != 0 ]; then
    note="$found (exit $rc: $(grep -m1 -oE 'ERROR: [A-Za-z]+: [^ ]+|runtime error: .*|ERROR: libFuzzer: [a-z-]+' "$log" || echo see log); log $log)"
    status=1
  fi
  printf '%-10s %12s %8s %8s  %s\n' "$h" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$note"
done
exit $status
