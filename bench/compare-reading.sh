#!/usr/bin/env bash
# Measures the reading before and after the reading model in one run: builds
# the earlier commit (default 313cda3) with bench/baseline/bench_reading_before.cpp
# in a checkout under build/ (kept for the next run), builds this tree's
# bench_reading, and runs the two one after the other. With --own, the
# earlier commit keeps its own bench_reading.cpp (for a commit that has one
# of the same cases, such as 7f6db43, the last before the report document).
#
#     bench/compare-reading.sh [COMMIT [--own]]
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-313cda3}
own=${2:-}
old=build/before-$before$own

if [ ! -x "$old/build/bin/bench_reading" ]; then
  rm -rf "$old"
  mkdir -p "$old"
  git archive "$before" | tar -x -C "$old"
  if [ "$own" != --own ]; then
    cp bench/baseline/bench_reading_before.cpp "$old/bench/bench_reading.cpp"
  fi
  cmake -S "$old" -B "$old/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELOR_BUILD_TESTS=OFF -DVELOR_BUILD_BENCH=ON >/dev/null
  cmake --build "$old/build" -j"$(nproc)" --target bench_reading >/dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOR_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target bench_reading velor-reading >/dev/null

export QT_QPA_PLATFORM=offscreen
echo "before ($before):"
"$old/build/bin/bench_reading"
echo "after ($(git rev-parse --short HEAD)):"
build/bin/bench_reading
