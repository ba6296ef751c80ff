# What the benchmarks of the GUI program on a virtual display share (sourced from the
# project root): the binaries, the end-to-end helpers, and the program's CPU ticks.
export E2E_TARGET=${E2E_TARGET:-$PWD/build/tests/e2e/target/e2e_target}
export TIPPOMATIC_DATA=$PWD/data
export TIPPOMATIC_CLI=${TIPPOMATIC_CLI:-$PWD/build/app/tippomatic-cli}
gui=${TIPPOMATIC_GUI:-$PWD/build/app/tippomatic}
source tests/e2e/lib.sh
source tests/e2e/panel_lib.sh
source tests/e2e/events_lib.sh
e2e_require_binary "$gui" tippomatic
e2e_require_tools python3 xdotool
hz=$(getconf CLK_TCK)
# CPU ticks (user + system, 1/hz s) of the program started last as $pid.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
