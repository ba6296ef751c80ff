#!/usr/bin/env bash
# Real sound from the panel. A private PulseAudio server (its own runtime folder and
# socket, a null sink as its only output) is recorded at the sink's monitor while
# buttons play a generated 440 Hz WAV file, a generated MIDI note (C5, 523 Hz, flute)
# and track 2 of a generated three-track CD image (300, 750 and 1200 Hz): the loudest
# frequency of each recording is the one played. While the image plays, the panel
# caption shows "Track: 02". The volume add-on started by MCI.VOL.TP shows the sink's
# volume in its title, stays on top, its slider and mute switch change the sink, and a
# second start brings that window up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_VISTA" tippomatic-vista
e2e_require_tools pulseaudio parec pactl python3
[[ -f /usr/share/sounds/sf2/TimGM6mb.sf2 || -f /usr/share/sounds/sf2/default-GM.sf2 ]] ||
  e2e_fail "no General MIDI sound font (timgm6mb-soundfont)"

e2e_start_display

# The sound server: nothing of the machine's own sound set-up is used or touched.
export HOME=$WORK/userhome PULSE_RUNTIME_PATH=$WORK/pulse
mkdir -p "$HOME" "$PULSE_RUNTIME_PATH"
socket=$WORK/pulse/native
e2e_spawn pulseaudio pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
  --disallow-exit --log-target=stderr \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
  --load="module-null-sink sink_name=e2e rate=44100"
export PULSE_SERVER=unix:$socket
e2e_poll "$E2E_TIMEOUT" pactl info >/dev/null 2>&1 || e2e_fail "the sound server did not start (see $WORK/pulseaudio.log)"
# The sink's monitor is recorded from the start, one file for the whole test: an idle
# null sink renders seconds ahead and takes sound in bursts, a recorded one steadily.
recording=$WORK/sink.raw
e2e_spawn parec parec -d e2e.monitor --format=s16le --rate=8000 --channels=1 --latency-msec=20 --file-format=raw "$recording"

# The fixtures: a tone, a note, a disc image of three tones (6 s each).
python3 - "$WORK" <<'PY' || e2e_fail "fixtures"
import math, struct, sys, wave
work = sys.argv[1]
def tone(hz, seconds, channels):
    frames = []
    for i in range(int(seconds * 44100)):
        v = int(16000 * math.sin(2 * math.pi * hz * i / 44100))
        frames.append(struct.pack('<h', v) * channels)
    return b''.join(frames)
with wave.open(work + '/tone.wav', 'wb') as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(tone(440, 2, 1))
# Format 0, 480 ticks a beat: flute (program 73), C5 held four beats (2 s at 120 bpm).
track = bytes([0, 0xC0, 73, 0, 0x90, 72, 100, 0x8F, 0x00, 0x80, 72, 0, 0, 0xFF, 0x2F, 0])
with open(work + '/note.mid', 'wb') as f:
    f.write(b'MThd' + struct.pack('>IHHH', 6, 0, 1, 480) + b'MTrk' + struct.pack('>I', len(track)) + track)
with open(work + '/disc.bin', 'wb') as f:
    for hz in (300, 750, 1200):
        f.write(tone(hz, 6, 2))
with open(work + '/disc.cue', 'w') as f:
    f.write('FILE "disc.bin" BINARY\n')
    for n in range(3):
        f.write('  TRACK %02d AUDIO\n    INDEX 01 %02d:%02d:00\n' % ((n + 1,) + divmod(6 * n, 60)))
PY

box=$(e2e_start_target box)
home=$WORK/home
e2e_make_home "$home" \
  Wave "{/MCI.WAVE.PLAY $WORK/tone.wav}" "" \
  Midi "{/MCI.MIDI.PLAY $WORK/note.mid}" "" \
  CD "{/MCI.CD.COUNTER}{/MCI.CD.TRACK 2}" "" \
  Stop "{/MCI.STOP}" "" \
  Vol "{/MCI.VOL.TP}" ""
printf '[Media]\nCdDevice=%s\n' "$WORK/disc.cue" >"$home/Profiles/Media.ini"
TIPPOMATIC_HOME=$home e2e_spawn vista "$TIPPOMATIC_VISTA"
panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
sleep 1

