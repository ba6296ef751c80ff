#!/usr/bin/env bash
# The key senders typing into a real browser's text area. A browser reads our keys long
# after we sent them, with the keymap and clipboard of that moment, so this is where a
# character bound to a spare key or pasted too early or too late gets lost. The page puts
# the count and a hash of what arrived into its title.
#   The classic sender: 2,000 characters, ten of them missing from the US layout (bound
#   to spare keys), several times over.
#   The Vista sender: the same 2,000 characters, three of which it pastes (the browser
#   reads the clipboard when the keys arrive and again when its page takes the paste,
#   maybe seconds later), and short texts with pasted characters.
source "$(dirname "$0")/lib.sh"
e2e_require_binary "$TIPPOMATIC_CLI" tippomatic-cli
browser=$(command -v chromium || command -v chromium-browser || true)
[[ -n $browser ]] || e2e_fail "no chromium on PATH (scripts/install-deps.sh installs it)"
runs=${BROWSER_RUNS:-3}

e2e_start_display
page="$(cd "$(dirname "$0")" && pwd)/browser/textarea.html"
e2e_spawn chromium "$browser" --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --password-store=basic --user-data-dir="$WORK/chromium" \
  --window-size=800,600 --app="file://$page"
expect_title() { e2e_find_window "$1" >/dev/null; }
e2e_poll 30 expect_title 'got 0 811c9dc5' || e2e_fail "the browser page did not come up ($(tail -3 "$WORK/chromium.log"))"
window=$(e2e_find_window 'got 0 811c9dc5')

# The text, and the title the page shows once all of it arrived.
python3 - "$WORK/text.txt" "$WORK/title.txt" <<'PY'
import random, sys
random.seed(2)
extra = "€ü→ñ✓日本éßø"
s = [random.choice("abcdefghij klmnop") for _ in range(1990)]
for i, p in enumerate(sorted(random.sample(range(1990), 10))):
    s.insert(p + i, extra[i])
text = "".join(s)
h = 0x811c9dc5
for ch in text:
    h = ((h ^ ord(ch)) * 0x01000193) & 0xffffffff
open(sys.argv[1], "w", encoding="utf-8").write(text)
open(sys.argv[2], "w").write(f"got {len(text)} {h:x}")
PY
text=$(<"$WORK/text.txt")
title=$(<"$WORK/title.txt")

# clear_box, then type SENDER TEXT and expect EXPECTED_TITLE.
clear_box() {
  "$TIPPOMATIC_CLI" send --window "$window" -- '^a{DEL}' || e2e_fail "clearing the text area"
  e2e_poll "$E2E_TIMEOUT" expect_title 'got 0 811c9dc5' || e2e_fail "the text area did not clear"
}
type_and_expect() {
  local sender=$1 typed=$2 expected=$3 label=$4 extra=()
  [ "$sender" = classic ] && extra=(--classic)
  clear_box
  "$TIPPOMATIC_CLI" send "${extra[@]}" --window "$window" -- "$typed" || e2e_fail "$label: send failed"
  e2e_poll 30 expect_title "$expected" ||
    e2e_fail "$label: the browser got '$(xdotool getwindowname "$window")', expected '$expected'"
  e2e_log "$label: exact"
}
title_of() {
  python3 -c '
import sys
h = 0x811c9dc5
t = sys.argv[1]
for ch in t:
    h = ((h ^ ord(ch)) * 0x01000193) & 0xffffffff
print(f"got {len(t)} {h:x}")' "$1"
}

for run in $(seq 1 "$runs"); do
  type_and_expect classic "$text" "$title" "classic, 2000 characters, run $run"
done
for run in $(seq 1 "$runs"); do
  type_and_expect vista "$text" "$title" "vista, 2000 characters, run $run"
done
for short in 'é' 'xéy' '€é ñ' 'Grüße, José'; do
  type_and_expect vista "$short" "$(title_of "$short")" "vista: $short"
done
echo "e2e browser: OK"
