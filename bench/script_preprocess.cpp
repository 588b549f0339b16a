// Cost of preprocessing a large boss attack script in the game's dialect: the CPU time of
// the fastest of many runs (on a shared machine wall time mostly measures the others),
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

struct Script {
    std::string source, out;
    double best = 1e9;  // the fastest turn
};

// One turn: the script preprocessed `times` times over, timed together.
void run(Script& s, int times) {
    double seconds = 0;
    for (int i = 0; i < times; ++i) {
        s.out = s.source;
        const double start = threadSeconds();
        script::ScriptPreprocessor::preprocess(s.out, static_cast<int>(script::ScriptKind::BossBullet));
        seconds += threadSeconds() - start;
    }
    s.best = std::min(s.best, seconds / times);
}

// Returns bytes a second.
double report(const Script& s, int blocks) {
    std::printf("boss attack script of %7zu bytes (%5d lines): %8.3f ms of CPU, %5.1f MB/s\n", s.source.size(),
                blocks * 7 + 4, s.best * 1e3, static_cast<double>(s.source.size()) / s.best / 1e6);
    return static_cast<double>(s.source.size()) / s.best;
}

}  // namespace

int main() {
    std::printf("preprocessing in the game's dialect:\n");
    constexpr int kSmall = 40, kLarge = 2000;
    Script small{largeScript(kSmall), {}}, large{largeScript(kLarge), {}};
    // Taken in turns, so a burst of load elsewhere falls on both; a turn of the small script
    // runs it over as many bytes as the large one has.
    constexpr int kTurns = 30;
    for (int turn = 0; turn < kTurns; ++turn) {
        run(small, kLarge / kSmall);
        run(large, 1);
    }
    const double smallSpeed = report(small, kSmall);
    const double largeSpeed = report(large, kLarge);
    std::printf("large / small speed per byte = %.2f (goal: at least 1)\n", largeSpeed / smallSpeed);
    return 0;
}
