#!/usr/bin/env bash
# Set-up and build, then the whole test suite: the normal build (a second time
# under a Russian locale, whose decimal separator is ","), the same suite built
# with the address and undefined-behaviour sanitizers, and a short run of every
# fuzz target (FUZZ_SECONDS each, default 20; 0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j 2
# Again under a locale that writes numbers with ",": files must not depend on it.
LC_ALL=ru_RU.UTF-8 ctest --test-dir build --output-on-failure -j 2

if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTREVO_SANITIZE=ON \
    -DSTREVO_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j 2

seconds=${FUZZ_SECONDS:-20}
if [ "$seconds" != 0 ]; then
  bash scripts/fuzz.sh "$seconds"
fi
