#!/usr/bin/env bash
# Installs what is missing, builds the game and generates the sample data tree.
#   scripts/setup.sh release|asan|debug-switch   (build folder: build/<kind>)
set -euo pipefail
kind=${1:-release}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# One query for every package: the installed ones print "<name> install ok installed".
missing=()
installed=$(xargs dpkg-query -W -f='${Package} ${Status}\n' < scripts/packages.txt 2>/dev/null | \
  awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)
while read -r pkg; do
  [ -z "$pkg" ] && continue
  grep -qxF "$pkg" <<< "$installed" || missing+=("$pkg")
done < scripts/packages.txt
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
cmake --build --preset "$kind"

scripts/make-sample-data.sh "build/$kind" run
