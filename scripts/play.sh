#!/usr/bin/env bash
# Sets up an optimised build with the sample data and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" release
cd "$top/run"
exec "$top/build/release/karuveni"
