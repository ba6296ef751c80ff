#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Without a display it
# starts a virtual one and runs the program there (stop it with Ctrl+C).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: starting the program on a virtual display (Xvfb :77)."
  Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  DISPLAY=:77 ./build/app/tippomatic "$@"
else
  exec ./build/app/tippomatic "$@"
fi
