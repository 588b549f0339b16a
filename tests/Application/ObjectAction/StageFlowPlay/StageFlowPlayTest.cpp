#include <gtest/gtest.h>

#include <cstdlib>

#include "Application/Application.h"
#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "SampleTree.h"
#include "TestSupport.h"

namespace {

// The sample game from a new game on: the camp loads, its story event plays, the warp and
// the way out to the bridge work.
class StageFlowPlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        driver = std::make_unique<kwtest::FrameDriver>();
        ASSERT_TRUE(driver->started());
        driver->finishStartupLoading();
        driver->enterScene(app::SCENE_GAME);
        controller = driver->application().getSceneController();
        handler = controller->getHandler();
        actions = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get())->getComponent();
        ASSERT_NE(actions, nullptr);
        load = find<act::StageLoadAction>();
        areas = find<act::EventAreaAction>();
        fader = find<act::FaderAction>();
        player = find<act::PlayerAction>();
        novel = find<act::NovelAction>();
        linker = find<act::ScriptLinkerAction>();
    }
    void TearDown() override {
        driver.reset();
        script::EventScript::resetStaticsForTesting();
    }
    template <class T>
    T* find() const {
        return static_cast<T*>(actions->findExact(typeid(T)));
    }
    // Runs frames, finishing each frame's loads, until the stage load is done.
    int finishStageLoad() {
        int frames = 0;
        while ((load->isLoading() || driver->application().getResourceLoader()->getState() == 1) && frames < 300) {
            driver->finishLoads();
            driver->runFrames(1);
            ++frames;
        }
        return frames;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver->finishLoads();
            driver->runFrames(1);
        }
    }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    // Stands the player on a point and waits until an event starts.
    bool walkInto(const Vec3& p) {
        for (int i = 0; i < 10 && !areas->isRunning(); ++i) {
            character().setPosition(p);
            frames(1);
        }
        return areas->isRunning();
    }
    // Pixels of a box that differ between two captures.
    static int changed(const kwtest::Image& a, const kwtest::Image& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c)
                    if (a.at(x, y)[c] != b.at(x, y)[c]) {
                        ++n;
                        break;
                    }
        return n;
    }
    std::vector<std::string> errors() const { return linker->getScriptWrapper()->getErrors(); }

    kwtest::ScratchDir dir;
    std::unique_ptr<kwtest::FrameDriver> driver;
    app::SceneController* controller = nullptr;
    GameMasterHandler* handler = nullptr;
    component::ObjectActionComponent* actions = nullptr;
    act::StageLoadAction* load = nullptr;
    act::EventAreaAction* areas = nullptr;
    act::FaderAction* fader = nullptr;
    act::PlayerAction* player = nullptr;
    act::NovelAction* novel = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
};

TEST_F(StageFlowPlay, ANewGameLoadsTheCampThenPlaysItsStoryWarpsAndLeavesForTheBridge) {
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->isLoading());
    EXPECT_TRUE(areas->isStopped()) << "the load holds the other actions";
    finishStageLoad();
    frames(1);
    EXPECT_EQ(handler->getStage(), 1);
    EXPECT_EQ(areas->getAreas().size(), 7u);
    EXPECT_EQ(handler->getSoundPlayer()->getCurrentBgm(), 1) << "CAMP_ENV";
    EXPECT_GT(fader->getOpacity(), 200.0f) << "black as the camp appears";
    frames(30);
    EXPECT_FLOAT_EQ(fader->getOpacity(), 0.0f);
    const std::size_t ground = character().getHandleCollider()->getModels().size();
    EXPECT_GE(ground, 1u);

    // Area 0: the story scene types its text box.
    const kwtest::Image before = driver->captureBackScreenImage();
    ASSERT_TRUE(walkInto(Vec3(0, 0, 1200)));
    frames(6);
    const kwtest::Image early = driver->captureBackScreenImage();
    frames(30);
    const kwtest::Image later = driver->captureBackScreenImage();
    if (const char* keep = std::getenv("KW_KEEP_PICTURES")) kwtest::writePng(std::string(keep) + "/story.png", later);
    EXPECT_TRUE(novel->getText()->isActive());
    EXPECT_GT(changed(before, early, 460, 760, 1460, 960), 5000) << "the text window";
    EXPECT_GT(changed(early, later, 460, 770, 1460, 850), 50) << "the first line types on";
    auto* counter = areas->getSceneCounter();
    for (int scene = 1; scene <= 4; ++scene) {
        counter->nextScene();  // the talk key
        frames(20);
        EXPECT_EQ(counter->getScene(), scene);
    }
    frames(140);
    EXPECT_FALSE(areas->isRunning());
    EXPECT_EQ(handler->getStoryNumber(), 1);
    EXPECT_FALSE(novel->getText()->isActive());

    // Area 2 warps within the camp: the ground stays.
    character().setPosition(Vec3(0, 0, 0));
    frames(2);
    ASSERT_TRUE(walkInto(Vec3(1200, 0, 0)));
    frames(230);
    EXPECT_FALSE(areas->isRunning());
    EXPECT_FLOAT_EQ(character().getX(), -1200.0f);
    EXPECT_EQ(character().getHandleCollider()->getModels().size(), ground);

    // The way out loads the bridge.
    ASSERT_TRUE(walkInto(Vec3(0, 0, -1500)));
    frames(110);
    finishStageLoad();
    frames(120);
    EXPECT_EQ(handler->getStage(), 2);
    EXPECT_EQ(areas->getAreas().size(), 6u);
    EXPECT_FALSE(areas->isRunning());
    EXPECT_EQ(handler->getSoundPlayer()->getCurrentBgm(), 1) << "an area change starts no music";
    EXPECT_TRUE(errors().empty()) << errors()[0];
}

}  // namespace
