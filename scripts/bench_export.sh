#!/usr/bin/env bash
# Whole-run benchmark of the batch export. Generates a large blade (not kept),
# converts it in one batch run to the TurboGrid, geomTurbo and APDL files with
# the UG point files, and compares wall time and peak memory against a floor:
# a minimal program that formats and writes as many point lines as the run
# writes. Repeats for several point counts to show how the run grows.
#
#   scripts/bench_export.sh                 # 200 sections, 250 500 1000 points per side
#   SECTIONS=50 POINTS="250 500" REPEAT=1 scripts/bench_export.sh
#
# Each figure is the best of REPEAT runs (default 3); ratios are taken within one run.
# Needs a strevo whose batch driver runs the export command with the draw pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
root=$PWD
strevo="$root/${STREVO_BUILD_DIR:-build}/strevo"
sections=${SECTIONS:-200}
repeat=${REPEAT:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -I. -o "$work/write_floor" scripts/bench/write_floor.cpp table/fixed_point_text.cpp
g++ -std=c++20 -O2 -o "$work/measure" scripts/bench/measure.cpp

# Best wall time and its peak memory over $repeat runs of a command whose
# output goes to the file given first: "seconds MiB".
best_of() {
  local best="" line
  for ((i = 0; i < repeat; i++)); do
    line=$("$work/measure" "$@") || true
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

lines_in() { cat "$@" | wc -l; }

printf '%-8s %10s %12s %10s %12s %10s %8s %12s\n' \
  points lines "run s" "run MiB" "floor s" "floor MiB" ratio "us/line"
for points in ${POINTS:-250 500 1000}; do
  blade="$work/blade_$points.txt"
  out="$work/out_$points"
  mkdir -p "$out"
  "$root/${STREVO_BUILD_DIR:-build}/blade_generator" --sections "$sections" --points "$points" \
    --spacing uniform "$blade"
  cd "$out"
  # Batch mode takes a word that begins with "/" for an option: name files relatively.
  run=$(best_of "$out/console.txt" "$strevo" -open "../blade_$points.txt" -sug \
    -s blade.curve -s blade.geomturbo -s blade.dat)
  cd "$root"
  if grep -q FAILED "$out/console.txt" || [[ $(grep -c 'Saving...OK' "$out/console.txt") -lt 3 ]]; then
    echo "conversion failed:" >&2
    cat "$out/console.txt" >&2
    exit 1
  fi
  # Point lines written: the three files, and the UG files once per export.
  ug=$(lines_in "$out"/blade_UG/*.dat)
  total=$(($(lines_in "$out/blade.curve" "$out/blade.geomturbo" "$out/blade.dat") + 3 * ug))
  floor=$(best_of /dev/null "$work/write_floor" "$total" "$work/floor.txt")
  read -r run_s run_mib <<<"$run"
  read -r floor_s floor_mib <<<"$floor"
  awk -v p="$points" -v n="$total" -v rs="$run_s" -v rm="$run_mib" -v fs="$floor_s" \
    -v fm="$floor_mib" 'BEGIN {
      printf "%-8s %10d %12.3f %10.1f %12.3f %10.1f %8.2f %12.3f\n",
             p, n, rs, rm, fs, fm, rs / fs, rs / n * 1e6 }'
  rm -rf "$out" "$blade"
done