# dominant_frequency FILE: the loudest frequency (Hz) of the middle half second of the
# sound in a recording (16-bit mono at 8000 Hz); 0 when it holds no sound.
dominant_frequency() {
  python3 - "$1" <<'PY'
import math, struct, sys
raw = open(sys.argv[1], 'rb').read()
rate = 8000
samples = struct.unpack('<%dh' % (len(raw) // 2), raw[: len(raw) // 2 * 2])
block = rate // 50
loud = [i for i in range(0, len(samples) - block, block)
        if math.sqrt(sum(s * s for s in samples[i:i + block]) / block) > 100]
if not loud:
    print(0)
    sys.exit()
start, end = loud[0], loud[-1] + block
middle = (start + end) // 2
window = samples[max(start, middle - rate // 4): min(end, middle + rate // 4)]
def power(f):
    w = 2 * math.cos(2 * math.pi * f / rate)
    a = b = 0.0
    for s in window:
        a, b = s + w * a - b, a
    return a * a + b * b - w * a * b
best = max(range(50, 3000, 10), key=power)
best = max((best + d / 2 for d in range(-20, 21)), key=power)
print(round(best))
PY
}

# record_click COLUMN SECONDS NAME: the part of the recording while the button plays.
record_click() {
  local name=$3 from to
  from=$(stat -c %s "$recording")
  e2e_click_button "$panel" "$box" "$1"
  sleep "$2"
  to=$(stat -c %s "$recording")
  tail -c +$((from + 1)) "$recording" | head -c $((to - from)) >"$WORK/$name.raw"
}

# expect_frequency NAME HZ: the recording's loudest frequency is within 2 % of HZ.
expect_frequency() {
  local found
  found=$(dominant_frequency "$WORK/$1.raw")
  e2e_log "$1: $found Hz (expected $2 Hz)"
  ((found * 100 >= $2 * 98 && found * 100 <= $2 * 102)) || e2e_fail "$1 sounded at $found Hz, not $2 Hz"
}

stop_all() { e2e_click_button "$panel" "$box" 3; sleep 0.3; }

record_click 0 1.5 wave
stop_all
expect_frequency wave 440

record_click 1 1.5 midi
stop_all
expect_frequency midi 523

_caption_shows_track_2() { [[ $(xdotool getwindowname "$panel") == "Track: 02 - Time: 00:0"* ]]; }
record_click 2 2.5 cd
e2e_poll 5 _caption_shows_track_2 || e2e_fail "the caption shows \"$(xdotool getwindowname "$panel")\", not track 2"
expect_frequency cd 750
stop_all
_caption_is_back() { [[ $(xdotool getwindowname "$panel") == E2E ]]; }
e2e_poll 5 _caption_is_back || e2e_fail "the caption stays \"$(xdotool getwindowname "$panel")\" after the CD stopped"

# The volume add-on, small and on top, follows the sink and changes it.
[[ -x $home/app/loudness ]] || e2e_fail "the volume add-on was not installed into the home (build the loudness target)"
pactl set-sink-volume e2e 40% || e2e_fail "pactl set-sink-volume"
e2e_click_button "$panel" "$box" 4
volume=$(e2e_wait_window "Volume: 40%" 10) || e2e_fail "no volume window showing 40%"
[[ $(xprop -id "$volume" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || e2e_fail "the volume window is not on top"
e2e_activate "$volume"
xdotool key Page_Up
_sink_volume_is() { [[ $(pactl get-sink-volume e2e) == *" $1% "* ]]; }
e2e_poll 5 _sink_volume_is 50 || e2e_fail "the slider did not set the sink to 50 %: $(pactl get-sink-volume e2e)"
xdotool key alt+m
_sink_muted() { [[ $(pactl get-sink-mute e2e) == *yes* ]]; }
e2e_poll 5 _sink_muted || e2e_fail "the mute switch did not mute the sink"
e2e_wait_window "Volume: muted" 5 >/dev/null || e2e_fail "the title does not say muted"
pactl set-sink-mute e2e 0
e2e_wait_window "Volume: 50%" 5 >/dev/null || e2e_fail "the window did not follow the sink"
# A second start brings the one window to the front instead of opening another.
e2e_click_button "$panel" "$box" 4
e2e_wait_active "$volume" 5 || e2e_fail "a second start did not bring the volume window up"
(($(xdotool search --onlyvisible --name '^Volume' | wc -l) == 1)) || e2e_fail "a second volume window opened"
echo "e2e media: OK"
