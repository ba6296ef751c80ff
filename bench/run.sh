#!/usr/bin/env bash
# Runs the data-file benchmarks and times a whole `tippomatic-cli dump` of a full file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
./build/bench/bench_config --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
./build/bench/bench_config --fixture "$fixture"
echo "configuration file: $(tr -cd "\r" < "$fixture/Profiles/Profiles.dat" | wc -c) lines, $(stat -c %s "$fixture/Profiles/Profiles.dat") bytes"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs 20 "./build/app/tippomatic-cli dump --home $fixture > /dev/null"
else
  time ./build/app/tippomatic-cli dump --home "$fixture" > /dev/null
fi
