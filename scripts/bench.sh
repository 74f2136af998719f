#!/usr/bin/env bash
# Builds and runs every benchmark; prints each figure beside what it is
# compared against. Needs no display: the in-process figures run on Qt's
# offscreen platform; the memory over long use and the whole-process timings
# of the real binaries run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build="${PEMO_BUILD_DIR:-build}"
drive="$(mktemp -d)"
trap 'rm -rf "$drive"' EXIT
export PEMO_DRIVE_C="$drive"

echo "== line step (Google Benchmark)"
"$build/bench/line_step_bench" --benchmark_min_time=0.2
echo "== real time"
"$build/bench/realtime_bench"
echo "== runner"
"$build/bench/runner_startup_bench"
echo "== editor save"
"$build/bench/editor_save_bench"
# Memory over long use: 3,000 run/stop cycles on a real X display (Xvfb), as
# the editor runs for a user.
echo "== editor memory"
tests/support/run-under-xvfb.sh "$build/bench/editor_memory_bench" 3000

# Whole process: pemorun on a program that ends on line 1 (code 49).
"$build/bench/write_program" "$drive/pemo" 49
bin="$(realpath "$build/runner/pemorun")"
tests/support/run-under-xvfb.sh bash -c '
  runs=10; times=()
  for i in $(seq $runs); do
    s=$(date +%s%N); "'"$bin"'" >/dev/null 2>&1; e=$(date +%s%N)
    times+=($(( (e - s) / 100000 )))
  done
  sorted=($(printf "%s\n" "${times[@]}" | sort -n))
  median=${sorted[$((runs / 2))]}; worst=${sorted[$((runs - 1))]}
  printf "pemorun, program ending on line 1, whole process on Xvfb: median %d.%d ms, worst %d.%d ms over %d runs\n" \
    $((median / 10)) $((median % 10)) $((worst / 10)) $((worst % 10)) $runs
'
