// What a drawn frame costs on this machine's GL driver, as a player meets it: the sample
// camp and Shizuku's fight (very hard, the player invincible, 2D) are played at the
// game's window, every frame drawn and presented. For each it prints, per frame, the CPU
// time of the whole process (every thread: a software driver rasterises on its own),
// the pixels filled layer by layer in full-screen (1920x1080) equivalents, clears and
// the present's blit included, and the heap allocations once in steady state; beside
// them the same for a baseline frame (clear, one full-screen textured quad, present)
// in the same run. Then the game's own memory at its peak (operator new and the Lua
// states together) apart from the process's peak resident size.
//   bench_frame_cost <data root folder, the one holding image/ and json_data/> [frames]
// With KW_ALLOC_TRACE=1 the allocations of the measured frames print their call stacks
// (addresses: addr2line -f -C -e bench_frame_cost <offset>).
#include <SDL.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "AllocationCount.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/Platform.h"

namespace {

using benchgame::find;
constexpr double kScreen = 1920.0 * 1080.0;
constexpr const char* kLayers[] = {"clear", "2D", "3D quads", "models", "shader quads", "present"};
constexpr int kLayerCount = static_cast<int>(LibHelper::gfx::FillLayer::Count);

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Prints the call stack of an allocation (no allocation of its own: backtrace is primed).
void traceAllocation(std::size_t size) {
    void* frames[20];
    const int n = backtrace(frames, 20);
    std::fprintf(stderr, "allocation of %zu bytes:\n", size);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
}

struct Figures {
    double cpuMedian = 0, cpuP90 = 0;
    double mainMedian = 0;  // the game's own thread alone
    double allocationsMedian = 0;
    uint64_t allocationsMax = 0;
    int framesAllocating = 0;
    double fill[kLayerCount] = {};
    double fillTotal = 0;
};

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// Times `frames` frames, then counts their allocations and fill over as many more.
template <class Frame>
Figures measure(int frames, Frame frame) {
    Figures out;
    std::vector<double> cpu, mainThread, allocations;
    for (int i = 0; i < frames; ++i) {
        const double t0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID), m0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        frame();
        cpu.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - t0);
        mainThread.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - m0);
    }
    static const bool trace = std::getenv("KW_ALLOC_TRACE") != nullptr;
    if (trace) {
        void* prime[1];
        backtrace(prime, 1);
        benchalloc::g_onAllocate = traceAllocation;
    }
    for (int i = 0; i < frames; ++i) {
        const uint64_t a0 = benchalloc::allocations();
        frame();
        const uint64_t a = benchalloc::allocations() - a0;
        allocations.push_back(static_cast<double>(a));
        out.allocationsMax = std::max(out.allocationsMax, a);
        out.framesAllocating += a > 0 ? 1 : 0;
    }
    benchalloc::g_onAllocate = nullptr;
    // Counting waits for the driver at each model draw, so it runs apart from the timing.
    LibHelper::gfx::setFillCounting(true);
    for (int i = 0; i < frames; ++i) frame();
    for (int l = 0; l < kLayerCount; ++l) {
        out.fill[l] = LibHelper::gfx::fillCounts()[l] / kScreen / frames;
        out.fillTotal += out.fill[l];
    }
    LibHelper::gfx::setFillCounting(false);
    out.cpuMedian = quantile(cpu, 0.5);
    out.cpuP90 = quantile(cpu, 0.9);
    out.mainMedian = quantile(mainThread, 0.5);
    out.allocationsMedian = quantile(allocations, 0.5);
    return out;
}

void report(const char* what, const Figures& f, const Figures& base) {
    std::printf("%-9s CPU %7.2f ms (p90 %7.2f, main thread %6.2f) = %5.2f baselines | filled %5.2f screens = %5.2f"
                " baselines (",
                what, f.cpuMedian, f.cpuP90, f.mainMedian, f.cpuMedian / base.cpuMedian, f.fillTotal,
                f.fillTotal / base.fillTotal);
    for (int l = 0; l < kLayerCount; ++l) std::printf("%s%s %.2f", l ? ", " : "", kLayers[l], f.fill[l]);
    std::printf(") | allocations a frame: median %.0f, most %llu, in %d frames\n", f.allocationsMedian,
                static_cast<unsigned long long>(f.allocationsMax), f.framesAllocating);
}

}  // namespace

int main(int argc, char** argv) {
    const auto workspace = benchgame::Workspace::open(argc, argv, "frame_cost", 240, 30);
    if (!workspace) return 2;
    const int frames = workspace->frames;

    int status = 0;
    {
        kwtest::FrameDriver driver;
        if (!driver.started()) {
            std::fprintf(stderr, "the game did not start (no display?)\n");
            return 1;
        }
        const benchgame::Camp scene = benchgame::enterCamp(driver);
        GameMasterHandler* handler = scene.handler;
        auto* attack = find<act::BossBulletAction>(scene.actions);
        auto* damage = find<act::PlayerDamageAction>(scene.actions);
        const auto frame = [&] {
            driver.runFrames(1);
            driver.clock().clearSleeps();  // the fake clock's record of sleeps keeps its room
        };
        driver.runFrames(120);  // settled: every picture and glyph of the camp drawn once
        const Figures camp = measure(frames, frame);

        benchgame::walkToShizuku(driver, scene);
        for (int i = 0; i < 3000 && attack->getState() != 2; ++i) driver.runFrames(1);
        damage->setInvincible(true);
        if (attack->getState() != 2 || !handler->is2DMode()) {
            std::fprintf(stderr, "the fight did not start\n");
            status = 1;
        }
        attack->setTime(INT_MAX / 2);  // the first attack holds
        driver.runFrames(300);          // in full flow
        const Figures boss = measure(frames, frame);

        // The baseline: clear, one full-screen textured quad, present.
        const int picture = LibHelper::makeScreen(1920, 1080);
        LibHelper::setDrawTarget(picture);
        LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(40, 80, 120), 1);
        LibHelper::setDrawTarget(1);
        LibHelper::setDrawBlendMode(0, 255);
        const Figures base = measure(frames, [&] {
            LibHelper::clearScreen();
            LibHelper::drawStretched(960, 540, 1920, 1080, picture, 0);  // centre and size
            LibHelper::flipScreen();
        });

        int w = 0, h = 0;
        SDL_GetWindowSize(LibHelper::platform::window(), &w, &h);
        std::printf("frame cost at a %dx%d window, %d frames each (medians; fill in 1920x1080 screens a frame)\n", w,
                    h, frames);
        report("baseline", base, base);
        report("camp", camp, base);
        report("boss", boss, base);
        std::printf("goals: camp at most 7 screens and 7 baselines of CPU, boss at most 5 and 5; no allocations a frame\n");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double gameMB = static_cast<double>(benchalloc::peakBytes()) / (1024.0 * 1024.0);
    const double luaMB = static_cast<double>(script::ScriptWrapper::peakBytesAllStates()) / (1024.0 * 1024.0);
    std::printf("game memory at its peak: %.1f MB through operator new + %.1f MB in Lua = %.1f MB (goal: at most 100 MB);"
                " peak resident %.0f MB (the driver's textures included)\n",
                gameMB, luaMB, gameMB + luaMB, static_cast<double>(usage.ru_maxrss) / 1024.0);
    workspace->remove();
    return status;
}
