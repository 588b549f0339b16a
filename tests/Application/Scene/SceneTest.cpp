/*
 * Tests the scene controller's change rules with a scene that logs each enter, leave, draw and
 * update into one shared list and can set its next index from inside its update. The Controller
 * fixture resets the frame-rate controller, registers one logging scene for every scene index and
 * moves a fake clock 16 ms after each update. The tests cover deferred, immediate and forced
 * changes, the pause while a load is pending and the exit on quit. The last test checks that
 * resetting progress on the handler keeps the 2D mode and the 3D scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/Scene/FrameRateController.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "TestSupport.h"

namespace {

// Shared by all scenes and tests, so each test clears it before it checks the order of calls.
std::vector<std::string> g_log;

// A scene that logs its calls and follows a script of requests.
class LogScene : public app::Scene {
public:
    LogScene(GameMasterHandler* h, std::string name) : Scene(h), name_(std::move(name)) {}
    void enter() override { g_log.push_back(name_ + ".enter"); }
    void leave() override { g_log.push_back(name_ + ".leave"); }
    void draw() override { g_log.push_back(name_ + ".draw"); }
    int update() override {
        g_log.push_back(name_ + ".update");
        if (immediate >= 0) {
            setNext(immediate);  // what an action inside the update does
            // Reset here so the change fires in one update only and the next update stays put.
            immediate = -1;
        }
        // applyRequest runs after any immediate setNext. getNext then reports whatever index is
        // left, and the controller acts on that index.
        applyRequest();
        return getNext();
    }
    int immediate = -1;

private:
    std::string name_;
};

struct Controller {
    kwtest::FakeClock clock;
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    app::SceneController sc{loader, std::make_shared<app::SoundPlayer>(loader->getResourceList())};
    std::vector<std::shared_ptr<LogScene>> scenes;
    Controller() {
        // The frame-rate controller keeps its state between tests, so it is reset before any
        // update uses the fake clock.
        app::FrameRateController::resetForTesting();
        g_log.clear();
        // One scene for each index below SCENE_COUNT, so any index a test asks for has a scene to
        // enter.
        for (int i = 0; i < app::SCENE_COUNT; ++i) {
            auto s = std::make_shared<LogScene>(sc.getHandler(), "s" + std::to_string(i));
            scenes.push_back(s);
            sc.setScene(i, s);
        }
    }
    void update() {
        sc.update();
        clock.advance(16);
    }
};

}  // namespace

TEST(SceneChange, DeferredRequestRunsLeaveAndEnterRightAfterTheUpdate) {
    Controller c;
    c.update();
    EXPECT_EQ(g_log, std::vector<std::string>{"s0.update"});  // the title is never entered at start
    g_log.clear();
    // requestChange only stores the request. The change happens during the next update, when the
    // scene calls applyRequest.
    c.sc.getCurrentScene()->requestChange(2);
    c.update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"s0.update", "s0.leave", "s2.enter"}));
    EXPECT_EQ(c.sc.getCurrentIndex(), 2);
    // The next update clears the stale request through setNext(current).
    g_log.clear();
    c.update();
    EXPECT_EQ(g_log, std::vector<std::string>{"s2.update"});
}

TEST(SceneChange, ImmediateChangeFromInsideTheUpdate) {
    Controller c;
    c.scenes[0]->immediate = 3;
    c.update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"s0.update", "s0.leave", "s3.enter"}));
    g_log.clear();
    c.sc.draw();  // the same frame already draws the new scene
    EXPECT_EQ(g_log.front(), "s3.draw");
}

TEST(SceneChange, ForcedChangeReentersTheSameScene) {
    Controller c;
    c.update();
    g_log.clear();
    c.sc.forceChange();
    c.update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"s0.update", "s0.leave", "s0.enter"}));
    g_log.clear();
    c.update();
    EXPECT_EQ(g_log, std::vector<std::string>{"s0.update"});
}

TEST(SceneChange, NothingRunsWhileALoadIsPending) {
    Controller c;
    c.loader->startLoading();  // nothing queued: the first poll finishes the phase but still reports a load
    c.update();
    EXPECT_TRUE(g_log.empty());
    // No recorded sleep shows that the frame pacing was skipped along with the scenes.
    EXPECT_TRUE(c.clock.sleeps().empty());
    c.update();
    EXPECT_EQ(g_log, std::vector<std::string>{"s0.update"});
}

TEST(SceneChangeDeathTest, QuitRunsTheTitlesLeaveThenExitsWithOne) {
    // The threadsafe style runs the death test in a freshly started process instead of a fork of
    // this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // SCENE_QUIT set from inside the update must end the process with exit code 1. The check looks
    // only at the exit code, with no output pattern.
    EXPECT_EXIT(
        {
            Controller c;
            c.scenes[0]->immediate = app::SCENE_QUIT;
            c.update();
        },
        testing::ExitedWithCode(1), "");
}

TEST(ServiceHub, ResetProgressKeepsTheMode) {
    // A handler with no resource loader is enough for the progress fields.
    GameMasterHandler h(nullptr);
    h.setStage(3);
    h.setStoryNumber(100);
    h.setDifficulty(2);
    h.set2DDirection(1);
    h.set2DDirectionTarget(1);
    h.set2DMode(true);
    h.resetProgress();
    // Each field was set to a positive value (3, 100, 2, 1, 1), so a zero sum means all five were
    // cleared.
    EXPECT_EQ(h.getStage() + h.getStoryNumber() + h.getDifficulty() + h.get2DDirection() + h.get2DDirectionTarget(), 0);
    EXPECT_TRUE(h.is2DMode());
    EXPECT_FLOAT_EQ(h.getScale3D(), 1.5f);
}
