#!/usr/bin/env bash
# The linter's figures: in the process (bench_lint) and `tippomatic-cli lint` as a user
# runs it on a full configuration (10 x 250 buttons, two macros each), start to end.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target bench_lint tippomatic-cli >/dev/null
./build/bench/bench_lint
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
./build/bench/bench_lint --fixture "$fixture"
cli=./build/app/tippomatic-cli
"$cli" lint --home "$fixture" >/dev/null  # clean: exit 0
times=()
for _ in $(seq 11); do
  start=$(date +%s%N)
  "$cli" lint --home "$fixture" >/dev/null
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 6p)
echo "tippomatic-cli lint, whole process on the same configuration: ${median} ms median of 11 (goal 200 ms)"
