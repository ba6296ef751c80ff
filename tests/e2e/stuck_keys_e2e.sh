#!/usr/bin/env bash
# Ended by a signal in the middle of a long text or of a held key, the programs leave no
# key or button down and the keyboard map as they found it (spare keys unbound). The
# polite signals (TERM, INT, HUP) stop the typing and end the program the normal way;
# the crash signals (SEGV, ABRT) release over the connection opened for that purpose.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/panel_lib.sh"
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli
e2e_require_binary "$TIPPOMATIC_GUI" tippomatic
e2e_require_binary "$KEY_STATE_PROBE" key_state_probe
e2e_require_tools xkbcomp

e2e_start_display
# The keys go to a terminal that keeps up with them and records what arrived.
term=$(e2e_start_xterm term)

# 80,000 characters (the senders type 20,000 in well under a second, and a signal must
# come in the middle); one in ten is missing from the US layout, so spare keys are bound
# while the text is typed.
unit='abcdefghi中'
text=$(printf "$unit%.0s" $(seq 8000))
((${#text} == 80000)) || e2e_fail "the long text has ${#text} characters"
full_bytes=$(printf '%s' "$text" | wc -c)
xkbcomp -xkb "$DISPLAY" "$WORK/keymap.before" 2>/dev/null || e2e_fail "xkbcomp cannot read the keymap"

term_size() { stat -c %s "$WORK/term.txt"; }
grown_by() { (($(term_size) >= $1)); }
settled() {
  local size
  size=$(term_size)
  sleep 0.3
  (($(term_size) == size))
}

declare -A signal_number=([TERM]=15 [INT]=2 [HUP]=1 [SEGV]=11 [ABRT]=6)

# stop_and_check LABEL PID SIGNAL LOG CLEAN_LINE: sends SIGNAL, waits for the end, checks
# the exit status, the program's own last word for a polite signal, and that nothing of
# ours is left on the display.
stop_and_check() {
  local label=$1 pid=$2 sig=$3 log=$4 clean_line=$5 status
  kill -"$sig" "$pid" || e2e_fail "$label: the process was gone before the signal"
  { wait "$pid"; } 2>/dev/null
  status=$?
  ((status == 128 + ${signal_number[$sig]})) || e2e_fail "$label: exit status $status, expected $((128 + ${signal_number[$sig]}))"
  case $sig in
    TERM | INT | HUP) grep -q "$clean_line" "$log" || e2e_fail "$label: no clean end ($(tail -2 "$log"))" ;;
  esac
  "$KEY_STATE_PROBE" >"$WORK/state.txt" || e2e_fail "$label: key_state_probe failed"
  [[ $(cat "$WORK/state.txt") == $'keys\nbuttons 0' ]] || e2e_fail "$label: left down: $(tr '\n' ' ' <"$WORK/state.txt")"
  xkbcomp -xkb "$DISPLAY" "$WORK/keymap.after" 2>/dev/null || e2e_fail "$label: xkbcomp"
  cmp -s "$WORK/keymap.before" "$WORK/keymap.after" ||
    e2e_fail "$label: the keyboard map changed: $(diff "$WORK/keymap.before" "$WORK/keymap.after" | head -5)"
  e2e_log "$label: clean (exit $status)"
}

# The command-line sender, both kinds, every signal, a third of a second into the text
# (the whole text takes over a second).
for sig in TERM INT HUP SEGV ABRT; do
  for kind in classic vista; do
    extra=()
    [ $kind = classic ] && extra=(--classic)
    e2e_activate "$term"
    e2e_spawn "send-$kind-$sig" "$TIPPOMATIC_CLI" send "${extra[@]}" -- "$text"
    pid=$E2E_LAST_PID
    sleep 0.3
    stop_and_check "send $kind $sig" "$pid" "$sig" "$WORK/send-$kind-$sig.log" "stopped by signal"
    case $sig in
      TERM | INT | HUP)
        typed=$(sed -n 's/.*after \([0-9]*\) characters.*/\1/p' "$WORK/send-$kind-$sig.log")
        ((typed > 0 && typed < 80000)) || e2e_fail "send $kind $sig: stopped after '$typed' characters" ;;
    esac
  done
done
e2e_poll 60 settled || e2e_fail "the terminal does not settle"

# The panel: a button typing the long text, and a button holding Shift in a long wait.
home=$WORK/home
e2e_make_home "$home" Long "$text" "" Held '{/CODE.KEYDWN 16}x{/BTCH.DELAY 60}{/CODE.KEYUP 16}' ""
for sig in TERM INT HUP SEGV; do
  for column in 0 1; do
    log=panel-$column-$sig
    TIPPOMATIC_HOME=$home e2e_spawn "$log" "$TIPPOMATIC_GUI"
    pid=$E2E_LAST_PID
    panel=$(e2e_wait_panel) || e2e_fail "the panel did not appear"
    start=$(term_size)
    e2e_click_button "$panel" "$term" "$column"
    if ((column == 0)); then
      e2e_poll "$E2E_TIMEOUT" grown_by $((start + 100)) || e2e_fail "panel $sig: typing did not start"
    else
      e2e_poll "$E2E_TIMEOUT" grown_by $((start + 1)) || e2e_fail "panel $sig: the held-key macro did not start"
      [[ $(tail -c 1 "$WORK/term.txt") == X ]] || e2e_fail "panel $sig: Shift was not held"
      "$KEY_STATE_PROBE" | grep -q '^keys .' || e2e_fail "panel $sig: no key held during the wait"
    fi
    stop_and_check "panel button $column $sig" "$pid" "$sig" "$WORK/$log.log" "ended by signal"
    e2e_poll 60 settled || e2e_fail "the terminal does not settle"
    (($(term_size) - start < full_bytes)) || e2e_fail "panel $sig: the whole text was typed"
  done
done
