// Updates and draws full bullet pools every frame from the sample bullet sheets:
// 8,000 and 4,000 shots in 2D, 8,000 in 3D, 4,000 lasers and 4,000 bending lasers
// of length 30, beside 8,000 plain sprites of the same sheet. Prints the median
// frame time, the main thread's time before the flip, the CPU time of the whole
// process (all threads, the driver's raster threads too), draw calls and heap
// allocations per frame. With the argument `bend`, only the 4,000 2D shots and the
// bending lasers' one-pass cases run.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/ResourceManifest.h"
#include "SampleCanvas.h"
#include "SampleImages.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"

namespace {

constexpr int kFrames = 120;
constexpr int kWarmUp = 10;
constexpr int kNormal = 12;
constexpr int kLazer = 23;

struct Result {
    double medianMs;      // the whole frame, GPU finished
    double medianCpuMs;   // update, queueing and sending the quads (main thread's CPU time, no flip)
    double processCpuMs;  // all threads of the process over the whole frame
    double drawCalls;
    double allocations;
};

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }
// CPU time, not wall time: on a loaded machine the thread waits for a core.
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }

// Runs a frame body kWarmUp + kFrames times; counts only the measured frames.
Result measure(const std::function<void(int)>& frame) {
    std::vector<double> times, cpu, process;
    times.reserve(kFrames);
    cpu.reserve(kFrames);
    process.reserve(kFrames);
    uint64_t calls = 0, allocations = 0;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        const uint64_t callsBefore = LibHelper::gfx::drawCallCount();
        const uint64_t allocBefore = benchalloc::allocations();
        const double processStart = processCpuMs();
        const auto start = std::chrono::steady_clock::now();
        LibHelper::clearScreen();
        const double cpuStart = threadCpuMs();
        frame(f);
        // The batch goes to the driver here for every body alike, which also takes the
        // driver's own work on the main thread (vertices, binning) into the figure.
        LibHelper::gfx::flush();
        const double cpuEnd = threadCpuMs();
        LibHelper::flipScreen();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        const double processEnd = processCpuMs();
        if (f < kWarmUp) continue;
        process.push_back(processEnd - processStart);
        calls += LibHelper::gfx::drawCallCount() - callsBefore;
        allocations += benchalloc::allocations() - allocBefore;
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        cpu.push_back(cpuEnd - cpuStart);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::sort(process.begin(), process.end());
    return {times[times.size() / 2], cpu[cpu.size() / 2], process[process.size() / 2],
            static_cast<double>(calls) / kFrames,
            static_cast<double>(allocations) / kFrames};
}

void print(const char* name, const Result& r) {
    std::printf("%-34s frame %7.2f ms  cpu %6.2f ms  process cpu %7.2f ms  %7.1f draw calls  %4.1f allocations\n",
                name, r.medianMs, r.medianCpuMs, r.processCpuMs, r.drawCalls, r.allocations);
}

template <class T>
std::vector<std::unique_ptr<T>> pool(GameMasterHandler* handler, int count) {
    std::vector<std::unique_ptr<T>> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(std::make_unique<T>(handler));
        out.back()->setPoolIndex(i);
    }
    return out;
}

// A spawn as the pools do it: activate, switch on, place.
template <class T>
void spawn(T& b, int i, float speed) {
    b.activate();
    b.setActive(true);
    b.setPosition(Vec3(static_cast<float>((i * 97) % 1920), static_cast<float>((i * 31) % 1080), 0));
    b.setAngle(static_cast<float>(i) * 0.37f);
    b.setSpeed(speed);
    b.setBound(true);
}

}  // namespace

