#!/usr/bin/env bash
# Peak memory of reading large files, against the file's size. Each file is
# read by a batch run that saves the table to /dev/null (the native writer, so
# the figure covers reading, holding and writing the table):
#   - a native file of about SIZE_MB (default 1024): a generated blade whose
#     point rows are repeated until the file has that size;
#   - a VIRO file of about the same size (a generated blade of many points);
#   - a native header followed by SIZE_MB of empty lines (rejected: it ends
#     before its first number);
#   - a native file of 500,000 profiles with two point rows (about 11 MB).
# Prints file size, peak resident memory and their ratio. The files are made
# under TMPDIR (default /tmp) and deleted afterwards; the script stops when
# that folder has less than three times SIZE_MB free.
#
#   scripts/bench_memory.sh              # about 1 GB files
#   SIZE_MB=100 scripts/bench_memory.sh  # a quick look
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
root=$PWD
build="$root/${STREVO_BUILD_DIR:-build}"
size_mb=${SIZE_MB:-1024}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
free_mb=$(df -Pm "$work" | awk 'NR == 2 { print $4 }')
if ((free_mb < 3 * size_mb)); then
  echo "bench_memory: $free_mb MB free under $work, $((3 * size_mb)) MB needed" >&2
  exit 1
fi
g++ -std=c++20 -O2 -o "$work/measure" scripts/bench/measure.cpp

# Repeats the point rows (line 10 on) of a native file until it has $2 MB.
grow_native() {
  local file=$1 target=$(($2 * 1024 * 1024))
  tail -n +10 "$file" >"$work/rows"
  while (($(stat -c %s "$file") < target)); do cat "$work/rows" >>"$file"; done
  rm -f "$work/rows"
}

report() {  # name file console
  local name=$1 file=$2 line
  line=$("$work/measure" "$work/console.txt" "$build/strevo" "${@:3}") || true
  local bytes mib
  bytes=$(stat -c %s "$file")
  mib=${line#* }
  local outcome
  outcome=$(grep -m 1 'Reading' "$work/console.txt" | sed 's/.*\.\.\.//' | cut -c1-60)
  awk -v n="$name" -v b="$bytes" -v m="$mib" -v s="${line% *}" -v o="$outcome" \
    'BEGIN { printf "%-24s %10.1f %10.1f %8.2f %8.1f  %s\n", n, b / 1048576, m, m * 1048576 / b, s, o }'
  rm -f "$file"
}

printf '%-24s %10s %10s %8s %8s  %s\n' file "file MiB" "peak MiB" ratio "run s" read

"$build/blade_generator" --sections 200 --points 5000 --spacing uniform "$work/native.txt"
grow_native "$work/native.txt" "$size_mb"
report "native, $size_mb MB" "$work/native.txt" -o "$work/native.txt" -s /dev/null

points=$((size_mb * 1024 * 1024 / 200 / 40))
"$build/blade_generator" --viro --sections 200 --points "$points" --spacing uniform "$work/blade.viro"
report "VIRO, $size_mb MB" "$work/blade.viro" -osntk "$work/blade.viro" -s /dev/null

{
  printf 'Strevolan_file_version_2.5\r\n  0  0  0  1  1     0.000     0.000     0.000     0.000\r\n'
  head -c $((size_mb * 1024 * 1024)) /dev/zero | tr '\0' '\n'
} >"$work/newlines.txt"
report "$size_mb MB of empty lines" "$work/newlines.txt" -o "$work/newlines.txt" -s /dev/null

awk 'BEGIN {
  n = 500000
  printf "Strevolan_file_version_2.5\r\n0 0 0 1 %d 0 0 0 0\r\n", n
  for (r = 0; r < 7; r++) { line = "1"; for (i = 1; i < n; i++) line = line " 1"; print line "\r" }
  for (r = 0; r < 2; r++) { line = "0"; for (i = 1; i <= 2 * n; i++) line = line " 0"; print line "\r" }
}' >"$work/profiles.txt"
report "500,000 profiles" "$work/profiles.txt" -o "$work/profiles.txt" -s /dev/null
