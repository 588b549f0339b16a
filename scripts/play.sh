#!/usr/bin/env bash
# Sets up an optimised build with the sample data and starts the game. Only what playing
# needs is installed (scripts/packages-play.txt) and built (the game, the sample-data
# generator and the archiver); when nothing changed since the last set-up, the game starts at once.
# Its arguments go on to the game (e.g. --debug-switch).
#   scripts/play.sh [game options]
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
# Why run/kw_58.dat cannot be opened, or nothing: a readable regular file with the
# archive's signature ("DX", version 8) and its header block inside the file.
archive_fault() {
  local file=$1 size head low high
  [ -f "$file" ] || { echo "it is not a regular file"; return; }
  [ -r "$file" ] || { echo "it cannot be read"; return; }
  size=$(stat -c %s "$file")
  [ "$size" -ge 64 ] || { echo "it is too short to be an archive ($size bytes)"; return; }
  head=$(od -An -tx1 -N4 "$file" | tr -d ' \n')
  [ "$head" = 44580800 ] || { echo "it is not an archive the game reads (wrong signature)"; return; }
  read -r low high < <(od -An -tu4 -j16 -N8 "$file")
  [ "$high" -eq 0 ] && [ "$low" -lt "$size" ] || echo "it is cut short (its header block lies past its end)"
}

cd "$top/run"
if [ -e kw_58.dat ]; then
  fault=$(archive_fault kw_58.dat)
  if [ -n "$fault" ]; then
    echo "warning: $top/run/kw_58.dat cannot be opened: $fault." >&2
    echo "         The game reads it before $top/run/resource and will show why it cannot start." >&2
    echo "         To play the sample data again, remove it:  rm $top/run/kw_58.dat" >&2
    echo "         (or copy the sample archive over it:  cp $top/run/kw_58-archive/kw_58.dat $top/run/)" >&2
  fi
  echo "Playing from $top/run/kw_58.dat"
else
  echo "Playing from $top/run/resource"
fi
exec "$build/karuveni" "$@"
