// The cost of the post effect in the real game: the camp (stage 1) in 3D play,
// frames run with the effect on and off in turns, each finished before the next,
// and the median frame time of each printed side by side (wall clock, and the CPU
// time of all the process's threads, which the software renderer's workers share;
// medians and CPU time keep a loaded machine's stalls out). Beside them a baseline in the same scene: frames with the effect
// off plus one clear of a 1920x1080 target and one full-screen quad, once with a
// plain image and once through the post-effect shader. The pass should cost about
// that, allocate nothing and make no shader, texture or buffer: the bench prints
// the heap allocations and the GL objects made per frame.
//   bench_post_effect [frames] [rounds]   (needs a display; run under xvfb-run; in the
//   sanitizer build with ASAN_OPTIONS=alloc_dealloc_mismatch=0, for the counting operator new)
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Shader/PostEffectAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Shader/ShaderBinary.h"
#include "Resource/UserData/ConfigData.h"
#include "SampleData.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stands in the title slot for one frame and asks for the game scene.
class EntryScene : public app::Scene {
public:
    using Scene::Scene;
    int update() override { return app::SCENE_GAME; }
};

int64_t g_now = 1000;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double cpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The next name GL hands out for each kind of object. Mesa counts names up and does
// not reuse them, so the gap between two probes is the number of objects made between.
struct GlNames {
    GLuint textures = 0, buffers = 0, framebuffers = 0, renderbuffers = 0, shaders = 0;
};

GlNames probeNames() {
    GlNames n;
    glGenTextures(1, &n.textures);
    glDeleteTextures(1, &n.textures);
    glGenBuffers(1, &n.buffers);
    glDeleteBuffers(1, &n.buffers);
    glGenFramebuffers(1, &n.framebuffers);
    glDeleteFramebuffers(1, &n.framebuffers);
    glGenRenderbuffers(1, &n.renderbuffers);
    glDeleteRenderbuffers(1, &n.renderbuffers);
    // Shaders and programs share one name space.
    n.shaders = glCreateShader(GL_FRAGMENT_SHADER);
    glDeleteShader(n.shaders);
    return n;
}

// GL objects made between two probes (the probe itself takes one name of each).
GlNames made(const GlNames& before, const GlNames& after) {
    return {after.textures - before.textures - 1, after.buffers - before.buffers - 1,
            after.framebuffers - before.framebuffers - 1, after.renderbuffers - before.renderbuffers - 1,
            after.shaders - before.shaders - 1};
}

