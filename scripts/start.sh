#!/usr/bin/env bash
# Sets up a fresh machine, builds pemo and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only the two programs: the tests and benchmarks are built by test.sh and bench.sh.
bash scripts/build.sh pemo2.0 pemorun
build="${PEMO_BUILD_DIR:-build}"
if [ ! -x "$build/editor/pemo2.0" ]; then
  echo "The editor pemo2.0 is not built yet." >&2
  exit 1
fi
exec "$build/editor/pemo2.0"
