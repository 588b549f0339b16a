#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"
#include "Application/ObjectAction/Event/StaffRollAction.h"
#include "EventWorld.h"
#include "SampleMovie.h"
#include "SampleTree.h"

namespace {

using eventtest::EventWorld;

// The roll without a window: the data root holds no movie, so it cannot start.
struct StaffRoll : ::testing::Test {
    void SetUp() override {
        world.writeAreas(1, {});
        world.build();
        roll = world.component().addAction<act::StaffRollAction>();
        roll->start();
    }
    int stoppedOthers() {
        int n = 0;
        for (act::ObjectAction* a : world.component().getActions()) n += a != roll && a->isStopped();
        return n;
    }
    int others() { return static_cast<int>(world.component().size()) - 1; }
    obj::GOCAbnormalState* mira() { return world.character().getAbnormalStateComponent()->get("mira_level_1"); }

    EventWorld world;
    act::StaffRollAction* roll = nullptr;
};

TEST_F(StaffRoll, StoppingSparesOnlyTheRoll) {
    world.component().setStoppedExceptStaffRoll(true);
    EXPECT_EQ(stoppedOthers(), others());
    EXPECT_FALSE(roll->isStopped());
    world.component().setStoppedExceptStaffRoll(false);
    EXPECT_EQ(stoppedOthers(), 0);
}

// Everything but the roll stands while it plays; without the movie the next update ends it and
// the game goes on towards stage 5.
TEST_F(StaffRoll, AMissingMovieEndsOnTheNextUpdateAndTheGameGoesOn) {
    ASSERT_NE(mira(), nullptr);
    mira()->apply(1, 600);
    ASSERT_TRUE(mira()->isActive());
    roll->play();
    EXPECT_TRUE(roll->isPlaying());
    EXPECT_EQ(roll->getMovie(), -1);
    EXPECT_EQ(stoppedOthers(), others());

    world.frame();
    EXPECT_FALSE(roll->isPlaying());
    EXPECT_EQ(roll->getMovie(), 0);
    // Running again, but for what the area change holds while it moves the player.
    for (act::ObjectAction* a : {static_cast<act::ObjectAction*>(world.fader), static_cast<act::ObjectAction*>(world.player),
                                 static_cast<act::ObjectAction*>(world.areaChange), static_cast<act::ObjectAction*>(world.novel)})
        EXPECT_FALSE(a->isStopped());
    EXPECT_FALSE(mira()->isActive());
    EXPECT_TRUE(world.areaChange->isChanging());
    EXPECT_EQ(world.areaChange->getTargetArea(), act::StaffRollAction::kEndStage);
    EXPECT_TRUE(world.modeChange->isActive());
    EXPECT_EQ(world.modeChange->getTargetMode(), 0);
    const Vec3& saved = world.player->getSavedPosition();
    EXPECT_FLOAT_EQ(saved.x, 1309.0f);
    EXPECT_FLOAT_EQ(saved.y, 0.0f);
    EXPECT_FLOAT_EQ(saved.z, -446.0f);
}

// The event command plays the roll from a script.
TEST_F(StaffRoll, PlayEndingInAnEventScriptPlaysTheRoll) {
    world.writeEvent("ending", "function EventScene()\n Scene(0)\n PlayEnding()\n EndEvent()\nend\n");
    world.areas->runEventScript("/Script/Event/ending.lua", Vec3());
    world.frame();
    EXPECT_FALSE(roll->isPlaying()) << "no movie: over in its first update";
    EXPECT_EQ(world.areaChange->getTargetArea(), act::StaffRollAction::kEndStage);
    EXPECT_FALSE(world.areas->isRunning());
    EXPECT_TRUE(world.errors().empty()) << world.errors()[0];
}

// The sample movie at 16 ms frames: the roll runs for the movie's four seconds and then
// ends by itself (the game's own pacing makes its frames a little longer; see the ending's
// play-through).
TEST_F(StaffRoll, TheSampleMovieEndsByItselfAfterFourSecondsOfFrames) {
    std::filesystem::create_directory_symlink(restest::sampleTree() / "resource" / "movie", "resource/movie");
    kwtest::FakeClock clock;
    roll->play();
    ASSERT_GT(roll->getMovie(), 0);
    int frames = 1;  // the frame that plays it
    for (; roll->isPlaying() && frames < 400; ++frames) {
        clock.advance(16);
        world.frame();
    }
    std::printf("the roll ended by itself on frame %d at 16 ms\n", frames);
    const int movieFrames = tools::kSampleMovieSeconds * 1000 / 16;
    EXPECT_GE(frames, movieFrames - 2);
    EXPECT_LE(frames, movieFrames + 6);
    EXPECT_EQ(world.areaChange->getTargetArea(), act::StaffRollAction::kEndStage);
}

// "bgm_vol" comes from the user's file: anything but a whole number counts as missing.
TEST(StaffRollVolume, TheMovieTakesTwiceTheWholeMusicVolume) {
    struct Case {
        const char* config;
        int volume;
    } cases[] = {
        {R"({"bgm_vol": 50})", 100},  {R"({})", 200},          {R"({"bgm_vol": "loud"})", 200},
        {R"({"bgm_vol": 50.5})", 200}, {R"({"bgm_vol": null})", 200}, {R"({"bgm_vol": 0})", 0},
        {R"({"bgm_vol": 100})", 200}, {R"({"bgm_vol": -3})", 0},       {R"({"bgm_vol": 9223372036854775807})", 2000},
        {R"([50])", 200},             {R"(null)", 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(act::StaffRollAction::movieVolume(nlohmann::json::parse(c.config)), c.volume) << c.config;
}

}  // namespace
