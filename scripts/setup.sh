#!/usr/bin/env bash
# Installs, idempotently, every Debian package that building, testing and
# running pemo needs. Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  fonts-noto-cjk fonts-ipafont-gothic
  xvfb xauth xdotool x11-utils libxcb1-dev dbus-daemon wmctrl
  openbox xfwm4 metacity kwin-x11 kwin-style-breeze
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
