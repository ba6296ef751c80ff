# shellcheck shell=bash
# Library for end-to-end test scripts; source it, do not run it.
#
# A test starts its own X display (Xvfb + openbox), opens windows to type into
# (e2e_target or an xterm), lets a program type, and compares what arrived byte
# for byte. Everything started here is ended when the script exits.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_display
#   win=$(e2e_start_target box)
#   ... type ...
#   e2e_wait_text "$WORK/box.txt" 'expected text' || e2e_fail "box text"
#
# Variables: WORK (scratch folder of this run, removed on success; kept when the
# script fails or E2E_KEEP=1), DISPLAY, E2E_TARGET and TIPPOMATIC_CLI (from ctest).
# Tunable: E2E_TIMEOUT (whole seconds per wait, default 10), E2E_SETTLE (default 0.2).
# Sourcing turns on `set -u -o pipefail`. The EXIT trap belongs to this library:
# call e2e_cleanup from your own if you set one.

set -uo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-10}   # seconds any single wait may take
E2E_SETTLE=${E2E_SETTLE:-0.2}    # seconds a matched text must stay unchanged

e2e_log() { printf 'e2e: %s\n' "$*" >&2; }

# e2e_fail MSG: report and end the test with status 1. Works inside $(...) too:
# the main shell is told to stop (its USR1 trap), not just the subshell.
e2e_fail() {
  printf 'e2e: FAIL: %s\n' "$*" >&2
  [[ $BASHPID != "$$" ]] && kill -USR1 "$$" 2>/dev/null
  exit 1
}

# e2e_require_binary PATH [WHAT]: PATH must be an executable file (e.g. "$E2E_TARGET").
e2e_require_binary() {
  local path=${1:-} what=${2:-binary}
  [[ -n $path ]] || e2e_fail "$what: path is empty (run through ctest, which sets it)"
  [[ -x $path && -f $path ]] || e2e_fail "$what: not an executable file: $path"
}

# e2e_require_tools CMD...: every command must be on PATH.
e2e_require_tools() {
  local cmd
  for cmd in "$@"; do
    command -v "$cmd" >/dev/null || e2e_fail "missing tool: $cmd"
  done
}

# e2e_poll SECONDS CMD...: run CMD every 50 ms until it succeeds; 1 after SECONDS
# (whole seconds).
e2e_poll() {
  local end_ns=$(($(date +%s%N) + $1 * 1000000000)); shift
  until "$@"; do
    (($(date +%s%N) >= end_ns)) && return 1
    sleep 0.05
  done
}

# Remembers a process of ours so cleanup ends it. A file, not a variable, because
# processes started inside $(...) must be remembered too.
_e2e_track() { echo "$1" >>"$WORK/.pids"; }

# e2e_spawn NAME CMD...: run CMD in the background, output to $WORK/NAME.log, ended
# by cleanup; its pid is in E2E_LAST_PID.
e2e_spawn() {
  local name=$1; shift
  "$@" </dev/null >"$WORK/$name.log" 2>&1 &
  E2E_LAST_PID=$!
  _e2e_track "$E2E_LAST_PID"
}

e2e_cleanup() {
  local status=$? pid pids=() i
  trap - EXIT
  if [[ -f ${WORK:-}/.pids ]]; then mapfile -t pids <"$WORK/.pids"; fi
  # Clients first, the X server last: newest first.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    e2e_poll 2 _e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null
  done
  if [[ -n ${WORK:-} && -d $WORK ]]; then
    if ((status == 0)) && [[ ${E2E_KEEP:-0} != 1 ]]; then
      rm -rf "$WORK"
    else
      e2e_log "files of this run kept in $WORK"
    fi
  fi
  exit "$status"
}

# Ended, or a zombie: children of $(...) subshells are reaped by init, maybe late.
_e2e_gone() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [[ ${stat:0:1} == Z ]]
}

