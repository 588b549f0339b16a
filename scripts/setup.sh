#!/usr/bin/env bash
# Installs what is missing, builds the game and generates the sample data tree.
#   scripts/setup.sh release|asan   (build folder: build/<kind>)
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

case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DKW_SANITIZE=OFF -DKW_TESTS=OFF) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DKW_SANITIZE=ON) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
# Configured once; the build re-runs CMake by itself when a CMake file changes.
[ -f "build/$kind/build.ninja" ] || cmake -S . -B "build/$kind" -G Ninja "${flags[@]}"
cmake --build "build/$kind"

scripts/make-sample-data.sh "build/$kind" run
