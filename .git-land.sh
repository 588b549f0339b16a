#!/usr/bin/env bash
# merge main, build, run every test, land when green (worktree helper, not committed)
cd /work/wt-resources || exit 1
git merge main >/tmp/kw_res_merge.txt 2>&1 || { echo "MERGE FAILED"; cat /tmp/kw_res_merge.txt | tail -5; exit 1; }
ninja -C build/dev -j4 2>&1 | grep -E "error|warning:|FAILED" && { echo "BUILD PROBLEM"; exit 1; }
(cd build/dev && SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LSAN_OPTIONS=suppressions=$PWD/../../scripts/lsan.supp xvfb-run -a -s "-screen 0 1920x1080x24" ctest -j4 > /tmp/kw_res_test.txt 2>&1)
grep -E "tests passed|\*\*\*Failed|\(Failed\)" /tmp/kw_res_test.txt
grep -q "100% tests passed" /tmp/kw_res_test.txt || exit 1
flock /work/land.lock git -C /work/main merge --ff-only resources >/dev/null 2>&1 && echo LANDED || echo "MAIN MOVED"
