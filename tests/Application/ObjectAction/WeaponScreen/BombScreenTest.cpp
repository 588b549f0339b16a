#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Weapon/MiraBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// Pixels of the box around the screen centre close to the dial's face colour.
int dialFacePixels(const kwtest::Image& screen) {
    int n = 0;
    for (int y = 390; y < 690; y += 3)
        for (int x = 810; x < 1110; x += 3) {
            const uint8_t* p = screen.at(x, y);
            if (std::abs(p[0] - 80) < 30 && std::abs(p[1] - 45) < 30 && std::abs(p[2] - 135) < 30) ++n;
        }
    return n;
}

// Mira's bomb in the running game scene on stage 1, story 0. The frames between
// the looked-at ones run without drawing.
struct BombScreen : kwtest::GameSceneTest {
    int story() const override { return 0; }
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        bombs = find<act::PlayerBomAction>();
        damage = find<act::PlayerDamageAction>();
        player = find<act::PlayerAction>();
        ASSERT_TRUE(bombs && damage && player);
    }
    obj::GOCPlayerStatus& status() { return *player->getPlayer()->getStatus(); }
    int dialNow() {
        const kwtest::Image screen = driver->captureBackScreenImage();
        if (const char* keep = std::getenv("KW_KEEP_PICTURES"))
            kwtest::writePng(std::string(keep) + "/bomb_" + std::to_string(++shots) + ".png", screen);
        return dialFacePixels(screen);
    }
    int shots = 0;

    act::PlayerBomAction* bombs = nullptr;
    act::PlayerDamageAction* damage = nullptr;
    act::PlayerAction* player = nullptr;
};

// In the 2D field.
TEST_F(BombScreen, MiraBombShowsItsDialAndEndsAfter342Steps) {
    handler->set2DMode(true);
    frames(1);
    EXPECT_LT(dialNow(), 50);

    status().setBomTime(300);
    bombs->fire();
    EXPECT_EQ(status().getBomTime(), 0);
    EXPECT_TRUE(damage->isInvincible());
    updates(19);
    frames(1);  // steps 0..19: the dial at its full size
    EXPECT_GT(dialNow(), 2000);
    const act::MiraBomAction& mira = *bombs->getMiraBom();
    updates(322);  // steps 20..341
    EXPECT_TRUE(mira.isActive());
    EXPECT_TRUE(damage->isInvincible());
    frames(1);  // step 342
    EXPECT_FALSE(mira.isActive());
    EXPECT_FALSE(bombs->isBombActive());
    EXPECT_FALSE(damage->isInvincible());
    EXPECT_LT(dialNow(), 50);
}

// In the camp in 3D the dial stands over the stage, and the run drops from 14.4 to 7.2 a
// frame from step 10 on.
TEST_F(BombScreen, MiraBombIn3DShowsItsDialOverTheStageAndHalvesTheRun) {
    ASSERT_FALSE(handler->is2DMode());
    EXPECT_LT(dialNow(), 50);
    status().setBomTime(300);
    bombs->fire();
    driver->holdKey(LibHelper::KEY_UP);
    std::vector<float> steps;
    float z = player->getPlayer()->getZ();
    for (int f = 0; f < 20; ++f) {  // steps 0..19, the last one drawn
        if (f < 19)
            updates(1);
        else
            frames(1);
        steps.push_back(player->getPlayer()->getZ() - z);
        z = player->getPlayer()->getZ();
    }
    driver->releaseKey(LibHelper::KEY_UP);
    EXPECT_GT(dialNow(), 2000) << "the dial over the stage";
    // The key's first frame turns the character; its step shows from the next one.
    for (int f = 1; f <= 10; ++f) EXPECT_NEAR(steps[static_cast<std::size_t>(f)], 14.4f, 0.01f) << "step " << f;
    for (int f = 11; f < 20; ++f) EXPECT_NEAR(steps[static_cast<std::size_t>(f)], 7.2f, 0.01f) << "step " << f;
    updates(323);  // steps 20..342
    EXPECT_FALSE(bombs->isBombActive());
    frames(1);
    EXPECT_LT(dialNow(), 50);
}

}  // namespace
