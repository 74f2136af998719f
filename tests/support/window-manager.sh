#!/usr/bin/env bash
# Starts the window manager named (openbox, xfwm4, metacity, mutter, kwin,
# fluxbox or icewm) on $DISPLAY, in the foreground, with its settings at their
# defaults. With --replace it takes over from the window manager running.
set -euo pipefail
name="$1"
replace="${2:-}"
case "$name" in
  openbox) command=(openbox) ;;
  metacity) command=(metacity) ;;
  # These want a session bus of their own: xfwm4 reads its settings through
  # it and, without one, leaves the windows unmanaged.
  xfwm4) command=(dbus-run-session -- xfwm4 --sm-client-disable) ;;
  mutter) command=(dbus-run-session -- mutter --x11) ;;
  kwin) command=(dbus-run-session -- kwin_x11) ;;
  fluxbox) command=(fluxbox) ;;
  icewm) command=(icewm) ;;
  *) echo "unknown window manager: $name" >&2; exit 2 ;;
esac
if [ "$replace" = "--replace" ]; then
  [ "$name" != fluxbox ] || { echo "fluxbox cannot replace a window manager" >&2; exit 2; }
  command+=(--replace)
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" "${command[@]}"
