#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz, AddressSanitizer and
# UBSan, the library instrumented too) and runs each from generated seeds.
#   fuzz/run.sh [seconds per target, default 60]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$top/build/fuzz
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DKW_FUZZ=ON -DKW_SANITIZE=ON -DKW_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link > /dev/null
cmake --build "$build" --target fuzz_lz fuzz_huffman fuzz_archive fuzz_fontdata kw_archiver kw_fontbuilder \
  fuzz_mv1_reader mv1write > /dev/null
"$top/fuzz/make_seeds.sh" "$build" "$build/seeds"
mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1
for target in lz huffman archive fontdata mv1_reader; do
  mkdir -p "$build/corpus/$target"
  cp -n "$build/seeds/$target/"* "$build/corpus/$target/" 2>/dev/null || true
  echo "fuzz_$target: ${seconds}s"
  status=0
  "$build/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" > "$build/$target.log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units|ERROR|SUMMARY" "$build/$target.log" || true
  [ "$status" -eq 0 ] || { echo "fuzz_$target found a failure (see $build/$target.log and $build/artifacts)"; exit 1; }
done
