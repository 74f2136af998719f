#!/usr/bin/env bash
# Runs a command on a private Xvfb display with openbox, so windows get real
# frames; for tests that look at real pixels or drive the programs. The screen
# is 24 bits deep unless PEMO_XVFB_DEPTH names another depth (8, 15, 16, 24).
set -euo pipefail
depth="${PEMO_XVFB_DEPTH:-24}"

# Xvfb picks a free display itself and writes its number to the file, so
# several of these can start at once.
numberfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "1280x1024x$depth" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${wm:-}" "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$numberfile"; }
trap cleanup EXIT
for _ in $(seq 1 200); do
  [ -s "$numberfile" ] && break
  sleep 0.05
done
display=":$(tr -d '[:space:]' <"$numberfile")"
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY="$display"
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.3

export QT_QPA_PLATFORM=xcb
"$@"
