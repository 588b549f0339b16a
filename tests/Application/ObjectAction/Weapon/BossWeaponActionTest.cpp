/*
 * Tests the boss weapon action on boss 0: a wind-up, a dash to the focus point, the swing, the
 * return to the saved position, and hiding when the attack state is not 2 or the slot is out of
 * range. SetUp puts the character at (960, 900), summons boss 0, sets attack state 2 and updates
 * the player so the focus point sits at (960, 860). frame() keeps the scene's order: bosses, then
 * player, then boss weapons.
 */
#include <gtest/gtest.h>

#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/ObjectAction/Weapon/BossWeaponAction.h"
#include "WeaponScene.h"

namespace {

class BossWeapon : public weapontest::WeaponScene {
protected:
    void SetUp() override {
        WeaponScene::SetUp();
        character().setPosition(Vec3(960, 900, 0));
        bosses->summonBoss(0, 0);  // "shizuku": pattern 0
        // The 14 here matches the 14-frame dash the timeline test expects.
        boss().setWeaponCustom(14.0f);
        attack->setState(2);
        player->update();  // the focus point follows the character
    }
    obj::GOCEBoss& boss() { return *bosses->getBosses()[0]; }
    act::BossWeaponAction& bossWeapon() { return *bossWeapons->getBossWeapons()[0]; }
    // One frame of the bosses, the player and then the boss weapons, as in the scene.
    void frame() {
        bosses->update();
        player->update();
        bossWeapons->update();
    }
};

// Trace: with a 120-step wind-up, the dash starts on the 117th frame (step 116) and lasts 14
// frames. The windows open four frames later, at step 120, and the boss reaches y 860 by step 130.
// The swing ends at 160, and a 90-frame move then takes the boss back to its saved (960, 240),
// after which the weapon is gone.
TEST_F(BossWeapon, WindUpDashAndReturn) {
    bossWeapons->summonWeapon(0);
    EXPECT_TRUE(bossWeapons->isWeaponActive());
    EXPECT_EQ(bossWeapon().getWindUp(), 120);
    EXPECT_EQ(bossWeapon().getHolder(), &boss());
    for (int f = 0; f < 116; ++f) frame();
    EXPECT_FALSE(boss().getMover2D()->isMoving());
    EXPECT_FALSE(bossWeapon().getWeapon()->isHitActive());
    frame();  // f = 116: the dash
    EXPECT_TRUE(boss().getMover2D()->isMoving());
    EXPECT_EQ(boss().getMover2D()->getFrames(), 14);
    EXPECT_FALSE(bossWeapon().getWeapon()->isSwingActive());
    EXPECT_TRUE(LibHelper::equals(bossWeapon().getSavedPosition(), Vec3(960, 240, 0)));
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_TRUE(bossWeapon().getWeapon()->isHitActive()) << "the windows open at step 120";
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_NEAR(boss().getY(), 860.0f, 0.5f) << "at the focus point";
    // The swing ends at step 160; the boss then returns over 90 frames.
    while (bossWeapon().getWeapon()->isActive() && bossWeapon().getFrameCount() < 400) frame();
    EXPECT_EQ(bossWeapon().getFrameCount(), 160);
    EXPECT_TRUE(boss().getMover2D()->isMoving());
    EXPECT_EQ(boss().getMover2D()->getFrames(), 90);
    for (int i = 0; i < 91; ++i) frame();
    EXPECT_NEAR(boss().getY(), 240.0f, 0.5f);
    EXPECT_FALSE(bossWeapons->isWeaponActive());
}

// In attack state 1 the summon still shows the weapon. One frame later it is hidden, and the boss
// is moving back to the formation.
TEST_F(BossWeapon, HiddenTheNextFrameWhenNotAttacking) {
    attack->setState(1);
    bossWeapons->summonWeapon(0);
    EXPECT_TRUE(bossWeapon().getWeapon()->isActive());
    boss().setPosition(Vec3(100, 100, 0));
    frame();
    EXPECT_FALSE(bossWeapon().getWeapon()->isActive());
    EXPECT_FALSE(bossWeapons->isWeaponActive());
    EXPECT_TRUE(boss().getMover2D()->isMoving()) << "back to the formation";
}

// Switching to attack state 3 after 50 frames hides the weapon on the next frame.
TEST_F(BossWeapon, TheAttackEndingMidSwingHidesTheWeapon) {
    bossWeapons->summonWeapon(0);
    for (int f = 0; f < 50; ++f) frame();
    attack->setState(3);
    frame();
    EXPECT_FALSE(bossWeapons->isWeaponActive());
}

// Slot 5 is rejected along with -1 and 99, so no slot at 5 or above is accepted.
TEST_F(BossWeapon, SummonOutsideTheSlotsIsIgnored) {
    for (int i : {-1, 5, 99}) {
        bossWeapons->summonWeapon(i);
        frame();
        EXPECT_FALSE(bossWeapons->isWeaponActive()) << i;
    }
}

TEST_F(BossWeapon, SwingAimsAtTheFocusPoint) {
    boss().setPosition(Vec3(960, 240, 0));
    bossWeapons->summonWeapon(0);
    // From (960, 240) to the focus point (960, 860), atan2(620, 0) = π/2: straight down the
    // screen.
    EXPECT_NEAR(bossWeapon().getSwingAngle(), std::atan2(860.0f - 240.0f, 0.0f), 1e-5f);
}

}  // namespace
