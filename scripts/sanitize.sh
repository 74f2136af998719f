#!/usr/bin/env bash
# Builds the programs and the tests with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-sanitize/ (or $PEMO_SANITIZE_DIR) and
# runs every test there; any report fails the test that made it. Slow: not
# part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${PEMO_SANITIZE_DIR:-build-sanitize}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# The test binaries already run while they build (to list their cases).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/sanitizer-leaks.supp:print_suppressions=0"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEMO_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
