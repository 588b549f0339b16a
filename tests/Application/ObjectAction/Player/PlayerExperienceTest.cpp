/*
 * Tests of PlayerExperienceAction: the strict level threshold, per-story level caps, grazes past
 * the threshold, gains spanning several levels, and the level-up display. The threshold is 200 ×
 * level + 200, so 400 at level 1. A plain gain carries its excess into the next level, but a graze
 * drops it. Levels gained stay pending in old_level until the display offers them.
 */
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "PlayerTestSupport.h"

namespace playertest {
namespace {

TEST_F(PlayerScene, TheThresholdIsStrict) {
    handler.setStoryNumber(5);
    // At story 5 and level 1, the threshold is 400.
    EXPECT_EQ(experience->getNextLevelExperience(), 400);
    status().setExperience(399);
    experience->addExperience(1);
    EXPECT_EQ(status().getLevel(), 1);
    // Reaching exactly 400 does not level up; the experience must go above the threshold.
    EXPECT_EQ(status().getExperience(), 400);
    experience->addExperience(1);
    EXPECT_EQ(status().getLevel(), 2);
    // 401 levels up, and the 1 over the threshold carries into level 2.
    EXPECT_EQ(status().getExperience(), 1);
}

TEST_F(PlayerScene, StoryCaps) {
    struct Row {
        int story, level;
        bool gains;
    };
    // Stories 0 to 4 cap the level at 5, 10, 15, 20 and 25; at stories 5 and 9 the rows gain even
    // at 99 and 500.
    const Row rows[] = {{0, 5, true}, {0, 6, false}, {1, 10, true}, {1, 11, false}, {2, 15, true}, {2, 16, false},
                        {3, 20, true}, {3, 21, false}, {4, 25, true}, {4, 26, false}, {5, 99, true}, {9, 500, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.story * 1000 + r.level);
        handler.setStoryNumber(r.story);
        status().setLevel(r.level);
        status().setExperience(0);
        EXPECT_EQ(experience->canGainExperience(), r.gains);
        experience->addGrazeExperience();
        experience->addExperience(3);
        // A graze adds 1 here, so the graze plus 3 gives 4 when gains are allowed.
        EXPECT_EQ(status().getExperience(), r.gains ? 4 : 0);
    }
}

TEST_F(PlayerScene, AGrazeOverTheThresholdDropsTheExcess) {
    handler.setStoryNumber(5);
    status().setExpUp(3);
    status().setExperience(398);
    // With expUp 3 a graze adds 4, so 398 becomes 402.
    experience->addGrazeExperience();  // 402 > 400
    EXPECT_EQ(status().getLevel(), 2);
    // The 2 over the threshold is lost, unlike the 1 kept by addExperience above.
    EXPECT_EQ(status().getExperience(), 0);
}

TEST_F(PlayerScene, ALargeGainLevelsSeveralTimesUntilTheCap) {
    handler.setStoryNumber(5);
    experience->addExperience(401 + 600 + 800);  // 400 at level 1, 600 at 2, 800 at 3
    EXPECT_EQ(status().getLevel(), 4);
    // 1801 - 400 - 600 - 800 = 1 left over at level 4.
    EXPECT_EQ(status().getExperience(), 1);
    handler.setStoryNumber(0);
    status().setLevel(4);
    status().setExperience(0);
    experience->addExperience(5000);  // 1000 at 4, 1200 at 5; level 6 gains no more
    EXPECT_EQ(status().getLevel(), 6);
    EXPECT_EQ(status().getExperience(), 5000 - 1000 - 1200);
}

// One gain opens the display once and clears the bullets, in 3D, when the level before it was below
// 50; the levels gained stay pending (old_level < level) for the display to offer in turn.
TEST_F(PlayerScene, LevelUpBonusesAreNotLost) {
    handler.setStoryNumber(5);
    struct Row {
        int level, gain;
        bool mode2D;
        int levelAfter;
        bool opens;
    };
    // From 48: thresholds 48*200+200 = 9800, 10000, 10200, 10400.
    const Row rows[] = {{48, 9801 + 10000 + 10200 + 10401, false, 52, true},
                        {49, 10001, false, 50, true},
                        {50, 10201, false, 51, false},
                        {10, 2201, true, 11, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        handler.set2DMode(r.mode2D);
        build();
        auto& shots = *bullets->getShotAction();
        status().setLevel(r.level);
        status().setOldLevel(r.level);
        status().setExperience(0);
        const int slot = shots.acquire();
        // One live shot is activated so the check can see whether the bullets were cleared.
        shots.getShots()[static_cast<std::size_t>(slot)]->setActive(true);
        experience->addExperience(r.gain);
        EXPECT_EQ(status().getLevel(), r.levelAfter);
        // Old level stays at the starting level, so every level gained is still pending.
        EXPECT_EQ(status().getOldLevel(), r.level);
        EXPECT_EQ(levelUpDisplay->isShown(), r.opens);
        // The shot is cleared exactly when the display opens.
        EXPECT_EQ(shots.getShots()[static_cast<std::size_t>(slot)]->isActive(), !r.opens);
    }
    // The mode is set back to 3D for the tests that follow.
    handler.set2DMode(false);
}

}  // namespace
}  // namespace playertest
