#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 20).
# Seeds come from the samples and the test fixtures; a crash found is copied into
# tests/fixtures/fuzz_regressions/<target>/ so that the normal suite replays it.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true

for package in clang-14 libclang-rt-14-dev; do
  dpkg -s "$package" >/dev/null 2>&1 || missing="${missing:-} $package"
done
if [ -n "${missing:-}" ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTREVO_FUZZ=ON -DSTREVO_BUILD_TESTS=OFF -DSTREVO_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(cd "$build/fuzz" && ls fuzz_* | sort)
fi

status=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work="$build/corpus/$name"
  crashes="$build/crashes/$name"
  mkdir -p "$work" "$crashes"
  seeds="fuzz/seeds/$name"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$work"/ 2>/dev/null || true
  regressions="tests/fixtures/fuzz_regressions/$name"
  [ -d "$regressions" ] && cp -n "$regressions"/* "$work"/ 2>/dev/null || true
  log="$build/$name.log"
  # Each target runs in its own scratch folder: the command-line target writes files.
  if (cd "$crashes" && "$OLDPWD/$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -timeout=10 -max_len=65536 -print_final_stats=1 "$OLDPWD/$work" >"$OLDPWD/$log" 2>&1); then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "$target: $runs runs in ${seconds}s, no crash"
  else
    echo "$target: FOUND A FAULT (log: $log)"
    mkdir -p "$regressions"
    for found in "$crashes"/crash-* "$crashes"/leak-* "$crashes"/timeout-* "$crashes"/oom-*; do
      [ -f "$found" ] && cp "$found" "$regressions/" && echo "  kept $regressions/$(basename "$found")"
    done
    status=1
  fi
done
exit $status
