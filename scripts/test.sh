#!/usr/bin/env bash
# Sets up the sanitizer build (warnings as errors) with the sample data and runs
# every test, window tests under Xvfb with Mesa's software OpenGL and SDL's dummy audio.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" asan
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$top/build/asan"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)" "$@"
# A short run of every fuzz target (clang build in build/fuzz) when the whole suite runs.
if [ $# -eq 0 ] && command -v clang++ > /dev/null; then "$top/fuzz/run.sh" 3; fi
