#include <gtest/gtest.h>

#include "MenuTestSupport.h"

namespace menutest {
namespace {

class GameOverAndDifficulty : public MenuTest {
protected:
    void SetUp() override { build(); }
};

TEST_F(GameOverAndDifficulty, GameOverGuardsAndDoesNotFadeMeanwhile) {
    gameOver->open();
    EXPECT_TRUE(bystander->isStopped());
    EXPECT_TRUE(menuKeys->isStopped());
    frames(act::GameOverMenuAction::kGuardFrames - 1, {kDown});
    EXPECT_TRUE(gameOver->isGuarded());
    EXPECT_EQ(gameOver->getFade(), 0.0f);
    EXPECT_EQ(gameOver->getCursor(), 0);
    frames(1);
    EXPECT_FALSE(gameOver->isGuarded());
    press({kDown});
    EXPECT_EQ(gameOver->getCursor(), 1);
    EXPECT_GT(gameOver->getFade(), 0.0f);
    press({kDown});
    EXPECT_EQ(gameOver->getCursor(), 0);
    press({kUp});
    EXPECT_EQ(gameOver->getCursor(), 1);
    frames(60);
    EXPECT_TRUE(bystander->isStopped());  // nothing resumes
}

TEST_F(GameOverAndDifficulty, DifficultyOpensOnTheCurrentLevelAndDecideStaysOpen) {
    handler.setDifficulty(2);
    int closed = 0;
    difficulty->open([&] { ++closed; });
    EXPECT_EQ(difficulty->getCursor(), 2);
    press({kDown});
    press({kShot});
    EXPECT_EQ(handler.getDifficulty(), 3);
    EXPECT_TRUE(difficulty->isShown());
    EXPECT_FALSE(bystander->isStopped());
    press({kDown});
    EXPECT_EQ(difficulty->getCursor(), 0);
    // Cancel and decide in one frame: closes (and advances the event), then sets the level.
    frames(1, {kEsc, kShot});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(handler.getDifficulty(), 0);
    // The menu's own update, after the key routing, hid it in that frame.
    EXPECT_FALSE(difficulty->isShown());
}

}  // namespace
}  // namespace menutest
