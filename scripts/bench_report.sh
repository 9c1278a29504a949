#!/usr/bin/env bash
# Whole-run benchmark of the section report against one export of the same
# blade. Generates a blade (not kept; VIRO file, whose 6 decimals keep dense
# sides smooth), then alternates batch runs that write the TurboGrid curve file
# and the section report, and prints the best wall time of each and their ratio.
#
#   scripts/bench_report.sh                       # 200 sections of 2000 points per side
#   SECTIONS=50 POINTS=1000 REPEAT=3 scripts/bench_report.sh
#
# Ratios are taken within one run (the machine is shared and noisy).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="$root/${STREVO_BUILD_DIR:-build}"
sections=${SECTIONS:-200}
points=${POINTS:-2000}
repeat=${REPEAT:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/measure" scripts/bench/measure.cpp
"$build/blade_generator" --viro --sections "$sections" --points "$points" --spacing uniform \
  "$work/blade.viro"

cd "$work"
best_export="" best_report=""
faster() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(b == "" || a < b) }'; }
for ((i = 0; i < repeat; i++)); do
  for kind in curve csv; do
    line=$("$work/measure" "$work/console.txt" "$build/strevo" -open blade.viro -s "blade.$kind")
    grep -q 'Saving...OK' "$work/console.txt" || { cat "$work/console.txt" >&2; exit 1; }
    seconds=${line% *}
    if [[ $kind == curve ]]; then
      faster "$seconds" "$best_export" && best_export=$seconds
    else
      faster "$seconds" "$best_report" && best_report=$seconds
    fi
  done
done
awk -v s="$sections" -v p="$points" -v e="$best_export" -v r="$best_report" 'BEGIN {
  printf "%d sections x %d points: export %.3f s, report %.3f s, report/export %.2f\n",
         s, p, e, r, r / e }'
