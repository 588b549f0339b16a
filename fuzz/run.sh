#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz, AddressSanitizer and
# UBSan, the library instrumented too: the "fuzz" preset) and runs every one
# from generated seeds for the same time. Seeds come partly from the sample tree
# in run/resource (made by scripts/setup.sh); without one, the fuzz build makes it.
#   fuzz/run.sh [seconds per target, default 60]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$top/build/fuzz
(cd "$top" && cmake --preset fuzz > /dev/null)
targets=$(cd "$top/fuzz" && ls *.cpp | sed 's/\.cpp$//')
cmake --build "$build" --target $(printf 'fuzz_%s ' $targets) kw_archiver kw_fontbuilder mv1write > /dev/null
sample=$top/run/resource
if [ ! -d "$sample/Script" ]; then
  sample=$build/run/resource
  if [ ! -d "$sample/Script" ]; then
    cmake --build "$build" --target make_sample_data > /dev/null
    "$build/tools/sampledata/make_sample_data" "$sample" > /dev/null
  fi
fi
"$top/fuzz/make_seeds.sh" "$build" "$build/seeds" "$sample"
mkdir -p "$build/artifacts"
# A small quarantine: the default 256 MB makes every input touch fresh pages, which
# costs most targets more than the input itself; use after free is still caught.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16
for target in $targets; do
  mkdir -p "$build/corpus/$target"
  cp -n "$build/seeds/$target/"* "$build/corpus/$target/" 2>/dev/null || true
  echo "fuzz_$target: ${seconds}s"
  status=0
  "$build/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" > "$build/$target.log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units|ERROR|SUMMARY" "$build/$target.log" || true
  [ "$status" -eq 0 ] || { echo "fuzz_$target found a failure (see $build/$target.log and $build/artifacts)"; exit 1; }
done
