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
run_ctest() { xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)" "$@"; }

status=0
run_ctest "$@" || status=$?
retried=()
if [ "$status" -ne 0 ]; then
  # LeakSanitizer's tracer now and then crashes at exit under load ("Tracer caught
  # signal"). Only a test that failed that way runs once more; any other failure stands.
  mapfile -t tracer < <(python3 - Testing/Temporary/LastTest.log <<'PY'
import re, sys
name, crashed = None, False
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"^\d+/\d+ Testing: (.*)$", line.rstrip("\n"))
    if m:
        if name and crashed: print(name)
        name, crashed = m.group(1), False
    elif "Tracer caught signal" in line:
        crashed = True
if name and crashed: print(name)
PY
  )
  mapfile -t failed < <(sed -E 's/^[0-9]+://' Testing/Temporary/LastTestsFailed.log)
  others=()
  for t in "${failed[@]}"; do
    case " ${tracer[*]} " in *" $t "*) retried+=("$t") ;; *) others+=("$t") ;; esac
  done
  if [ ${#others[@]} -eq 0 ] && [ ${#retried[@]} -gt 0 ]; then
    pattern=$(printf '%s\n' "${retried[@]}" | sed -E 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd'|')
    status=0
    run_ctest -R "^(${pattern})\$" || status=$?
  fi
fi
if [ ${#retried[@]} -gt 0 ]; then
  echo "Run again after LeakSanitizer's tracer crashed (${#retried[@]}):"
  printf '  %s\n' "${retried[@]}"
fi
[ "$status" -eq 0 ] || exit "$status"
# A short run of every fuzz target (clang build in build/fuzz) when the whole suite runs.
if [ $# -eq 0 ] && command -v clang++ > /dev/null; then "$top/fuzz/run.sh" 3; fi
