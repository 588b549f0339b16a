/*
 * Checks the post effect in the camp during 3D play, in a running scene. SetUp finishes the stage
 * load, runs the fade-in and switches the effect on. Each test then records the shader calls of
 * single frames and matches them against sequences built from the shader binary's handles. freeze
 * stops every action, so consecutive frames differ only by what a test changes: the config key, 2D
 * mode or the bomb. The second test compares captured pictures with the effect on and off, both in
 * 3D and in 2D play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Shader/PostEffectAction.h"
#include "Application/ObjectAction/Shader/ShaderAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Shader/ShaderBinary.h"
#include "Resource/UserData/ConfigData.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperModel.h"

namespace {

using Call = LibHelper::ShaderCall;

// The ends x1 and y1 are exclusive, because the loops stop before them.
struct Region {
    int x0, y0, x1, y1;
};
struct Mean {
    double r = 0, g = 0, b = 0;
};
struct Spot {
    const char* what;
    int x, y;
};
// Pixels of the display, drawn after the post pass.
constexpr Spot kHudSpots[] = {{"difficulty badge", 1700, 55}, {"life heart", 332, 1005}, {"frame ornament", 27, 26}};

// Sums each channel over the region and divides by the pixel count; a region with no area would
// divide by zero.
Mean mean(const kwtest::Image& image, const Region& r) {
    Mean m;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            m.r += image.at(x, y)[0];
            m.g += image.at(x, y)[1];
            m.b += image.at(x, y)[2];
        }
    const double n = static_cast<double>((r.x1 - r.x0) * (r.y1 - r.y0));
    return {m.r / n, m.g / n, m.b / n};
}

// The share of the region's pixels with a channel further apart than the tolerance.
double share(const kwtest::Image& a, const kwtest::Image& b, const Region& r, int tolerance) {
    // The break counts a pixel once even when several of its channels are off, so the share never
    // exceeds 1.
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.at(x, y)[c] - b.at(x, y)[c]) > tolerance) {
                    ++n;
                    break;
                }
    return n / static_cast<double>((r.x1 - r.x0) * (r.y1 - r.y0));
}

// The camp in 3D play, with the shader path's calls recorded frame by frame.
class PostEffectGame : public kwtest::GameSceneTest {
protected:
    // Returned as false; SetUp then finishes the stage load and runs the fade-in itself.
    bool settleOnStart() const override { return false; }
    void SetUp() override {
        GameSceneTest::SetUp();
        // The base setup may skip (no display) or fail. Returning early keeps the lookups below
        // from running on a scene that isn't there.
        if (IsSkipped() || HasFatalFailure()) return;
        shader = find<act::ShaderAction>();
        post = find<act::PostEffectAction>();
        bomb = find<act::PlayerBomAction>();
        shaders = driver->application().getResourceLoader()->find<res::ShaderBinary>();
        game->finishStageLoad();
        frames(31);  // the scene's fade-in
        // 0 switches the effect on, since only the whole number 1 switches it off.
        setEffect(0);
    }
    void TearDown() override {
        LibHelper::recordShaderCallsForTesting(nullptr);
        GameSceneTest::TearDown();
    }
    void setEffect(const nlohmann::json& value) {
        // operator[] on a JSON array or number would throw, so any document that isn't an object
        // is first replaced by an empty one.
        nlohmann::json& c = driver->application().getResourceLoader()->find<res::ConfigData>()->getDocument();
        if (!c.is_object()) c = nlohmann::json::object();
        c["enable_post_effect"] = value;
    }
    // Every action stands; only drawing goes on, so two frames differ only by what the test changed.
    void freeze() {
        for (act::ObjectAction* a : actions->getActions()) a->setStopped(true);
    }
    std::vector<Call> recordFrame() {
        std::vector<Call> calls;
        // Recording is switched on only around the one frame, and the pointer is cleared before
        // the local vector goes away. TearDown clears it again.
        LibHelper::recordShaderCallsForTesting(&calls);
        frames(1);
        LibHelper::recordShaderCallsForTesting(nullptr);
        return calls;
    }
    static int count(const std::vector<Call>& calls, const Call& c) {
        int n = 0;
        // Counts calls whose name and all three arguments match; each comparison adds 0 or 1.
        for (const Call& x : calls) n += std::strcmp(x.name, c.name) == 0 && x.a == c.a && x.b == c.b && x.c == c.c;
        return n;
    }
    // The expected calls appear in this order, others between them allowed.
    static bool inOrder(const std::vector<Call>& calls, const std::vector<Call>& expected) {
        // Greedy match: each call advances to the next expected entry only when it matches that
        // entry.
        size_t next = 0;
        for (const Call& x : calls)
            if (next < expected.size() && std::strcmp(x.name, expected[next].name) == 0 && x.a == expected[next].a &&
                x.b == expected[next].b && x.c == expected[next].c)
                ++next;
        return next == expected.size();
    }
    int buffer(int i) const { return shaders->getConstantBuffer(i); }
    const float* memory(int i) const { return static_cast<const float*>(LibHelper::getConstantBufferMemory(buffer(i))); }
    // A pass frame sends the world to the screen texture first; that texture is then read back as
    // shader texture 2.
    Call redirect() const { return {"setDrawTargetAndClear", shaders->getScreen()}; }
    // The shader pass's uploads and binds.
    std::vector<Call> constants() const {
        // The three buffers are uploaded in the order 1, 0, 2 and bound to slots 4, 5 and 6 in
        // that same order.
        return {{"updateConstantBuffer", buffer(1)},     {"updateConstantBuffer", buffer(0)},
                {"updateConstantBuffer", buffer(2)},     {"bindConstantBuffer", buffer(1), 1, 4},
                {"bindConstantBuffer", buffer(0), 1, 5}, {"bindConstantBuffer", buffer(2), 1, 6}};
    }

    act::ShaderAction* shader = nullptr;
    act::PostEffectAction* post = nullptr;
    act::PlayerBomAction* bomb = nullptr;
    res::ShaderBinary* shaders = nullptr;
};

// A pass frame: redirect, constants, then back to target 1 with the screen, paper and noise
// textures. Buffer 4 goes to slot 7, shader 2 draws the quad, and shader 0 is put back.
TEST_F(PostEffectGame, PassFramesRedirectTheWorldAndDrawThePostQuadOthersOnlyUploadTheConstants) {
    ASSERT_TRUE(shader->isAvailable());
    EXPECT_TRUE(LibHelper::modelUserShader());
    const std::vector<Call> calls = recordFrame();
    std::vector<Call> expected = {redirect()};
    for (const Call& c : constants()) expected.push_back(c);
    for (const Call& c : std::vector<Call>{{"setDrawTarget", 1},
                                           {"setShaderTexture", 2, shaders->getScreen()},
                                           {"setShaderTexture", 3, shaders->getPaperTexture()},
                                           {"setShaderTexture", 4, shaders->getNoiseTexture()},
                                           {"updateConstantBuffer", buffer(4)},
                                           {"bindConstantBuffer", buffer(4), 1, 7},
                                           {"setPixelShader", shaders->getShader(2)},
                                           {"drawFullScreenShaderQuad"},
                                           {"setPixelShader", shaders->getShader(0)}})
        expected.push_back(c);
    EXPECT_TRUE(inOrder(calls, expected));
    EXPECT_EQ(count(calls, redirect()), 1);
    EXPECT_EQ(count(calls, {"drawFullScreenShaderQuad"}), 1);
    // The camera, the aim point of 3D play and the stage value of the camp.
    EXPECT_FLOAT_EQ(memory(2)[0], 0.958f);
    EXPECT_FLOAT_EQ(memory(0)[0], 960.0f);
    EXPECT_FLOAT_EQ(memory(0)[1], 450.0f);
    EXPECT_GT(memory(1)[1], 100.0f) << "the camera looks down from above the player";

    // Switched off, in 2D play or during a bomb nothing is redirected and no quad is drawn, but
    // the constants still go up and are bound every frame; the time stands still meanwhile.
    freeze();
    frames(1);
    // Baselines, taken after the freeze, for the pass count and the time value in buffer 4.
    const int passes = post->getFrameCount();
    const float time = memory(4)[0];
    struct Case {
        const char* what;
        nlohmann::json effect;
        bool mode2D;
        bool bombing;
        bool pass;
    } cases[] = {{"on", 0, false, false, true},         {"switched off", 1, false, false, false},
                 {"\"1\" is not 1", "1", false, false, true}, {"2D play", 0, true, false, false},
                 {"bomb", 0, false, true, false},          {"on again", 0, false, false, true}};
    int expectedPasses = passes;
    for (const Case& c : cases) {
        setEffect(c.effect);
        handler->set2DMode(c.mode2D);
        bomb->setBombActive(c.bombing);
        // Two frames per case show that the outcome holds on every frame, not just the first after
        // the change.
        for (int f = 0; f < 2; ++f) {
            const std::vector<Call> frame = recordFrame();
            EXPECT_EQ(count(frame, redirect()), c.pass ? 1 : 0) << c.what;
            EXPECT_EQ(count(frame, {"drawFullScreenShaderQuad"}), c.pass ? 1 : 0) << c.what;
            EXPECT_TRUE(inOrder(frame, constants())) << c.what;
            for (const Call& k : constants()) EXPECT_EQ(count(frame, k), 1) << c.what << " " << k.name;
            expectedPasses += c.pass ? 1 : 0;
            EXPECT_EQ(post->getFrameCount(), expectedPasses) << c.what;
            // Time moves 0.016 per pass and holds on frames without one. Worked: after "on" twice
            // and "switched off" twice, it stands at time + 0.032.
            EXPECT_NEAR(memory(4)[0], time + static_cast<float>(expectedPasses - passes) * 0.016f, 1e-4f) << c.what;
        }
    }
    // Both are reset so the scene is left in 3D play without a bomb.
    handler->set2DMode(false);
    bomb->setBombActive(false);
}

// One frozen camp frame with the effect on and off: the world picture comes through on paper
// with a little noise, so many of its pixels change while its mean colour stays close; what
// draws after the pass (the display) is the same either way; in 2D play both frames are one.
TEST_F(PostEffectGame, ThePaperAndNoiseChangeTheWorldButNotTheDisplayNorTwoDPlay) {
    freeze();
    setEffect(0);
    // Two frames after each change, so the captured back screen shows the new setting.
    frames(2);
    const kwtest::Image on = driver->captureBackScreenImage();
    setEffect(1);
    frames(2);
    const kwtest::Image off = driver->captureBackScreenImage();
    // If the variable is set, both pictures are written into that directory to be looked at.
    if (const char* keep = std::getenv("KW_KEEP_PICTURES")) {
        kwtest::writePng(std::string(keep) + "/post_on.png", on);
        kwtest::writePng(std::string(keep) + "/post_off.png", off);
    }
    const Region world{400, 300, 1500, 900};
    // A tolerance of 2 ignores small rounding differences; the paper and the noise must change
    // more than 30% of the pixels.
    const double changed = share(on, off, world, 2);
    const Mean a = mean(on, world), b = mean(off, world);
    std::printf("world region: %.1f%% of pixels differ by more than 2; mean colour on (%.1f, %.1f, %.1f), off (%.1f, "
                "%.1f, %.1f)\n",
                changed * 100, a.r, a.g, a.b, b.r, b.g, b.b);
    EXPECT_GT(changed, 0.3);
    EXPECT_NEAR(a.r, b.r, 12.0);
    EXPECT_NEAR(a.g, b.g, 12.0);
    EXPECT_NEAR(a.b, b.b, 12.0);
    // The display pixels must match byte for byte in all three channels, since they are drawn
    // after the pass.
    for (const Spot& hud : kHudSpots) {
        const uint8_t* p = on.at(hud.x, hud.y);
        std::printf("%s at (%d, %d): (%d, %d, %d)\n", hud.what, hud.x, hud.y, p[0], p[1], p[2]);
        EXPECT_EQ(std::memcmp(p, off.at(hud.x, hud.y), 3), 0) << hud.what;
    }

    // The actions are restarted so the mode change can run. Up to 10 frames are allowed for the
    // switch to 2D before everything is frozen again.
    for (act::ObjectAction* x : actions->getActions()) x->setStopped(false);
    find<act::ModeChangeAction>()->beginModeChange(1);
    for (int i = 0; i < 10 && !handler->is2DMode(); ++i) frames(1);
    ASSERT_TRUE(handler->is2DMode());
    freeze();
    setEffect(0);
    frames(2);
    const kwtest::Image on2D = driver->captureBackScreenImage();
    setEffect(1);
    frames(2);
    const kwtest::Image off2D = driver->captureBackScreenImage();
    // A tolerance of 0: in 2D play the effect may change no pixel at all.
    const kwtest::ImageDifference d = kwtest::compareImages(on2D, off2D, 0);
    std::printf("2D: %d pixels differ\n", d.differing);
    EXPECT_EQ(d.differing, 0);
}

}  // namespace
