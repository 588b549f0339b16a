#!/usr/bin/env bash
# Remakes the gallery in docs/ with the scenario runner: the sample game from the title through the
# gallery's recorded keys (the configuration, then the play-through's keys with a look at every menu page).
#   scripts/screenshots.sh [build folder, default build/release]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}
cmake --build "$build" --target kw_scenario  # play.sh builds only the game and its data tools
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# frame:name pairs; the frames follow tests/tools/scenario/fixtures/gallery.keys.
pictures=(170:config 270:title 420:camp 465:difficulty 705:novel 1140:shop 3300:boss 3660:boss_bend 4420:autosave
          4630:level_up 5680:hud 6500:save
          6560:menu_status 6577:menu_weapons 6585:menu_items 6592:menu_system 7010:staff_roll)
frames=$(printf '%s\n' "${pictures[@]}" | cut -d: -f1 | paste -sd,)
last=$(printf '%s\n' "${pictures[@]}" | cut -d: -f1 | sort -n | tail -1)
"$build/tools/scenario/kw_scenario" --data "$top/run/resource" --frames $((last + 1)) --draw-every 0 \
  --keys "$top/tests/tools/scenario/fixtures/gallery.keys" --shot "$frames" --shot-dir "$shots" --out "$shots/trace.jsonl"
# The debug menu, reached from the title's seventh item with the debug switch on.
mkdir -p "$shots/debug-menu"
"$build/tools/scenario/kw_scenario" --data "$top/run/resource" --debug-switch --frames 171 --draw-every 0 \
  --keys "$top/tools/scenario/examples/debug-menu.keys" --shot 170 --shot-dir "$shots/debug-menu" --out /dev/null
# The editors, each from the title through its example keys: the event editor with its form filled
# and the new area's sphere, the NPC editor with its kind list open, the novel editor showing the
# scene it has just written (their exports go to a scratch work folder).
editors=(event-editor:345:320 npc-editor:345:303 novel-editor:330:322)
for e in "${editors[@]}"; do
  IFS=: read -r name frames shot <<<"$e"
  mkdir -p "$shots/$name/work"
  "$build/tools/scenario/kw_scenario" --data "$top/run/resource" --debug-switch --frames "$frames" --draw-every 1 \
    --keys "$top/tools/scenario/examples/$name.keys" --shot "$shot" --shot-dir "$shots/$name" \
    --work "$shots/$name/work" --out /dev/null
done
mkdir -p "$top/docs"
for p in "${pictures[@]}"; do cp "$shots/frame_${p%%:*}.png" "$top/docs/${p#*:}.png"; done
cp "$shots/debug-menu/frame_170.png" "$top/docs/debug-menu.png"
for e in "${editors[@]}"; do cp "$shots/${e%%:*}/frame_${e##*:}.png" "$top/docs/${e%%:*}.png"; done
echo "Screenshots written to $top/docs"
