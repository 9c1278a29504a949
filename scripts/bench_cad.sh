#!/usr/bin/env bash
# Whole-run benchmark of the CAD outputs: the STEP and IGES exports of a blade
# against its TurboGrid curve export, in one batch run each, with the file sizes.
# Blades: the bundled sample (5 sections x 40 points per side) and a generated
# one (default 50 sections x 200 points per side, not kept).
#
#   scripts/bench_cad.sh
#   SECTIONS=20 POINTS=100 REPEAT=1 scripts/bench_cad.sh
#
# Each time is the best of REPEAT runs (default 3); ratios are taken within one run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
root=$PWD
build="$root/${STREVO_BUILD_DIR:-build}"
repeat=${REPEAT:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/measure" scripts/bench/measure.cpp
"$build/blade_generator" --sections "${SECTIONS:-50}" --points "${POINTS:-200}" \
  --spacing uniform "$work/large.txt"
cp samples/blade.txt "$work/sample.txt"

# Best wall time and its peak memory over $repeat runs: "seconds MiB".
best_of() {
  local best="" line
  for ((i = 0; i < repeat; i++)); do
    line=$("$work/measure" "$work/console.txt" "$@") || true
    if grep -q FAILED "$work/console.txt"; then
      cat "$work/console.txt" >&2
      exit 1
    fi
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

printf '%-8s %-6s %10s %10s %12s %14s\n' blade output "run s" "run MiB" "x curve" "file bytes"
cd "$work"
for blade in sample large; do
  curve=""
  for ext in curve step igs; do
    read -r seconds mib <<<"$(best_of "$build/strevo" -o "$blade.txt" -s "$blade.$ext")"
    [[ -z $curve ]] && curve=$seconds
    awk -v b="$blade" -v e="$ext" -v s="$seconds" -v m="$mib" -v c="$curve" \
      -v n="$(stat -c %s "$blade.$ext")" \
      'BEGIN { printf "%-8s %-6s %10.3f %10.1f %12.1f %14d\n", b, e, s, m, s / c, n }'
  done
done
