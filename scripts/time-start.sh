#!/usr/bin/env bash
# Times how long the game's window takes to appear, started through play.sh and started
# directly, in turns, after one warm-up of each (the first play.sh does any set-up still to do).
# Needs xwininfo (x11-utils); without a display it runs itself under Xvfb.
#   scripts/time-start.sh [runs, default 5]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$0" "$@"
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Milliseconds from starting the command to its window showing; the game is then closed.
window_after() {
  local start pid end
  start=$(now_ms)
  "$@" > /dev/null 2>&1 &
  pid=$!
  until xwininfo -root -tree 2>/dev/null | grep -q '"Karuveni Nadoro"'; do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before its window showed" >&2; exit 1; }
    sleep 0.005
  done
  end=$(now_ms)
  kill -TERM "$pid"
  wait "$pid" || true
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

direct() { cd "$top/run" && exec "$top/build/release/karuveni"; }
first=$(window_after "$top/scripts/play.sh")
window_after direct > /dev/null
play_times=() direct_times=()
for ((i = 0; i < runs; i++)); do
  play_times+=("$(window_after "$top/scripts/play.sh")")
  direct_times+=("$(window_after direct)")
done
p=$(printf '%s\n' "${play_times[@]}" | median)
d=$(printf '%s\n' "${direct_times[@]}" | median)
echo "first play.sh (with any set-up it had to do): $first ms"
echo "window after play.sh:    ${play_times[*]} ms (median $p)"
echo "window after the binary: ${direct_times[*]} ms (median $d)"
echo "play.sh adds $((p - d)) ms (median against median)"
