#!/usr/bin/env bash
# The scenario runner's examples of README.md and tools/scenario/README.md, run as written from
# the top folder with only the build folder changed to the one under test: each must trace the
# frames it asks for and write its shots.
#   tests/scripts/scenario-example-check.sh <build folder>
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath --relative-to="$top" "$1")
cd "$top"
out=$(mktemp)
trap 'rm -f "$out" trace.jsonl' EXIT
for readme in README.md tools/scenario/README.md; do
  # The block from the build line to the next blank line, unindented.
  example=$(sed -n '/^ *cmake --build build\/release --target kw_scenario$/,/^$/p' "$readme" | sed 's/^ *//')
  [ -n "$example" ] || { echo "no scenario example in $readme"; exit 1; }
  frames=$(grep -o -- '--frames [0-9]*' <<< "$example" | cut -d' ' -f2)
  rm -f /tmp/frame_60.png
  bash -euo pipefail -c "${example//build\/release/$build}" > "$out"
  [ -f trace.jsonl ] && cat trace.jsonl >> "$out"
  lines=$(grep -c '^{"frame":' "$out" || true)
  echo "$readme: $lines of $frames frames traced"
  [ "$lines" -eq "$frames" ] && [ -s /tmp/frame_60.png ] || exit 1
done
