#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/Scene/SceneController.h"
#include "TestSupport.h"

namespace {

std::vector<std::string> g_calls;

// A scene that records its calls; what it does in its update is set by the test.
class ScriptedScene : public app::Scene {
public:
    ScriptedScene(GameMasterHandler* h, int id) : Scene(h), id_(id) {}
    void enter() override { g_calls.push_back("enter " + std::to_string(id_)); }
    void leave() override { g_calls.push_back("leave " + std::to_string(id_)); }
    void draw() override { g_calls.push_back("draw " + std::to_string(id_)); }
    int update() override {
        g_calls.push_back("update " + std::to_string(id_));
        if (immediateTo >= 0) setNext(immediateTo);
        immediateTo = -1;
        applyRequest();
        return getNext();
    }
    int immediateTo = -1;

private:
    int id_;
};

}  // namespace

// Deferred, immediate and forced changes through whole frames of the running game:
// leave and enter run right after the update that returned the new index, and the
// same frame already draws the new scene.
TEST(SceneFrames, ChangesTakeEffectWithinTheFrame) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    driver.finishStartupLoading();
    auto* sc = driver.application().getSceneController();
    std::vector<std::shared_ptr<ScriptedScene>> scenes;
    for (int i : {0, 2, 3}) {
        scenes.push_back(std::make_shared<ScriptedScene>(sc->getHandler(), i));
        sc->setScene(i, scenes.back());
    }
    const auto frame = [&] {
        g_calls.clear();
        driver.runFrames(1);
        return g_calls;
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(frame(), (Calls{"update 0", "draw 0"}));

    sc->getCurrentScene()->requestChange(2);  // deferred
    EXPECT_EQ(frame(), (Calls{"update 0", "leave 0", "enter 2", "draw 2"}));

    scenes[1]->immediateTo = 3;  // immediate, from inside the update
    EXPECT_EQ(frame(), (Calls{"update 2", "leave 2", "enter 3", "draw 3"}));

    sc->forceChange();  // forced re-entry of the same scene
    EXPECT_EQ(frame(), (Calls{"update 3", "leave 3", "enter 3", "draw 3"}));
    EXPECT_EQ(frame(), (Calls{"update 3", "draw 3"}));
}
