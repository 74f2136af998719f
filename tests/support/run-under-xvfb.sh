#!/usr/bin/env bash
# Runs a command on a private Xvfb display (24-bit) with openbox, so windows
# get real frames; for tests that look at real pixels or drive the programs.
set -euo pipefail

for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=":${n}"; break; fi
done
: "${display:?no free X display}"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${wm:-}" "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; }
trap cleanup EXIT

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