struct Block {
    std::vector<double> wall, cpu;  // ms, each frame
    double allocations = 0;
    double calls = 0;
    int passes = 0;
    GlNames objects;
};

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 30;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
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
    const auto* shaders = app->getResourceLoader()->getResourceList()->at<res::ShaderBinary>(res::SLOT_SHADER_BINARY);
    if (post == nullptr || shaders == nullptr || shaders->getScreen() <= 0) {
        std::fprintf(stderr, "no post effect in the game scene\n");
        return 1;
    }

    // The baselines' own target, made before any measuring.
    const int target = LibHelper::makeScreen(1920, 1080);
    auto clearAndQuad = [&](bool postShader) {
        LibHelper::setDrawTargetAndClear(target);
        LibHelper::setDrawTarget(1);
        if (postShader) {
            LibHelper::setShaderTexture(2, target);
            LibHelper::setShaderTexture(3, shaders->getPaperTexture());
            LibHelper::setShaderTexture(4, shaders->getNoiseTexture());
            LibHelper::setPixelShader(shaders->getShader(2));
            LibHelper::drawFullScreenShaderQuad();
            LibHelper::setPixelShader(shaders->getShader(0));
        } else {
            LibHelper::drawStretched(0, 0, 1920, 1080, target, 0);
        }
        LibHelper::gfx::flush();
    };

    std::vector<LibHelper::ShaderCall> calls;
    calls.reserve(1 << 16);
    enum { Off, On, PlainQuad, PostQuad, Kinds };
    Block blocks[Kinds];
    double load[3] = {};
    getloadavg(load, 3);
    for (int round = 0; round < rounds; ++round) {
        for (int kind = 0; kind < Kinds; ++kind) {
            config["enable_post_effect"] = kind == On ? 0 : 1;
            auto frame = [&] {
                app->step();
                g_now += 16;
                if (kind == PlainQuad || kind == PostQuad) clearAndQuad(kind == PostQuad);
            };
            for (int i = 0; i < 5; ++i) frame();  // settle
            Block& b = blocks[kind];
            const int passesBefore = post->getFrameCount();
            glFinish();
            calls.clear();
            LibHelper::recordShaderCallsForTesting(&calls);
            const GlNames namesBefore = probeNames();
            const uint64_t allocations = benchalloc::allocations();
            for (int i = 0; i < frames; ++i) {
                // Each frame finished before the next, so its GL work is its own.
                const double cpu = cpuMillis();
                const auto start = Clock::now();
                frame();
                glFinish();
                b.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                b.cpu.push_back(cpuMillis() - cpu);
            }
            const uint64_t allocationsEnd = benchalloc::allocations();
            const GlNames objects = made(namesBefore, probeNames());
            LibHelper::recordShaderCallsForTesting(nullptr);
            const double n = static_cast<double>(frames) * rounds;
            b.allocations += static_cast<double>(allocationsEnd - allocations) / n;
            b.calls += static_cast<double>(calls.size()) / n;
            b.passes += post->getFrameCount() - passesBefore;
            b.objects.textures += objects.textures;
            b.objects.buffers += objects.buffers;
            b.objects.framebuffers += objects.framebuffers;
            b.objects.renderbuffers += objects.renderbuffers;
            b.objects.shaders += objects.shaders;
        }
    }
    const Block& on = blocks[On];
    double wall[Kinds], cpu[Kinds];
    for (int kind = 0; kind < Kinds; ++kind) {
        wall[kind] = median(blocks[kind].wall);
        cpu[kind] = median(blocks[kind].cpu);
    }
    std::printf("camp in 3D play, %d frames x %d rounds each, frames paced by the game's own clock only; "
                "load average %.1f at the start\n",
                frames, rounds, load[0]);
    std::printf("%-50s %8s %8s %12s %13s %7s\n", "median of the frames", "wall ms", "cpu ms", "allocations",
                "shader calls", "passes");
    const char* names[Kinds] = {"post effect off, a frame", "post effect on, a frame",
                                "effect off + clear + plain full-screen quad",
                                "effect off + clear + post-shader full-screen quad"};
    for (int kind = 0; kind < Kinds; ++kind)
        std::printf("%-50s %8.2f %8.2f %12.1f %13.1f %7d\n", names[kind], wall[kind], cpu[kind],
                    blocks[kind].allocations, blocks[kind].calls, blocks[kind].passes);
    std::printf("the pass (on - off):                            %6.2f ms wall %6.2f ms cpu, %+.1f allocations a frame\n",
                wall[On] - wall[Off], cpu[On] - cpu[Off], on.allocations - blocks[Off].allocations);
    std::printf("baseline, clear + plain quad:                   %6.2f ms wall %6.2f ms cpu\n",
                wall[PlainQuad] - wall[Off], cpu[PlainQuad] - cpu[Off]);
    std::printf("baseline, clear + quad through the post shader: %6.2f ms wall %6.2f ms cpu\n",
                wall[PostQuad] - wall[Off], cpu[PostQuad] - cpu[Off]);
    std::printf("GL objects made in the %d frames with the effect on: %u textures, %u buffers, %u framebuffers, "
                "%u renderbuffers, %u shaders or programs\n",
                frames * rounds, on.objects.textures, on.objects.buffers, on.objects.framebuffers, on.objects.renderbuffers,
                on.objects.shaders);

    app->end();
    app.reset();
    LibHelper::resetClockForTesting();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(work);
    return 0;
}
