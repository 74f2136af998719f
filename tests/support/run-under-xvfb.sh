#!/usr/bin/env bash
# Runs a command on a private Xvfb display with a window manager, so windows
# get real frames; for tests that look at real pixels or drive the programs.
# The screen is 24 bits deep unless PEMO_XVFB_DEPTH names another depth (8,
# 15, 16, 24). The window manager is openbox unless PEMO_WM names another:
# openbox, xfwm4, metacity, mutter, kwin, fluxbox or icewm (see
# window-manager.sh).
set -euo pipefail
depth="${PEMO_XVFB_DEPTH:-24}"
wm_name="${PEMO_WM:-openbox}"
# Tests start another window manager through the same script.
export PEMO_WM_SCRIPT="$(cd "$(dirname "$0")" && pwd)/window-manager.sh"

# Xvfb picks a free display itself and writes its number to the file, so
# several of these can start at once.
numberfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "1280x1024x$depth" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  if [ -n "${wm:-}" ]; then kill -- "-$wm" 2>/dev/null || kill "$wm" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$numberfile"
}
trap cleanup EXIT
for _ in $(seq 1 200); do
  [ -s "$numberfile" ] && break
  sleep 0.05
done
display=":$(tr -d '[:space:]' <"$numberfile")"
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY="$display"
for _ in $(seq 1 100); do
  timeout 3 xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done

# The window manager runs in a process group of its own, so that what it
# starts ends with it. It is ready once it has said who it is on the root
# window, by a window that is there; a moment more lets it finish taking over
# the screen. On a loaded machine a window manager now and then fails to open
# the display it is given and ends at once, though the display is up, or
# holds the display for minutes while it starts: it is started again then,
# and a test never runs without one.
wm_ready() {
  local check
  check="$(timeout 3 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    grep -o '0x[0-9a-f]*' | head -n1)" || true
  [ -n "$check" ] && timeout 3 xprop -id "$check" >/dev/null 2>&1
}
ready=""
for _ in 1 2 3; do
  set -m
  "$PEMO_WM_SCRIPT" "$wm_name" >/dev/null 2>&1 &
  wm=$!
  set +m
  for _ in $(seq 1 100); do
    if wm_ready; then
      ready=yes
      break
    fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  [ -z "$ready" ] || break
  kill -- "-$wm" 2>/dev/null || kill "$wm" 2>/dev/null || true
  wait "$wm" 2>/dev/null || true
  wm=""
done
[ -n "$ready" ] || { echo "the window manager $wm_name did not start" >&2; exit 1; }
sleep 0.5

export QT_QPA_PLATFORM=xcb
export PEMO_WM="$wm_name"
"$@"
