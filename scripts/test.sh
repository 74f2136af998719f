#!/usr/bin/env bash
# Sets up a fresh machine, builds pemo and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build="${PEMO_BUILD_DIR:-build}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