int main(int argc, char** argv) {
    const bool bendOnly = argc > 1 && std::string(argv[1]) == "bend";
    const auto dir = std::filesystem::temp_directory_path() / "kw_bench_bullets";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    for (const auto& r : res::listDataFiles()) {
        if (r.path.find("/image/Bullet/") != 0) continue;
        const bool sheet = r.kind == res::files::Kind::SplitImage;
        if (!tools::writeCanvas("resource" + r.path, sheet ? tools::sampleSheet(r.path, r.count, r.across, r.down,
                                                                                r.width, r.height)
                                                           : tools::samplePicture(r.path)))
            return 1;
    }

    LibHelper::setWindowSize(960, 540);
    if (LibHelper::startLibrary() != 0) return 1;
    LibHelper::setDrawTarget(1);
    LibHelper::setCameraNearFar(100.0f, 27000.0f);
    LibHelper::setCameraPositionAndTarget(Vec3(960, 1500, -1200), Vec3(960, 0, 540));
    auto loader = std::make_shared<res::ResourceLoader>();
    auto* images = loader->getResourceList()->at<res::BulletImage>(res::SLOT_BULLET_IMAGE);
    images->load();
    GameMasterHandler handler(loader);
    handler.set2DMode(true);

    // The baseline: the same sheet's cells as plain rotated sprites.
    const Result sprites = bendOnly ? Result{} : measure([&](int f) {
        for (int i = 0; i < 8000; ++i)
            LibHelper::drawRotaGraph(static_cast<float>((i * 97) % 1920), static_cast<float>((i * 31) % 1080), 1.0,
                                     (i + f) * 0.01, images->getShot(kNormal, i % 10), 1);
    });

    auto shots = pool<obj::GOBulletShot>(&handler, 8000);
    const auto runShots = [&](int) {
        for (auto& s : shots) s->update();
        for (auto& s : shots) s->draw();
    };
    for (int i = 0; i < 8000; ++i) {
        spawn(*shots[static_cast<std::size_t>(i)], i, 3.0f);
        shots[static_cast<std::size_t>(i)]->setIndex(kNormal);
        shots[static_cast<std::size_t>(i)]->setColor(i % 10);
    }
    const Result shots2D = bendOnly ? Result{} : measure(runShots);
    auto halfShots = pool<obj::GOBulletShot>(&handler, 4000);
    for (int i = 0; i < 4000; ++i) {
        spawn(*halfShots[static_cast<std::size_t>(i)], i, 3.0f);
        halfShots[static_cast<std::size_t>(i)]->setIndex(kNormal);
        halfShots[static_cast<std::size_t>(i)]->setColor(i % 10);
    }
    const Result shots4000 = measure([&](int) {
        for (auto& s : halfShots) s->update();
        for (auto& s : halfShots) s->draw();
    });

    handler.set2DMode(false);
    for (int i = 0; i < 8000; ++i) {
        auto& s = *shots[static_cast<std::size_t>(i)];
        spawn(s, i, 3.0f);
        s.setY(280.0f);
        s.setIndex(kNormal);
        s.setColor(i % 10);
        s.setCameraAngle(0.8f);
        s.setCameraDistance(1500.0f);
        s.setCameraAngleWeight(0.5f);
    }
    const Result shots3D = bendOnly ? Result{} : measure(runShots);
    handler.set2DMode(true);

    auto lasers = pool<obj::GOBulletLaser>(&handler, 4000);
    for (int i = 0; i < 4000; ++i) {
        auto& l = *lasers[static_cast<std::size_t>(i)];
        spawn(l, i, 2.0f);
        l.setIndex(kLazer);
        l.setColor(i % 10);
        l.setBodyType(kLazer);
        l.setBodyColor(i % 10);
        l.setBodyThickness(8.0f);
        l.setBodyLength(120.0f);
    }
    const Result laserResult = bendOnly ? Result{} : measure([&](int) {
        for (auto& l : lasers) l->update();
        for (auto& l : lasers) l->draw();
    });

    auto bends = pool<obj::GOBulletBendLaser>(&handler, 4000);
    for (int i = 0; i < 4000; ++i) {
        auto& b = *bends[static_cast<std::size_t>(i)];
        spawn(b, i, 3.0f);
        b.setColor(i % 10);
        b.setSize(8.0f);
        b.setLength(30);
    }
    const Result bendOneByOne = bendOnly ? Result{} : measure([&](int) {
        for (auto& b : bends) b->update();
        for (auto& b : bends) b->draw();
    });
    // As the pool draws them: every core, then every glow.
    const Result bendResult = bendOnly ? Result{} : measure([&](int) {
        for (auto& b : bends) b->update();
        LibHelper::setDrawBlendMode(0, 0);
        for (auto& b : bends) b->drawCore();
        for (auto& b : bends) b->drawGlow();
        LibHelper::setDrawBlendMode(0, 0);
    });

    // As the pool draws them once their pictures are made: every layer of a node in one
    // premultiplied quad, one blend state, one batch.
    int pictures[11] = {};
    if (!bends.front()->makeOnePassPictures(11, pictures)) return 1;
    const Result bendOnePass = measure([&](int) {
        for (auto& b : bends) b->update();
        LibHelper::setDrawBlendPremultiplied();
        for (auto& b : bends) b->drawOnePass(pictures[b->getColor()]);
        LibHelper::setDrawBlendMode(0, 0);
    });
    const Result bendUpdate = measure([&](int) {
        for (auto& b : bends) b->update();
    });

    std::printf("bullet pools, update + draw, medians per frame over %d frames\n", kFrames);
    if (!bendOnly) print("8000 plain sprites (baseline)", sprites);
    if (!bendOnly) print("8000 shots, 2D", shots2D);
    print("4000 shots, 2D", shots4000);
    if (!bendOnly) print("8000 shots, 3D", shots3D);
    if (!bendOnly) print("4000 lasers", laserResult);
    if (!bendOnly) print("4000 bending lasers, one by one", bendOneByOne);
    if (!bendOnly) print("4000 bending lasers, by layers", bendResult);
    print("4000 bending lasers, one pass", bendOnePass);
    print("4000 bending lasers, update alone", bendUpdate);
    const auto against = [&](const char* name, const Result& r) {
        std::printf("%s / 4000 2D shots: cpu %.2fx (goal: at most 2x), process cpu %.2fx, %.0f draw calls (goal: at "
                    "most 4)\n",
                    name, r.medianCpuMs / shots4000.medianCpuMs, r.processCpuMs / shots4000.processCpuMs, r.drawCalls);
    };
    if (!bendOnly) against("bending lasers by layers", bendResult);
    against("bending lasers in one pass", bendOnePass);
    if (!bendOnly)
        std::printf("2D shot pool / plain sprites: frame %.2fx, cpu %.2fx\n", shots2D.medianMs / sprites.medianMs,
                    shots2D.medianCpuMs / sprites.medianCpuMs);

    LibHelper::deleteAllImages();
    LibHelper::endLibrary();
    std::filesystem::current_path(dir.parent_path());
    std::filesystem::remove_all(dir);
    return 0;
}
