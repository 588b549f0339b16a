#!/usr/bin/env bash
# Sets up an optimised build with the sample data and starts the game. Only what playing
# needs is installed (scripts/packages-play.txt) and built (the game, the sample-data
# generator and the archiver); when nothing changed since the last set-up, the game starts at once.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build/release
ready=$build/.play-ready

# Anything newer than the last finished set-up: sources, build files, scripts, installed packages.
up_to_date() {
  [ -f "$ready" ] && [ -x "$build/karuveni" ] && [ -f "$top/run/.sample-data-stamp" ] && [ -d "$top/run/resource" ] &&
    [ -z "$(find "$top/Source" "$top/tools" "$top/scripts" "$top/CMakeLists.txt" "$top/CMakePresets.json" \
      /var/lib/dpkg/status -newer "$ready" -print -quit 2>/dev/null)" ]
}

if ! up_to_date; then
  mkdir -p "$build"
  touch "$ready.new"  # taken before, so a change made during the set-up counts next time
  "$top/scripts/setup.sh" release "$top/scripts/packages-play.txt" karuveni make_sample_data kw_archiver
  mv "$ready.new" "$ready"
fi
cd "$top/run"
if [ -e kw_58.dat ]; then
  echo "Playing from $top/run/kw_58.dat"
else
  echo "Playing from $top/run/resource"
fi
exec "$build/karuveni"
