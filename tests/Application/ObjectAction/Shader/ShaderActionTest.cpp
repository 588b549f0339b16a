/*
 * Checks the shader and post-effect actions with no window, where user shaders cannot run. One
 * test shows that no shader call is made and no pass runs. Another shows that only the whole
 * number 1 in the config switches the effect off, and that a bomb or 2D play rules out a pass
 * frame. The last shows the stage value that stage loads set. Each test builds its own loader,
 * handler and component in a scratch directory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Shader/PostEffectAction.h"
#include "Application/ObjectAction/Shader/ShaderAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/ConfigData.h"
#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace {

// The shader and post-effect actions without a window: the platform runs no user shaders.
struct ShaderWithoutWindow : ::testing::Test {
    // Stage loads leave work running in the background; draining it here means no job outlives the
    // fixture's loader.
    void TearDown() override {
        LibHelper::recordShaderCallsForTesting(nullptr);
        LibHelper::async::drain();  // the stage loads' jobs end with the test
    }
    // Replaces the whole document, so cases can also be arrays, null or objects without the key.
    void config(const char* text) { loader->find<res::ConfigData>()->getDocument() = nlohmann::json::parse(text); }

    kwtest::ScratchDir dir;
    // The declaration order matters: the handler takes the loader, and the component takes the
    // handler's address.
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
    component::ObjectActionComponent actions{&handler};
};

TEST_F(ShaderWithoutWindow, WithoutUserShadersNothingIsRedirectedAndNoPassRuns) {
    actions.addAction<act::CameraAction>();
    actions.addAction<act::PlayerBomAction>();
    auto* shader = actions.addAction<act::ShaderAction>();
    auto* post = actions.addAction<act::PostEffectAction>();
    std::vector<LibHelper::ShaderCall> calls;
    LibHelper::recordShaderCallsForTesting(&calls);
    actions.startAll();
    // With no bomb given and 3D play this is a frame that asks for a pass. Any missing calls must
    // therefore come from the missing user shaders.
    ASSERT_TRUE(act::ShaderAction::isPostEffectFrame(&handler, nullptr));
    for (int i = 0; i < 3; ++i) actions.drawAll();
    post->postPass();  // even asked directly
    EXPECT_FALSE(shader->isAvailable());
    EXPECT_EQ(post->getFrameCount(), 0);
    // gtest streams the message only on failure, so front() is read only when the vector is not
    // empty.
    EXPECT_TRUE(calls.empty()) << calls.front().name;
}

// Off only for the whole number 1; a missing key, another value or a broken document is on.
TEST_F(ShaderWithoutWindow, ThePostEffectIsOffOnlyForTheWholeNumberOne) {
    struct Case {
        const char* config;
        bool enabled;
    } cases[] = {
        {R"({"enable_post_effect": 1})", false}, {R"({"enable_post_effect": 0})", true},
        {R"({})", true},                         {R"({"enable_post_effect": "1"})", true},
        {R"({"enable_post_effect": 1.0})", true}, {R"({"enable_post_effect": 2})", true},
        {R"({"enable_post_effect": true})", true}, {R"({"enable_post_effect": null})", true},
        {R"([1])", true},                        {R"(null)", true},
    };
    // The same handler reads each new document in turn; earlier cases leave nothing behind.
    for (const Case& c : cases) {
        config(c.config);
        EXPECT_EQ(act::ShaderAction::isPostEffectEnabled(&handler), c.enabled) << c.config;
    }
    // The document is reset to an empty object, so the effect is on for the frame checks below.
    config("{}");
    // A bomb built alone with the handler, never added to the component; only its active flag is
    // used.
    act::PlayerBomAction bomb(&handler);
    EXPECT_TRUE(act::ShaderAction::isPostEffectFrame(&handler, &bomb));
    bomb.setBombActive(true);
    EXPECT_FALSE(act::ShaderAction::isPostEffectFrame(&handler, &bomb)) << "a bomb runs";
    bomb.setBombActive(false);
    handler.set2DMode(true);
    EXPECT_FALSE(act::ShaderAction::isPostEffectFrame(&handler, &bomb)) << "2D play";
}

// 0.96 until the first stage load, then 0.958, or 1.0 for stages 9, 10 and 16.
TEST_F(ShaderWithoutWindow, TheStageLoadSetsTheStageValue) {
    // Before any start or load, the value is 0.96.
    auto* shader = actions.addAction<act::ShaderAction>();
    auto* load = actions.addAction<act::StageLoadAction>();
    EXPECT_FLOAT_EQ(shader->getStageValue(), 0.96f);
    actions.startAll();
    // Stages 0, 19 and -1 show that every number other than 9, 10 and 16, including ones out of
    // range, gives 0.958.
    for (int stage : {1, 9, 2, 10, 16, 15, 17, 0, 19, -1}) {
        load->loadStage(stage);
        const float expected = stage == 9 || stage == 10 || stage == 16 ? 1.0f : 0.958f;
        EXPECT_FLOAT_EQ(shader->getStageValue(), expected) << stage;
    }
}

}  // namespace
