#!/usr/bin/env bash
# Generates the sample data tree into <run folder>/resource and packs it into
# <run folder>/kw_58-archive/kw_58.dat (copy it beside the game to run from the archive).
# Nothing is made again while the generator, the archiver and their inputs are
# unchanged (a stamp of their hashes in <run folder>/.sample-data-stamp).
# It also makes the empty edit_history/ folders the developer editors export into.
#   scripts/make-sample-data.sh <build folder> <run folder>
set -euo pipefail
build=$1
run=$2
top=$(cd "$(dirname "$0")/.." && pwd)
generator=$build/tools/sampledata/make_sample_data
archiver=$build/tools/archiver/kw_archiver
packed=$run/kw_58-archive/kw_58.dat
stamp_file=$run/.sample-data-stamp

# The inputs: both tools, the font package the fonts are drawn from, and the
# non-ASCII characters of the sources (the sample fonts hold every one of them).
stamp() {
  {
    sha256sum "$generator" "$archiver" 2>/dev/null | cut -d' ' -f1 || true
    dpkg-query -W -f='${Version}\n' fonts-ipafont-gothic 2>/dev/null || true
    find "$top/Source" "$top/tools" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.lua' -o -name '*.json' \) \
      -print0 | LC_ALL=C sort -z | xargs -0 cat | LC_ALL=C tr -d '\000-\177' | sha256sum
  } | sha256sum | cut -d' ' -f1
}

hash_of() { sha256sum "$1" 2>/dev/null | cut -d' ' -f1; }

mkdir -p "$run/resource"
# The editors export into these folders and do not make them.
mkdir -p "$run/edit_history/event_list" "$run/edit_history/npc_list" "$run/edit_history/novel"
now=$(stamp)
if [ -f "$stamp_file" ] && [ "$(cat "$stamp_file")" = "$now" ] && [ -f "$packed" ]; then
  echo "Sample data is up to date ($run/resource)"
else
  old_packed=$(hash_of "$packed" || true)
  rm -f "$stamp_file"
  if [ -x "$generator" ]; then
    "$generator" "$run/resource"
  fi
  if [ -x "$archiver" ]; then
    mkdir -p "$run/kw_58-archive"
    "$archiver" "$run/resource" "$packed"
  fi
  # A copy of the previous sample archive beside the game is the sample's own: refresh it.
  if [ -f "$run/kw_58.dat" ] && [ -n "$old_packed" ] && [ "$(hash_of "$run/kw_58.dat")" = "$old_packed" ]; then
    cp "$packed" "$run/kw_58.dat"
    echo "Refreshed $run/kw_58.dat with the new sample archive"
  fi
  if [ -x "$generator" ] && [ -x "$archiver" ]; then echo "$now" > "$stamp_file"; fi
fi

# The game reads kw_58.dat before resource/: say so when one is there and is not the sample's.
if [ -e "$run/kw_58.dat" ] && [ "$(hash_of "$run/kw_58.dat" || true)" != "$(hash_of "$packed" || true)" ]; then
  echo "warning: $run/kw_58.dat is not the current sample archive, and the game plays from it," >&2
  echo "         not from $run/resource. Remove it, or copy $packed over it." >&2
fi
