#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Without a display it shows
# a demonstration on a virtual display: the panel, a text window, a click on a button,
# what the window received, and a screenshot.
# --installed (first argument): the programs installed on the machine (the package)
# instead of those of build/.
set -euo pipefail
cd "$(dirname "$0")"
bin=$PWD/build/app
if [ "${1:-}" = --installed ]; then
  shift
  installed=$(command -v tippomatic) || { echo "tippomatic is not installed" >&2; exit 1; }
  bin=$(dirname "$installed")
fi
scripts/install-deps.sh
scripts/build.sh
if [ -n "${DISPLAY:-}" ]; then
  exec "$bin/tippomatic" "$@"
fi

echo "No display: a demonstration on a virtual display."
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
Xvfb :77 -screen 0 1024x600x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=:77 XDG_RUNTIME_DIR=$work
sleep 1
openbox >/dev/null 2>&1 & pids+=($!)
sleep 0.5
./build/tests/e2e/target/e2e_target --out "$work/typed.txt" --title "Text window" >/dev/null 2>&1 & pids+=($!)
# A fresh home each time, so the demonstration always shows the starter profile.
TIPPOMATIC_HOME="${TIPPOMATIC_HOME:-$work/home}" "$bin/tippomatic" "$@" & pids+=($!)
panel=""
for _ in $(seq 1 100); do
  panel=$(xdotool search --name '^Getting started$' 2>/dev/null | head -1 || true)
  [ -n "$panel" ] && break
  sleep 0.1
done
target=$(xdotool search --name '^Text window$' | head -1)
xdotool windowactivate --sync "$target"
read -r x y < <(xwininfo -id "$panel" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# The starter profile's buttons are 88 pixels apart; "Hello" and "Regards" come first after "Opt".
for column in 1 2; do
  xdotool mousemove $((x + column * 88 + 44)) $((y + 8)) click 1
  sleep 1
done
echo "The text window received:"
sed 's/^/    /' "$work/typed.txt"; echo
if [ ! -s "$work/typed.txt" ]; then
  echo "Nothing arrived: the demonstration failed." >&2
  exit 1
fi
shot=$PWD/build/panel-demo.png
"$bin/tippomatic-cli" screenshot "$shot" >/dev/null
echo "Screenshot of the screen with the panel: $shot"
