#!/usr/bin/env bash
# Builds the unit and engine tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/) and runs them: any memory fault, leak or undefined operation fails.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
if [ ! -f build-asan/build.ninja ]; then
  # Unoptimised with line tables only: half the compile time of -O1 -g, which keeps
  # this build within the time CI has for it.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIPPOMATIC_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_CXX_FLAGS="-O0 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake --build build-asan --target core_tests engine_tests -- -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen
build-asan/tests/core/core_tests --gtest_brief=1
build-asan/tests/engine/engine_tests --gtest_brief=1
