#!/usr/bin/env bash
# Remakes the README's screenshots in docs/ with the scenario runner, from the title through the
# play-through's recorded keys.   scripts/screenshots.sh [build folder, default build/release]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}
cmake --build "$build" --target kw_scenario  # play.sh builds only the game and its data tools
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# frame:name pairs; the frames follow tests/tools/scenario/fixtures/playthrough.keys.
pictures=(70:title 160:stage 445:novel 3152:boss 6300:menu)
frames=$(printf '%s\n' "${pictures[@]}" | cut -d: -f1 | paste -sd,)
last=$(printf '%s\n' "${pictures[@]}" | cut -d: -f1 | sort -n | tail -1)
"$build/tools/scenario/kw_scenario" --data "$top/run/resource" --frames $((last + 1)) --draw-every 0 \
  --keys "$top/tests/tools/scenario/fixtures/playthrough.keys" --shot "$frames" --shot-dir "$shots" --out /dev/null
# The debug menu, reached from the title's seventh item with the debug switch on.
mkdir -p "$shots/debug-menu"
"$build/tools/scenario/kw_scenario" --data "$top/run/resource" --debug-switch --frames 171 --draw-every 0 \
  --keys "$top/tools/scenario/examples/debug-menu.keys" --shot 170 --shot-dir "$shots/debug-menu" --out /dev/null
mkdir -p "$top/docs"
for p in "${pictures[@]}"; do cp "$shots/frame_${p%%:*}.png" "$top/docs/${p#*:}.png"; done
cp "$shots/debug-menu/frame_170.png" "$top/docs/debug-menu.png"
echo "Screenshots written to $top/docs"
