// Cost of preprocessing a large boss attack script in the game's dialect.
#include <chrono>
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

void measure(int blocks) {
    const std::string source = largeScript(blocks);
    constexpr int kRuns = 5;
    double total = 0;
    std::string out;
    for (int run = 0; run < kRuns; ++run) {
        out = source;
        const auto start = std::chrono::steady_clock::now();
        script::ScriptPreprocessor::preprocess(out, static_cast<int>(script::ScriptKind::BossBullet));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        total += took.count();
    }
    const double seconds = total / kRuns;
    std::printf("boss attack script of %7zu bytes (%5d lines): %8.3f ms, %5.1f MB/s\n", source.size(),
                blocks * 7 + 4, seconds * 1e3, static_cast<double>(source.size()) / seconds / 1e6);
}

}  // namespace

int main() {
    std::printf("preprocessing in the game's dialect:\n");
    measure(40);
    measure(2000);
    return 0;
}
