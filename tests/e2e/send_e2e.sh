#!/usr/bin/env bash
# Both key senders typing into real windows: a Qt text box and an xterm, on US, German
# and French layouts, with characters the layouts lack.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli

e2e_start_display
box=$(e2e_start_target box)
term=$(e2e_start_xterm term)

expect_box=""
expect_term=""

# send SENDER WINDOW TEXT: types TEXT into WINDOW (brought to the front first).
send() {
  local sender=$1 window=$2 text=$3 extra=()
  [ "$sender" = classic ] && extra=(--classic)
  "$TIPPOMATIC_CLI" send "${extra[@]}" --window "$window" -- "$text" || e2e_fail "send ($sender) failed: $text"
}

check() {
  e2e_wait_text "$WORK/box.txt" "$expect_box" || e2e_fail "$1: target text differs"
  e2e_wait_text "$WORK/term.txt" "$expect_term" || e2e_fail "$1: xterm text differs"
}

for sender in vista classic; do
  # Plain and shifted characters, Enter, Tab, counted keys, held modifiers, groups.
  send $sender "$box" 'Hello, World! 1{+}1=2 ~x{TAB 2}y+(ab)c{{}{}}{65}{97 3}'
  expect_box+=$'Hello, World! 1+1=2 \nx\t\tyABc{}Aaaa'
  send $sender "$term" 'Hello, World! {~}{ENTER 2}+a^'
  expect_term+=$'Hello, World! ~\r\rA'
  check "$sender ascii"

  # Characters beyond ASCII: é is pasted by the Vista sender (a terminal does not paste
  # on Ctrl+V, so it goes to the text box only), typed by the classic one.
  send $sender "$box" 'é ä € 中 😀 ñ'
  expect_box+='é ä € 中 😀 ñ'
  if [ $sender = classic ]; then
    send $sender "$term" 'é ä € 中 😀'
    expect_term+='é ä € 中 😀'
  else
    send $sender "$term" 'ä € 中 😀'
    expect_term+='ä € 中 😀'
  fi
  check "$sender unicode"
done

# Other layouts: the same text arrives whatever keys produce it.
for layout in de fr; do
  e2e_layout "$layout"
  for sender in vista classic; do
    send $sender "$box" "azqwyZ@|\\[]\"{~} é€ß"
    expect_box+="azqwyZ@|\\[]\"~ é€ß"
    send $sender "$term" "azqwyZ@|ß€"
    expect_term+="azqwyZ@|ß€"
    check "$sender $layout"
  done
done
e2e_layout us

# Bringing each window to the front in turn, then typing.
for i in 1 2 3; do
  send vista "$term" "t$i"
  expect_term+="t$i"
  send classic "$box" "b$i"
  expect_box+="b$i"
done
check "switching windows"

# A window that is not there: nothing is typed, not even into a terminal in front that
# shows this command (and so the asked text) in its title.
xdotool set_window --name "tippomatic-cli send --title NOSUCH TEXT" "$term"
e2e_activate "$term"
if "$TIPPOMATIC_CLI" send --title NOSUCH TEXT 2>"$WORK/err.txt"; then
  e2e_fail "a text for a missing window was reported as sent"
fi
grep -q 'no window whose title contains "NOSUCH"' "$WORK/err.txt" || e2e_fail "no clear error line: $(cat "$WORK/err.txt")"
check "missing window"

# A malformed text stops at the fault; what came before stays typed.
if "$TIPPOMATIC_CLI" send --window "$box" 'ok{NOSUCHKEY}not' 2>"$WORK/err.txt"; then
  e2e_fail "a malformed text was reported as sent"
fi
grep -q 'unknown key name' "$WORK/err.txt" || e2e_fail "no clear error line: $(cat "$WORK/err.txt")"
expect_box+="ok"
check "malformed text"

# Nothing of ours is left pressed.
xdotool key --clearmodifiers a >/dev/null 2>&1 || true
[ "$(xdotool getactivewindow)" = "$box" ] && expect_box+="a"
check "no stuck keys"

echo "e2e send: OK"
