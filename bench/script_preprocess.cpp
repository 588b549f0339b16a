// Cost of preprocessing a large boss attack script in the game's dialect: the CPU time of
// the fastest of a few runs (on a shared machine wall time mostly measures the others),
// and the large script's speed per byte against the small one's.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Application/Script/ScriptPreprocessor.h"
#include "Application/Script/ScriptSourceCache.h"

namespace {

std::string largeScript(int blocks) {
    std::string text = "@Include[](\"/Script/lib.lua\")\nfunction Bullet::process(time_count)\n";
    for (int i = 0; i < blocks; ++i) {
        const std::string t = std::to_string(i);
        text += "    @Time(" + t + "){\n"
                "        @Loop(4:6:8:10){\n"
                "            @shot.spawn(DEF_BOSS_X, DEF_BOSS_Y, @->index * PI2 / 8, 1.5:2.0:2.5:3.0, IMG.BALL, CL.RED)\n"
                "        }\n"
                "    }\n"
                "    @Interval2(60, " + t + "){ @Homing(Boss->Player)(id) }\n"
                "    if x then y = @->interval end\n";
    }
    text += "end\nBullet::shotTrans(id):skip\n";
    return text;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Returns bytes a second.
double measure(int blocks) {
    const std::string source = largeScript(blocks);
    constexpr int kRuns = 9;
    double best = 1e9;
    std::string out;
    for (int run = 0; run < kRuns; ++run) {
        out = source;
        const double start = threadSeconds();
        script::ScriptPreprocessor::preprocess(out, static_cast<int>(script::ScriptKind::BossBullet));
        best = std::min(best, threadSeconds() - start);
    }
    std::printf("boss attack script of %7zu bytes (%5d lines): %8.3f ms of CPU, %5.1f MB/s\n", source.size(),
                blocks * 7 + 4, best * 1e3, static_cast<double>(source.size()) / best / 1e6);
    return static_cast<double>(source.size()) / best;
}

}  // namespace

int main() {
    std::printf("preprocessing in the game's dialect:\n");
    const double small = measure(40);
    const double large = measure(2000);
    std::printf("large / small speed per byte = %.2f (goal: at least 1)\n", large / small);
    return 0;
}
