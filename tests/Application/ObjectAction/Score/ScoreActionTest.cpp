/*
 * Tests the score and its bonus on a component that holds only a player action and a score action.
 * SetUp starts all actions and then looks up the bonus as a sibling of the score, so every test
 * sees the same set of actions. The tests check that amounts count only after scoreStart, that
 * they are scaled by the exp-up level plus one, and that the total is clamped to 32 bits. They
 * also check how the bonus runs down frame by frame, and how it can be frozen, refused, replaced,
 * taken or cancelled.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Resource/ResourceLoader.h"

namespace {

// The bonus is looked up only after startAll, because SetUp never adds it itself; before the start
// there is nothing to find.
struct Score : ::testing::Test {
    void SetUp() override {
        playerAction = actions.addAction<act::PlayerAction>();
        score = actions.addAction<act::ScoreAction>();
        actions.startAll();
        bonus = score->findSibling<act::ScoreBonusAction>();
    }
    // The level set here is what the score turns into its multiplier: level 1 gives a factor of 2
    // and level 0 gives a factor of 1.
    void expUp(int level) { playerAction->getPlayer()->getStatus()->setExpUp(level); }
    // Runs the bonus down until it stops; the number of updates it ran.
    int runDown() {
        int frames = 0;
        // The cap of 100000 updates ends the loop even for a bonus that never stops running, such
        // as a frozen one.
        while (bonus->isRunning() && frames < 100000) {
            bonus->update();
            ++frames;
        }
        return frames;
    }

    // The handler is declared before the component because the component takes its address, and
    // members are built in declaration order.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::PlayerAction* playerAction = nullptr;
    act::ScoreAction* score = nullptr;
    act::ScoreBonusAction* bonus = nullptr;
};

TEST_F(Score, TheBonusFollowsTheScoreInTheList) {
    const auto list = actions.getActions();
    ASSERT_NE(bonus, nullptr);
    // The check runs at each place the score appears, and i + 1 < size keeps list[i + 1] inside
    // the list.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i] == score) {
            EXPECT_EQ(list[i + 1], bonus);
        }
    }
}

// Adds, subtracts and a bonus given before scoreStart are all dropped, and a second scoreStart
// resets the total.
TEST_F(Score, NothingCountsBeforeTheStart) {
    score->add(100);
    score->subtract(7);
    bonus->setBonus(10, 500);
    EXPECT_EQ(score->getScore(), 0);
    EXPECT_FALSE(score->isCounting());
    EXPECT_FALSE(bonus->isRunning());
    score->scoreStart();
    score->add(100);
    EXPECT_EQ(score->getScore(), 100);
    score->scoreStart();  // starts over at 0
    EXPECT_EQ(score->getScore(), 0);
}

// Worked: at level 1, add(10) counts 20 and subtract(35) counts 70, so 20 - 70 = -50. Back at
// level 0, add(5) gives -45.
TEST_F(Score, AmountsAreMultipliedByTheExpUpLevelPlusOne) {
    score->scoreStart();
    expUp(1);
    score->add(10);  // a graze
    EXPECT_EQ(score->getScore(), 20);
    score->subtract(35);
    EXPECT_EQ(score->getScore(), -50);
    expUp(0);
    score->add(5);
    EXPECT_EQ(score->getScore(), -45);
}

// Subtracting 1000 after the clamp still gives max, so the total has to be carried wider than 32
// bits. Three subtractions of max give -3 * max, which is clamped to min.
TEST_F(Score, TheSumKeepsItsSignAndClampsToThirtyTwoBits) {
    score->scoreStart();
    score->add(std::numeric_limits<int>::max());
    score->add(1000);
    EXPECT_EQ(score->getScore(), std::numeric_limits<int>::max());
    score->subtract(1000);  // the 64-bit sum is still exact
    EXPECT_EQ(score->getScore(), std::numeric_limits<int>::max());
    score->subtract(1);
    EXPECT_EQ(score->getScore(), std::numeric_limits<int>::max() - 1);
    score->scoreStart();
    for (int i = 0; i < 3; ++i) score->subtract(std::numeric_limits<int>::max());
    EXPECT_EQ(score->getScore(), std::numeric_limits<int>::min());
}

// A factor of 1 shows the value alone; a factor above 1 adds "x" and the factor.
TEST_F(Score, BonusTextShowsTheFactorAboveOne) {
    EXPECT_EQ(act::ScoreBonusAction::bonusText(12000, 1), "Bonus:12000");
    EXPECT_EQ(act::ScoreBonusAction::bonusText(12000, 2), "Bonus:12000x2");
    score->scoreStart();
    expUp(1);
    EXPECT_EQ(score->getMultiplier(), 2);
}

// Each case runs seconds * 60 + 1 updates and subtracts value / (seconds * 60), rounded down, on
// each one. Worked: 6000 / 3600 = 1, and 6000 - 3601 = 2399. For the last case, 1000 / 120 = 8, so
// 121 steps of 8 are taken.
TEST_F(Score, BonusRunsDownByUnsignedStepsOverFramesPlusOne) {
    score->scoreStart();
    struct Case {
        int seconds, value, updates, left;
    } cases[] = {
        {60, 3600, 3601, -1},
        {60, 6000, 3601, 2399},
        {1, 30, 61, 30},  // a step of 0: the value stays
        {2, 1000, 121, 1000 - 121 * 8},
    };
    for (const Case& c : cases) {
        bonus->setBonus(c.seconds, c.value);
        EXPECT_EQ(runDown(), c.updates) << c.value;
        EXPECT_EQ(bonus->getValue(), c.left) << c.value;
        EXPECT_FALSE(bonus->isRunning());
    }
}

// Lengths of 9999, 20000, 0 and -5 seconds all leave the bonus running but frozen at 5000 through
// 1000 updates. takeBonus then hands over that value and stops the bonus.
TEST_F(Score, FrozenAndRefusedBonuses) {
    score->scoreStart();
    for (int seconds : {9999, 20000, 0, -5}) {
        bonus->setBonus(seconds, 5000);
        for (int i = 0; i < 1000; ++i) bonus->update();
        EXPECT_TRUE(bonus->isRunning()) << seconds;
        EXPECT_TRUE(bonus->isFrozen()) << seconds;
        EXPECT_EQ(bonus->getValue(), 5000) << seconds;
    }
    EXPECT_EQ(bonus->takeBonus(), 5000);
    EXPECT_FALSE(bonus->isRunning());
    bonus->setBonus(10, -100);  // ignored
    EXPECT_FALSE(bonus->isRunning());
    bonus->setBonus(10, 600);
    bonus->update();
    bonus->setBonus(10, 1200);  // replaces the running one
    EXPECT_EQ(bonus->getValue(), 1200);
    bonus->cancel();
    EXPECT_FALSE(bonus->isRunning());
}

}  // namespace
