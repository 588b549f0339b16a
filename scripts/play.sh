#!/usr/bin/env bash
# Sets up an optimised build with the sample data and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" release
cd "$top/run"
if [ -e kw_58.dat ]; then
  echo "Playing from $top/run/kw_58.dat"
else
  echo "Playing from $top/run/resource"
fi
exec "$top/build/release/karuveni"
