#!/usr/bin/env bash
# Whole-run benchmark of the batch export. Generates blades (not kept) and, for
# each, converts it in one batch run to the TurboGrid, geomTurbo and APDL files
# with the UG point files, and compares the wall time with two floors that read
# every number of the blade file and write as many point lines as the run
# writes, and do nothing else: one reading with strtold and formatting with
# printf, one with the program's own exact conversions (the limit). It also
# times reading the blade alone and a native save alone, and reports the peak
# memory per table cell and how the run grows from the smallest blade to the
# largest (linear growth: the ratio of their sizes).
#
#   scripts/bench_export.sh                  # 200 sections, 100 and 1000 points per side
#   SECTIONS=50 POINTS="100 1000" REPEAT=1 scripts/bench_export.sh
#
# Each figure is the best of REPEAT runs (default 3); ratios are taken within one run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
root=$PWD
build="$root/${STREVO_BUILD_DIR:-build}"
strevo="$build/strevo"
sections=${SECTIONS:-200}
repeat=${REPEAT:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -I. -o "$work/write_floor" scripts/bench/write_floor.cpp table/cell_number.cpp \
  table/fixed_point_text.cpp table/exact_decimal_parse.cpp table/exact_fixed_format.cpp \
  table/float_environment.cpp
g++ -std=c++20 -O2 -o "$work/measure" scripts/bench/measure.cpp

# Over $repeat runs of a command whose output goes to the file given first:
# the best wall time, the peak memory of that run and the best processor time,
# "seconds MiB cpu-seconds". On a shared machine the processor time is the
# steadier figure.
best_of() {
  local best="" best_cpu="" line
  for ((i = 0; i < repeat; i++)); do
    line=$("$work/measure" "$@") || true
    read -r wall mib cpu <<<"$line"
    if [[ -z $best ]] || awk -v a="$wall" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best="$wall $mib"
    fi
    if [[ -z $best_cpu ]] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
      best_cpu=$cpu
    fi
  done
  echo "$best $best_cpu"
}

lines_in() { cat "$@" | wc -l; }

require_ok() {
  if grep -q FAILED "$1" || [[ $(grep -c 'OK$' "$1") -lt $2 ]]; then
    echo "conversion failed:" >&2
    cat "$1" >&2
    exit 1
  fi
}

# Ratios to the floors by wall time, and by processor time ("cpu").
printf '%-7s %9s %7s %6s %7s %9s %7s %9s %7s %9s %9s %7s %7s %9s\n' points lines "run s" "MiB" \
  "B/cell" "printf s" "fast s" "x printf" "x fast" "cpu x prt" "cpu x fst" "read s" "save s" \
  "Mpoint/s"
first_size="" first_time="" growth=""
for points in ${POINTS:-100 1000}; do
  blade="$work/blade_$points.txt"
  out="$work/out_$points"
  mkdir -p "$out"
  "$build/blade_generator" --sections "$sections" --points "$points" --spacing uniform "$blade"
  cd "$out"
  # Batch mode takes a word that begins with "/" for an option: name files relatively.
  run=$(best_of "$out/console.txt" "$strevo" -open "../blade_$points.txt" -sug \
    -s blade.curve -s blade.geomturbo -s blade.dat)
  require_ok "$out/console.txt" 4
  read_only=$(best_of "$out/read.txt" "$strevo" -open "../blade_$points.txt")
  require_ok "$out/read.txt" 1
  with_save=$(best_of "$out/save.txt" "$strevo" -open "../blade_$points.txt" -s copy.txt)
  require_ok "$out/save.txt" 2
  cd "$root"
  # Point lines written: the three files, and the UG files once per export.
  ug=$(lines_in "$out"/blade_UG/*.dat)
  total=$(($(lines_in "$out/blade.curve" "$out/blade.geomturbo" "$out/blade.dat") + 3 * ug))
  printf_floor=$(best_of /dev/null "$work/write_floor" printf "$blade" "$total" "$work/floor.txt")
  fast_floor=$(best_of /dev/null "$work/write_floor" fast "$blade" "$total" "$work/floor.txt")
  read -r run_s run_mib run_cpu <<<"$run"
  read -r printf_s _ printf_cpu <<<"$printf_floor"
  read -r fast_s _ fast_cpu <<<"$fast_floor"
  read -r read_s _ <<<"$read_only"
  read -r save_run_s _ <<<"$with_save"
  awk -v p="$points" -v n="$total" -v rs="$run_s" -v rm="$run_mib" -v ps="$printf_s" \
    -v fs="$fast_s" -v rc="$run_cpu" -v pc="$printf_cpu" -v fc="$fast_cpu" -v rd="$read_s" \
    -v sv="$save_run_s" -v sections="$sections" 'BEGIN {
      cells = sections * 4 * p; input_points = sections * 2 * p
      printf "%-7s %9d %7.3f %6.1f %7.1f %9.3f %7.3f %9.2f %7.2f %9.2f %9.2f %7.3f %7.3f %9.2f\n",
             p, n, rs, rm, rm * 1048576 / cells, ps, fs, rs / ps, rs / fs, rc / pc, rc / fc, rd,
             sv - rd, input_points / rs / 1e6 }'
  if [[ -z $first_size ]]; then
    first_size=$points first_time=$run_s
  else
    growth+=$(awk -v a="$first_size" -v b="$points" -v ta="$first_time" -v tb="$run_s" 'BEGIN {
      printf "growth from %s to %s points per side: %.1fx the time for %.1fx the points\n",
             a, b, tb / ta, b / a }')
  fi
  rm -rf "$out" "$blade"
done
[[ -z $growth ]] || echo "$growth"
