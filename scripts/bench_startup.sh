#!/usr/bin/env bash
# Start-up cost of batch mode: `strevo -h` against a trivial C++ program, in one
# run, interleaved so that both see the same machine load. Goal: within 1.5 times.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
runs=${1:-300}
time_runs() {  # prints total nanoseconds of $runs runs of the command
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $((end - start))
}
strevo_ns=0
floor_ns=0
for round in 1 2 3; do
  strevo_ns=$((strevo_ns + $(time_runs build/strevo -h)))
  floor_ns=$((floor_ns + $(time_runs build/bench/trivial_program)))
done
echo "strevo -h:       $((strevo_ns / (3 * runs) / 1000)) us per run"
echo "trivial program: $((floor_ns / (3 * runs) / 1000)) us per run"
awk -v a="$strevo_ns" -v b="$floor_ns" 'BEGIN { printf "ratio: %.2f\n", a / b }'
if ldd build/strevo | grep -qi qt; then echo "strevo links Qt" && exit 1; fi
echo "strevo loads no Qt library"
if ldd build/strevo | grep -q libTK; then echo "strevo links OpenCascade" && exit 1; fi
echo "strevo loads no OpenCascade library"
