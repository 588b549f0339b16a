/*
 * Plays the sample game in a full game scene, starting from a new game. The test waits out the
 * stage load, then checks the camp's event areas, music and opening fade. It walks into the story
 * area and compares screen captures to see the text window appear and its text type on. It steps
 * through the story's scenes, takes the warp inside the camp, and leaves by the way out to the
 * bridge stage. SetUp finds the actions once, walkInto and the frame helpers drive the scene, and
 * each part of the test starts where the last one left the player and the story number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Application/Collision/GameObjectHandleCollider.h"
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
#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/Sound/SoundPlayer.h"
#include "GameScene.h"

namespace {

// The sample game from a new game on: the camp loads, its story event plays, the warp and
// the way out to the bridge work.
class StageFlowPlay : public kwtest::GameSceneTest {
protected:
    // Settling is turned off, so the test begins while the stage is still loading, as isLoading
    // confirms below.
    bool settleOnStart() const override { return false; }
    void SetUp() override {
        GameSceneTest::SetUp();
        // An early return leaves every action pointer null; the test's first assertion checks load
        // for that.
        if (IsSkipped() || HasFatalFailure()) return;
        load = find<act::StageLoadAction>();
        areas = find<act::EventAreaAction>();
        fader = find<act::FaderAction>();
        player = find<act::PlayerAction>();
        novel = find<act::NovelAction>();
        linker = find<act::ScriptLinkerAction>();
    }
    // Until the stage load is done; nothing is drawn meanwhile.
    int finishStageLoad() { return game->finishStageLoad(300); }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    // Stands the player on a point and waits until an event starts.
    bool walkInto(const Vec3& p) {
        // Puts the player on the point again on each of up to ten frames and stops as soon as an
        // event area runs. A false result means no event started within those ten frames.
        for (int i = 0; i < 10 && !areas->isRunning(); ++i) {
            character().setPosition(p);
            frames(1);
        }
        return areas->isRunning();
    }
    // Pixels of a box that differ between two captures.
    static int changed(const kwtest::Image& a, const kwtest::Image& b, int x0, int y0, int x1, int y1) {
        // Counts pixels in the half-open box [x0,x1) by [y0,y1) where any of the first three
        // channels differ. The break counts a pixel once even when several channels differ.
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
    // Script errors gathered by the linker's script wrapper while the game ran.
    std::vector<std::string> errors() const { return linker->getScriptWrapper()->getErrors(); }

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
    EXPECT_EQ(areas->getAreas().size(), 9u);
    EXPECT_EQ(handler->getSoundPlayer()->getCurrentBgm(), 1) << "CAMP_ENV";
    EXPECT_GT(fader->getOpacity(), 200.0f) << "black as the camp appears";
    frames(30);
    EXPECT_FLOAT_EQ(fader->getOpacity(), 0.0f);
    // The number of ground models after the camp loads; the warp later must leave this count
    // unchanged.
    const std::size_t ground = character().getHandleCollider()->getModels().size();
    EXPECT_GE(ground, 1u);

    // Area 0: the story scene types its text box.
    const kwtest::Image before = driver->captureBackScreenImage();
    // The before capture is taken outside the area. The early capture comes 6 frames into the
    // event and the later one 30 frames after that.
    ASSERT_TRUE(walkInto(Vec3(0, 0, 1200)));
    frames(6);
    const kwtest::Image early = driver->captureBackScreenImage();
    frames(30);
    const kwtest::Image later = driver->captureBackScreenImage();
    // The later picture is written out only when this environment variable names a folder.
    if (const char* keep = std::getenv("KW_KEEP_PICTURES")) kwtest::writePng(std::string(keep) + "/story.png", later);
    EXPECT_TRUE(novel->getText()->isActive());
    // The window box is 1000 by 200 pixels, and more than 5000 changed pixels shows the window
    // appeared. The narrower box over the first line checks that the text changed between the two
    // later captures.
    EXPECT_GT(changed(before, early, 460, 760, 1460, 960), 5000) << "the text window";
    EXPECT_GT(changed(early, later, 460, 770, 1460, 850), 50) << "the first line types on";
    auto* counter = areas->getSceneCounter();
    // Each nextScene moves the counter up by one, with 20 frames given per scene. After scene 4,
    // 140 updates let the event end and raise the story number to 1.
    for (int scene = 1; scene <= 4; ++scene) {
        counter->nextScene();  // the talk key
        frames(20);
        EXPECT_EQ(counter->getScene(), scene);
    }
    updates(140);
    EXPECT_FALSE(areas->isRunning());
    EXPECT_EQ(handler->getStoryNumber(), 1);
    EXPECT_FALSE(novel->getText()->isActive());

    // Area 2 warps within the camp: the ground stays.
    character().setPosition(Vec3(0, 0, 0));
    frames(2);
    ASSERT_TRUE(walkInto(Vec3(1200, 0, 0)));
    updates(230);
    EXPECT_FALSE(areas->isRunning());
    // Entering at x 1200 lands the player at x -1200.
    EXPECT_FLOAT_EQ(character().getX(), -1200.0f);
    EXPECT_EQ(character().getHandleCollider()->getModels().size(), ground);

    // The way out loads the bridge.
    ASSERT_TRUE(walkInto(Vec3(0, 0, -1500)));
    updates(110);
    finishStageLoad();
    updates(120);
    EXPECT_EQ(handler->getStage(), 2);
    EXPECT_EQ(areas->getAreas().size(), 6u);
    EXPECT_FALSE(areas->isRunning());
    EXPECT_EQ(handler->getSoundPlayer()->getCurrentBgm(), 1) << "an area change starts no music";
    // gtest streams the message only when the expectation fails, so errors()[0] is read only when
    // the list has an entry.
    EXPECT_TRUE(errors().empty()) << errors()[0];
}

}  // namespace
