#!/usr/bin/env bash
# The media figures (build/bench/bench_media) against a private PulseAudio server whose
# only output is a null sink: nothing is heard, and the machine's own sound set-up is
# neither used nor touched. The sink's monitor is recorded (and thrown away) meanwhile:
# an idle null sink renders seconds ahead and would take sound in bursts, where a sound
# card takes it steadily.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BENCH_MEDIA:-build/bench/bench_media}
[[ -x $bench ]] || { echo "build $bench first (cmake --build build --target bench_media)" >&2; exit 1; }
command -v pulseaudio >/dev/null || { echo "needs pulseaudio" >&2; exit 1; }
work=$(mktemp -d)
recorder=
stop() {
  [[ -n $recorder ]] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
mkdir -p "$work/home" "$work/pulse"
export HOME=$work/home PULSE_RUNTIME_PATH=$work/pulse XDG_RUNTIME_DIR=$work/pulse
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no --disallow-exit \
  --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  --load="module-null-sink sink_name=bench rate=44100" >"$work/pulseaudio.log" 2>&1 &
server=$!
export PULSE_SERVER=unix:$work/pulse/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
parec -d bench.monitor --raw --latency-msec=20 >/dev/null 2>&1 &
recorder=$!
sleep 2
"$bench"
