# Sets event memories in a home's configuration (sourced by the event tests and benches).
# events_write HOME KIND MEMORY...: KIND is keys, windows or other; each MEMORY is
# N=fields, switched on, and the kind's switch goes on too:
#   keys     N=profile,caption,modifiers,key
#   windows  N=profile,caption,title,joker,ignore case,top/back,open/close only,state
#   other    N=profile,caption,parameter,kind
events_write() {
  local home=$1 kind=$2 file=$1/Profiles/Profiles.dat
  shift 2
  TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" resave >/dev/null || e2e_fail "resave"
  python3 - "$file" "$kind" "$@" <<'PY' || e2e_fail "no $kind event block in $file"
import sys
path, kind, memories = sys.argv[1], sys.argv[2], sys.argv[3:]
lines = open(path, newline='').read().split('\r\n')
dde = lines.index('TP_DDE')
# Before the DDE block: DdeOn, the profiles' picture block, other events, start profile,
# window events, key events.
keys = dde - 1 - 10 * (5 + 250 * 3) - 51 - 1 - 91 - 121
blocks = {  # start, lines per memory, memories
    'keys': (keys, 6, 20),
    'windows': (keys + 121, 9, 10),
    'other': (keys + 121 + 91 + 1, 5, 10),
}
start, size, count = blocks[kind]
n = lambda v: ' %s ' % v
for m in memories:
    number, fields = m.split('=', 1)
    f = fields.split(',')
    if kind == 'keys':
        block = [f[0], n(1), f[1], n(f[2]), '', n(f[3])]
    elif kind == 'windows':
        block = [f[0], n(1), f[1], n(f[3]), f[2], n(f[4]), n(f[5]), n(f[6]), n(f[7])]
    else:
        block = [f[0], f[1], f[2], n(1), n(f[3])]
    at = start + (int(number) - 1) * size
    lines[at:at + size] = block
lines[start + size * count] = n(1)
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
  local dump switch
  switch=$(case $kind in keys) echo KeyEventsOn ;; windows) echo WindowEventsOn ;; other) echo OtherEventsOn ;; esac)
  dump=$(TIPPOMATIC_HOME=$home "$TIPPOMATIC_CLI" dump) || e2e_fail "dump"
  [[ $dump == *"\"$switch\": true"* ]] || e2e_fail "the $kind events did not land"
}
