# shellcheck shell=bash
# Shared steps of the DDE link's tests and benchmark: a private session bus and the
# DDE switch in a test home. Source after lib.sh and panel_lib.sh.

# e2e_start_session_bus: a dbus-daemon of this run; exports DBUS_SESSION_BUS_ADDRESS.
e2e_start_session_bus() {
  e2e_require_tools dbus-daemon
  e2e_spawn dbus dbus-daemon --session --nofork --print-address=1
  e2e_poll "$E2E_TIMEOUT" test -s "$WORK/dbus.log" || e2e_fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/dbus.log")
  export DBUS_SESSION_BUS_ADDRESS
}

# e2e_dde_on HOME [SEND RECEIVE ITEM]: a home of e2e_make_home with the DDE switch on
# (and the three names, when given). The switch is the line before the three names.
e2e_dde_on() {
  local home=$1
  shift
  TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" resave >/dev/null || e2e_fail "resave"
  python3 - "$home/Profiles/Profiles.dat" "$@" <<'PY' || e2e_fail "DDE switch"
import sys
path, names = sys.argv[1], sys.argv[2:]
lines = open(path, newline='').read().split('\r\n')
at = next(i for i in range(len(lines) - 2)
          if lines[i:i + 3] == ['TP_DDE', 'Tippomatic|TP_DDE', 'DDE_Send'])
lines[at - 1] = ' 1 '
if names:
    lines[at:at + 3] = names
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
  [[ $(TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" dump) == *'"DdeOn": 1'* ]] || e2e_fail "the DDE switch is not on"
}

# e2e_wait_topic TOPIC: waits until the session bus offers TOPIC ("app|topic", lower case).
e2e_wait_topic() {
  e2e_poll "$E2E_TIMEOUT" _e2e_topic_offered "$1"
}
_e2e_topic_offered() { "$TIPPOMATIC_CLI" dde names 2>/dev/null | grep -qxF "$1"; }
