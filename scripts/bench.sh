#!/usr/bin/env bash
# Builds and runs every benchmark; prints each figure beside what it is
# compared against. Needs no display: the programs run on Qt's offscreen
# platform, whole-process timings of the real binaries under Xvfb.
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
for b in "$build"/bench/editor_*bench; do
  [ -x "$b" ] && { echo "== $(basename "$b")"; "$b"; }
done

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
