#!/usr/bin/env bash
# Configures and builds pemo into build/ (or $PEMO_BUILD_DIR): every target,
# or only the targets named (scripts/build.sh pemo2.0 pemorun).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PEMO_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" ${1:+--target "$@"}
