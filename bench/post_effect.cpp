// The cost of the post effect in the real game: the camp (stage 1) in 3D play,
// frames run with the effect on and off in turns, and the mean frame time of
// each printed side by side, with the heap allocations and the shader-path calls
// per frame. The pass should cost about one full-screen quad and one clear of
// the off-screen image, allocate nothing and create no shader, texture or buffer.
//   bench_post_effect [frames]   (needs a display; run under xvfb-run; in the sanitizer
//   build with ASAN_OPTIONS=alloc_dealloc_mismatch=0, for the counting operator new)
#include <epoxy/gl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Shader/PostEffectAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/ConfigData.h"
#include "SampleData.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"

namespace {
std::atomic<uint64_t> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

// Stands in the title slot for one frame and asks for the game scene.
class EntryScene : public app::Scene {
public:
    using Scene::Scene;
    int update() override { return app::SCENE_GAME; }
};

struct Block {
    double ms = 0;
    double allocations = 0;
    double calls = 0;
    int passes = 0;
};

int64_t g_now = 1000;

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 120;
    const auto work = std::filesystem::temp_directory_path() / "kw_bench_post_effect";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);
    tools::makeSampleData("resource");
    // The game's own pacing would sleep: its clock moves 16 ms a frame instead.
    LibHelper::setClockForTesting([] { return g_now; }, [](int ms) { g_now += ms; });

    auto app = std::make_unique<app::Application>();
    if (app->init() == -1) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    app->beginStartupLoading();
    while (app->getResourceLoader()->isStartupLoading()) {
        app->step();
        g_now += 16;
    }
    app::SceneController* controller = app->getSceneController();
    const auto title = controller->getScene(app::SCENE_TITLE);
    controller->setScene(app::SCENE_TITLE, std::make_shared<EntryScene>(controller->getHandler()));
    app->step();
    controller->setScene(app::SCENE_TITLE, title);
    for (int i = 0; i < 300 && app->getResourceLoader()->getState() == 1; ++i) {
        LibHelper::async::drain();
        app->step();
        g_now += 16;
    }
    for (int i = 0; i < 60; ++i, g_now += 16) app->step();  // the load ends, the fade-in too
    auto* game = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get());
    auto* post = static_cast<act::PostEffectAction*>(game->getComponent()->findExact(typeid(act::PostEffectAction)));
    nlohmann::json& config = app->getResourceLoader()->find<res::ConfigData>()->getDocument();
    if (!config.is_object()) config = nlohmann::json::object();

    std::vector<LibHelper::ShaderCall> calls;
    calls.reserve(1 << 16);
    Block on, off;
    const int rounds = 4;
    for (int round = 0; round < rounds * 2; ++round) {
        const bool effect = round % 2 == 0;
        config["enable_post_effect"] = effect ? 0 : 1;
        Block& b = effect ? on : off;
        const int passesBefore = post != nullptr ? post->getFrameCount() : 0;
        for (int i = 0; i < 5; ++i, g_now += 16) app->step();  // settle
        glFinish();
        calls.clear();
        LibHelper::recordShaderCallsForTesting(&calls);
        const uint64_t allocations = g_allocations.load();
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i, g_now += 16) app->step();
        glFinish();
        const auto end = Clock::now();
        LibHelper::recordShaderCallsForTesting(nullptr);
        b.ms += std::chrono::duration<double, std::milli>(end - start).count() / frames / rounds;
        b.allocations += static_cast<double>(g_allocations.load() - allocations) / frames / rounds;
        b.calls += static_cast<double>(calls.size()) / frames / rounds;
        b.passes += (post != nullptr ? post->getFrameCount() : 0) - passesBefore;
    }
    std::printf("camp in 3D play, %d frames x %d rounds each, frames paced by the game's own clock only\n", frames,
                rounds);
    std::printf("post effect on:  mean frame %7.2f ms, %6.1f allocations/frame, %5.1f shader calls/frame, %d passes\n",
                on.ms, on.allocations, on.calls, on.passes);
    std::printf("post effect off: mean frame %7.2f ms, %6.1f allocations/frame, %5.1f shader calls/frame, %d passes\n",
                off.ms, off.allocations, off.calls, off.passes);
    std::printf("the pass costs %.2f ms a frame (on - off), %+.1f allocations a frame\n", on.ms - off.ms,
                on.allocations - off.allocations);

    // What one full-screen quad and one clear of a 1920x1080 target cost here, for comparison.
    const int target = LibHelper::makeScreen(1920, 1080);
    glFinish();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        LibHelper::setDrawTargetAndClear(target);
        LibHelper::setDrawTarget(1);
        LibHelper::drawStretched(0, 0, 1920, 1080, target, 0);
    }
    LibHelper::gfx::flush();
    glFinish();
    const double quad = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    std::printf("reference: one target clear + one full-screen quad alone %.2f ms a frame\n", quad);

    app->end();
    app.reset();
    LibHelper::resetClockForTesting();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(work);
    return 0;
}
