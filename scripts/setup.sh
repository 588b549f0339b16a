#!/usr/bin/env bash
# Installs what is missing, builds the game and generates the sample data tree.
#   scripts/setup.sh release|asan|debug-switch [package list] [target ...]
# (build folder: build/<kind>; by default every package of scripts/packages.txt and every target)
set -euo pipefail
kind=${1:-release}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
packages=${2:-scripts/packages.txt}
targets=("${@:3}")

# One query for every package: the installed ones print "<name> install ok installed".
missing=()
installed=$(xargs dpkg-query -W -f='${Package} ${Status}\n' < "$packages" 2>/dev/null | \
  awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)
while read -r pkg; do
  [ -z "$pkg" ] && continue
  grep -qxF "$pkg" <<< "$installed" || missing+=("$pkg")
done < "$packages"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The build folders and their options are the presets of CMakePresets.json
# (release, asan, debug-switch, fuzz).
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake --preset "$kind" "${launcher[@]}"
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build --preset "$kind" --target "${targets[@]}"
else
  cmake --build --preset "$kind"
fi

scripts/make-sample-data.sh "build/$kind" run
