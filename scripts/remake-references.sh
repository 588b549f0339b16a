#!/usr/bin/env bash
# Remakes every set of reference pictures (each tests/<path>/reference/ folder) from the
# sanitizer build, by running its test program with KW_REMAKE_REFERENCES=1 under Xvfb.
# Look at the new pictures before committing them.
#   scripts/remake-references.sh [build folder, default build/asan]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build/asan}" && pwd)
export KW_REMAKE_REFERENCES=1 KW_SOURCE_DIR=$top KW_BINARY_DIR=$build
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
display=()
[ -z "${DISPLAY:-}" ] && display=(xvfb-run -a -s "-screen 0 1920x1080x24")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sets=0
while read -r folder; do
  area=${folder#tests/}
  area=${area%/reference}
  program=$build/tests/kw_test_${area//\//_}
  # Only the tests that compare with a reference: TEST lines followed by a matchesReference call.
  tests=() current=""
  while IFS= read -r line; do
    if [[ $line =~ ^TEST(_F)?\(([A-Za-z0-9_]+),\ *([A-Za-z0-9_]+)\) ]]; then
      current="${BASH_REMATCH[2]}.${BASH_REMATCH[3]}"
    elif [[ $line == *matchesReference\(* && -n $current ]]; then
      tests+=("$current")
      current=""
    fi
  done < <(cat "$top/tests/$area"/*.cpp)
  filter=$(IFS=:; echo "${tests[*]}")
  echo "Remaking $folder ($(basename "$program"): ${#tests[@]} tests)"
  # In a folder of its own, as the test run gives each program.
  mkdir -p "$work/$area"
  (cd "$work/$area" && "${display[@]}" "$program" --gtest_brief=1 --gtest_filter="$filter")
  sets=$((sets + 1))
done < <(cd "$top" && find tests -type d -name reference | sort)
echo "Remade $sets reference sets"
