#!/usr/bin/env bash
# The media figures (build/bench/bench_media) against a private PulseAudio server whose
# only output is a null sink: nothing is heard, and the machine's own sound set-up is
# neither used nor touched. Also the sound server's own CPU while the MIDI file plays.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BENCH_MEDIA:-build/bench/bench_media}
[[ -x $bench ]] || { echo "build $bench first (cmake --build build --target bench_media)" >&2; exit 1; }
command -v pulseaudio >/dev/null || { echo "needs pulseaudio" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/pulse"
export HOME=$work/home PULSE_RUNTIME_PATH=$work/pulse XDG_RUNTIME_DIR=$work/pulse
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no --disallow-exit \
  --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  --load="module-null-sink sink_name=bench rate=44100" >"$work/pulseaudio.log" 2>&1 &
server=$!
export PULSE_SERVER=unix:$work/pulse/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
"$bench"