# Picks the first free display from 90 up. Xvfb's lock file settles races with
# other runs: if it loses, it exits and the next number is tried.
_e2e_start_xvfb() {
  local n pid
  for ((n = 90; n < 190; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    : >"$WORK/xvfb.displayfd"
    # -displayfd: Xvfb writes the number there once it accepts clients.
    # -noreset: never reload the keymap when the last client leaves.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset -displayfd 3 \
      3>"$WORK/xvfb.displayfd" </dev/null >"$WORK/xvfb.log" 2>&1 &
    pid=$!
    _e2e_track "$pid"
    if e2e_poll "$E2E_TIMEOUT" _e2e_xvfb_up "$pid"; then
      if [[ -s $WORK/xvfb.displayfd ]]; then
        export DISPLAY=":$n"
        E2E_XVFB_PID=$pid
        return 0
      fi
    fi
    kill "$pid" 2>/dev/null
  done
  e2e_fail "no display could be started (see $WORK/xvfb.log)"
}

# Up (display number written) or dead: either ends the wait.
_e2e_xvfb_up() { [[ -s $WORK/xvfb.displayfd ]] || _e2e_gone "$1"; }

_e2e_wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

# e2e_start_display: scratch folder WORK, Xvfb on a free display, openbox, US layout.
# Call it directly (not inside $(...)): it exports DISPLAY and sets the EXIT trap.
e2e_start_display() {
  e2e_require_tools Xvfb openbox xdotool xprop setxkbmap xterm od
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX") || e2e_fail "mktemp"
  export WORK
  trap e2e_cleanup EXIT
  trap 'exit 1' USR1
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP

  _e2e_start_xvfb
  # If this script is killed outright (no trap runs), the X server must not live
  # on; its clients end with it. The guard is detached so it outlives us.
  # shellcheck disable=SC2016  # $1 and $2 belong to the inner shell
  setsid -f bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done
    [[ $(cat /proc/$2/comm 2>/dev/null) == Xvfb ]] && kill "$2"' \
    _ "$$" "$E2E_XVFB_PID" </dev/null >/dev/null 2>&1

  # Programs under test must use this X display, whatever the caller's shell says.
  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1
  unset WAYLAND_DISPLAY SESSION_MANAGER
  export XDG_RUNTIME_DIR=$WORK/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  # openbox with the system defaults only, so a user's rc.xml cannot change focus rules.
  mkdir -p "$WORK/xdg-config"
  e2e_spawn openbox env XDG_CONFIG_HOME="$WORK/xdg-config" openbox --sm-disable
  e2e_poll "$E2E_TIMEOUT" _e2e_wm_up || e2e_fail "openbox did not start (see $WORK/openbox.log)"

  e2e_layout us
  e2e_log "display $DISPLAY ready, files in $WORK"
}

# e2e_layout LAYOUT [VARIANT]: switch the keyboard layout of the display (setxkbmap).
e2e_layout() {
  setxkbmap "$1" ${2:+-variant "$2"} || e2e_fail "setxkbmap $*"
}

# e2e_active_window: id (decimal) of the active window, empty when none.
e2e_active_window() { xdotool getactivewindow 2>/dev/null; }

# e2e_find_window TITLE: id of the one visible window with exactly this title.
e2e_find_window() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
  echo "${ids%%$'\n'*}"
}

# e2e_wait_window TITLE [TIMEOUT]: wait until a visible window has exactly this
# title; echoes its id. 1 when none appears.
e2e_wait_window() {
  local end_ns=$(($(date +%s%N) + ${2:-$E2E_TIMEOUT} * 1000000000))
  until e2e_find_window "$1"; do
    (($(date +%s%N) >= end_ns)) && return 1
    sleep 0.05
  done
}

_e2e_is_active() { [[ $(e2e_active_window) == "$1" ]]; }

# e2e_wait_active ID [TIMEOUT]: wait until ID is the active window.
e2e_wait_active() {
  e2e_poll "${2:-$E2E_TIMEOUT}" _e2e_is_active "$1"
}

# e2e_activate ID: make ID the active window and wait until it is.
e2e_activate() {
  timeout "$E2E_TIMEOUT" xdotool windowactivate --sync "$1" >/dev/null 2>&1
  e2e_wait_active "$1" || e2e_fail "window $1 could not be activated"
}

_e2e_window_ready() {
  local id
  id=$(e2e_find_window "$1") && [[ -n $id ]] && _e2e_is_active "$id"
}

# Waits for the marker file and for the titled window to be active; echoes the id.
_e2e_wait_window() {
  local name=$1 marker=$2 log=$3 pid=$4
  if ! e2e_poll "$E2E_TIMEOUT" test -e "$marker"; then
    _e2e_gone "$pid" && e2e_log "$name exited early"
    cat "$log" >&2
    e2e_fail "$name: not ready within ${E2E_TIMEOUT}s"
  fi
  e2e_poll "$E2E_TIMEOUT" _e2e_window_ready "$name" ||
    e2e_fail "$name: window did not become active (active: $(e2e_active_window))"
  e2e_find_window "$name"
}

# e2e_start_target NAME [OPTION...]: e2e_target titled NAME, mirroring its text to
# $WORK/NAME.txt (created empty at start), with further options of the target (such as
# --clicks FILE). Waits until it is active with the focus; echoes its id.
e2e_start_target() {
  local name=$1
  shift
  e2e_require_binary "${E2E_TARGET:-}" E2E_TARGET
  e2e_spawn "$name" "$E2E_TARGET" --out "$WORK/$name.txt" --title "$name" "$@"
  _e2e_wait_window "$name" "$WORK/$name.txt.ready" "$WORK/$name.log" "$E2E_LAST_PID"
}

# e2e_start_xterm NAME: an xterm titled NAME whose terminal is raw (no echo, no
# line editing, no signals, no CR->LF) and whose bytes all go to $WORK/NAME.txt.
# So the file holds exactly what the keys sent: Return arrives as "\r".
# Waits until it is active; echoes its id.
e2e_start_xterm() {
  local name=$1 file=$WORK/$1.txt
  # The ready marker comes after stty, so nothing typed later sees a cooked terminal.
  # UTF-8 locale: xterm then sends non-ASCII characters as UTF-8.
  # shellcheck disable=SC2016  # $1 belongs to the inner shell
  e2e_spawn "$name" env LC_ALL=C.UTF-8 xterm -T "$name" -geometry 80x24 -e sh -c \
    'stty raw -echo && : >"$1" && : >"$1.ready" && exec cat >>"$1"' _ "$file"
  _e2e_wait_window "$name" "$file.ready" "$WORK/$name.log" "$E2E_LAST_PID"
}

_e2e_text_is() { [[ -f $1 ]] && cmp -s "$1" <(printf '%s' "$2"); }

_e2e_hex() { od -An -v -w8 -tx1z; }

# e2e_wait_text FILE EXPECTED [TIMEOUT]: wait until FILE holds exactly EXPECTED
# (no newline added) and still does E2E_SETTLE s later, so late extra keys count.
# On failure prints both as hex, with a diff, and returns 1.
e2e_wait_text() {
  local file=$1 expected=$2 timeout=${3:-$E2E_TIMEOUT}
  if e2e_poll "$timeout" _e2e_text_is "$file" "$expected"; then
    sleep "$E2E_SETTLE"
    _e2e_text_is "$file" "$expected" && return 0
    e2e_log "$file: matched, then changed"
  else
    e2e_log "$file: no match within ${timeout}s"
  fi
  e2e_log "< expected ($(printf '%s' "$expected" | wc -c) bytes), > actual ($(wc -c 2>/dev/null <"$file" || echo missing) bytes):"
  diff <(printf '%s' "$expected" | _e2e_hex) <(_e2e_hex 2>/dev/null <"$file") |
    sed 's/^/    /' >&2
  return 1
}
