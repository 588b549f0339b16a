#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Application/Application.h"
#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/StaffRollAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// The sample game at story 2: the camp's ending area plays the movie, and the roll returns
// the player to stage 5.
class EndingPlay : public kwtest::GameSceneTest {
protected:
    bool settleOnStart() const override { return false; }
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        areas = find<act::EventAreaAction>();
        fader = find<act::FaderAction>();
        player = find<act::PlayerAction>();
        roll = find<act::StaffRollAction>();
        invokes = find<act::InvokeListAction>();
        linker = find<act::ScriptLinkerAction>();
        game->finishStageLoad();
        frames(31);
        handler->setStoryNumber(2);
    }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    obj::GOCAbnormalState* mira() { return character().getAbnormalStateComponent()->get("mira_level_1"); }
    // Walks into the ending area, lets the line show and moves the scene on: the roll starts.
    void startEnding() {
        for (int i = 0; i < 10 && !areas->isRunning(); ++i) {
            character().setPosition(Vec3(600, 0, 1200));
            frames(1);
        }
        ASSERT_TRUE(areas->isRunning());
        frames(2);
        ASSERT_FALSE(roll->isPlaying()) << "the line first";
        areas->getSceneCounter()->nextScene();  // the talk key
        for (int i = 0; i < 5 && !roll->isPlaying(); ++i) frames(1);
        ASSERT_TRUE(roll->isPlaying());
    }
    // After the roll: behind black until stage 5 has loaded, then play there in 3D with the camp music.
    void expectBackOnStageFive() {
        bool darkUntilLoaded = true;
        frames(1);
        for (int i = 0; i < 400 && (game->loading() || handler->getStage() != 5); ++i) {
            darkUntilLoaded = darkUntilLoaded && fader->getOpacity() >= 254.0f;
            frames(1);
        }
        EXPECT_TRUE(darkUntilLoaded) << "the overlay hides the way to stage 5";
        frames(10);
        EXPECT_LT(fader->getOpacity(), 250.0f) << "stage 5 fades in";
        EXPECT_EQ(handler->getStage(), 5);
        EXPECT_FALSE(handler->is2DMode());
        EXPECT_NEAR(character().getX(), 1309.0f, 1.0f);
        EXPECT_NEAR(character().getPosition().z, -446.0f, 1.0f);
        EXPECT_EQ(handler->getSoundPlayer()->getCurrentBgm(), 1) << "CAMP_ENV";
        EXPECT_FALSE(mira()->isActive());
        EXPECT_FALSE(roll->isPlaying());
        EXPECT_TRUE(linker->getScriptWrapper()->getErrors().empty()) << linker->getScriptWrapper()->getErrors()[0];
    }
    static bool near(const uint8_t* p, int r, int g, int b, int tolerance) {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    }

    act::EventAreaAction* areas = nullptr;
    act::FaderAction* fader = nullptr;
    act::PlayerAction* player = nullptr;
    act::StaffRollAction* roll = nullptr;
    act::InvokeListAction* invokes = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
};

TEST_F(EndingPlay, TheEndingAreaPlaysTheMovieToItsEndAndReturnsToStageFive) {
    ASSERT_NE(roll, nullptr);
    bool called = false;
    invokes->add([&] { called = true; }, 10);
    startEnding();
    if (HasFatalFailure()) return;
    const int fade = fader->getFrameCounter();
    int played = 1;
    frames(5);
    played += 5;
    const kwtest::Image movie = driver->captureBackScreenImage();
    if (const char* keep = std::getenv("KW_KEEP_PICTURES")) kwtest::writePng(std::string(keep) + "/ending.png", movie);
    EXPECT_TRUE(near(movie.at(50, 50), 230, 180, 40, 24)) << "the movie's gold plate at the top left";
    EXPECT_TRUE(near(movie.at(1800, 960), movie.at(1800, 900)[0], movie.at(1800, 900)[1], movie.at(1800, 900)[2], 8))
        << "no skip gauge while the key is up";
    // Frames of 32 ms from here: the movie runs on the game's clock, so it ends in half the frames.
    // (At 16 ms the game's own pacing stretches a frame to 60 a second, and the roll ends on
    // about its 242nd frame.)
    for (; roll->isPlaying() && played < 400; ++played) {
        frames(1, 32);
        if (played == 70) {
            EXPECT_EQ(fader->getFrameCounter(), fade) << "the fader stands";
            EXPECT_FALSE(called) << "the invoke list stands";
        }
    }
    std::printf("the roll ended by itself after %d frames\n", played);
    EXPECT_GE(played, 115);  // a 4-second movie: 125 frames of 32 ms
    EXPECT_LE(played, 135);
    expectBackOnStageFive();
    EXPECT_TRUE(called);
}

// Held 60, released 1 (the gauge goes), held 120 plays on; the 121st held frame skips.
TEST_F(EndingPlay, ASecondRunSkipsAfterTheMenuKeyIsHeldFor121Frames) {
    ASSERT_NE(mira(), nullptr);
    mira()->apply(1, 600);
    startEnding();
    if (HasFatalFailure()) return;
    driver->holdKey(LibHelper::KEY_ESCAPE);
    frames(60);
    EXPECT_EQ(roll->getSkipCount(), 60);
    const kwtest::Image held = driver->captureBackScreenImage();
    driver->releaseKey(LibHelper::KEY_ESCAPE);
    frames(1);
    EXPECT_EQ(roll->getSkipCount(), 0);
    const kwtest::Image released = driver->captureBackScreenImage();
    if (const char* keep = std::getenv("KW_KEEP_PICTURES")) kwtest::writePng(std::string(keep) + "/skip.png", held);
    // The gauge covers its centre while held and is gone in the released frame.
    const uint8_t* background = released.at(1800, 900);
    EXPECT_TRUE(near(released.at(1800, 960), background[0], background[1], background[2], 8));
    EXPECT_FALSE(near(held.at(1800, 960), background[0], background[1], background[2], 8));
    driver->holdKey(LibHelper::KEY_ESCAPE);
    frames(120);
    EXPECT_TRUE(roll->isPlaying()) << "held 120 frames";
    EXPECT_EQ(roll->getSkipCount(), 120);
    frames(1);
    EXPECT_FALSE(roll->isPlaying()) << "held 121 frames";
    driver->releaseKey(LibHelper::KEY_ESCAPE);
    expectBackOnStageFive();
}

}  // namespace
