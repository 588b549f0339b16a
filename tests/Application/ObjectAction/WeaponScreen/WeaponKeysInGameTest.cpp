/*
 * Drives the running game scene on stage 1, story 0 with the X (bomb) and C (melee) keys. It
 * checks the bomb gauge, invincibility and the 3D speed halving, the swing length of each move
 * pattern, and charging on a held key.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/MiraBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// Key codes passed to tap and holdKey for X and C.
constexpr int kX = 45;
constexpr int kC = 46;

// The game scene on stage 1, story 0, played with the bomb and melee keys. Nothing
// here looks at pictures: the frames between key presses run without drawing.
class WeaponKeys : public kwtest::GameSceneTest {
protected:
    int story() const override { return 0; }
    void SetUp() override {
        GameSceneTest::SetUp();
        // When the scene did not start, the test stops here before looking up actions.
        if (IsSkipped() || HasFatalFailure()) return;
        player = find<act::PlayerAction>();
        bombs = find<act::PlayerBomAction>();
        damage = find<act::PlayerDamageAction>();
        weapon = find<act::PlayerWeaponAction>();
        give = find<act::GiveWeaponAction>();
        ASSERT_TRUE(player && bombs && damage && weapon && give);
    }
    obj::GOCPlayerStatus& status() { return *player->getPlayer()->getStatus(); }

    act::PlayerAction* player = nullptr;
    act::PlayerBomAction* bombs = nullptr;
    act::PlayerDamageAction* damage = nullptr;
    act::PlayerWeaponAction* weapon = nullptr;
    act::GiveWeaponAction* give = nullptr;
};

TEST_F(WeaponKeys, XFiresTheBombOnceTheGaugeIsFullAndNotDuringAHit) {
    const act::MiraBomAction& mira = *bombs->getMiraBom();
    // Fills the gauge exactly to its cooldown time, the least the key accepts.
    status().setBomTime(status().getBomCooldownTime());
    tap(kX);
    ASSERT_TRUE(bombs->isBombActive());
    // The key routing fires the bomb after the bomb's own update in that frame, so the bomb has
    // not yet counted a frame.
    EXPECT_EQ(mira.getFrameCount(), 0) << "fired by the key routing, after the bomb's own update";
    EXPECT_EQ(status().getBomTime(), 0);
    EXPECT_TRUE(damage->isInvincible());
    updates(10);  // steps 0..9
    auto* speed = find<act::PlayerMoveSpeedAction>();
    const float normal = speed->getBaseNormalSpeed();
    EXPECT_FLOAT_EQ(speed->getNormalSpeed(), normal);
    updates(1);  // step 10
    // From step 10 the normal speed halves, but only in 3D.
    EXPECT_FLOAT_EQ(speed->getNormalSpeed(), handler->is2DMode() ? normal : normal * 0.5f);
    updates(331);  // steps 11..341
    EXPECT_TRUE(mira.isActive());
    tap(kX);  // step 342: the bomb ends in this frame's update, before the key routing
    EXPECT_FALSE(mira.isActive());
    EXPECT_FALSE(bombs->isBombActive()) << "an empty gauge refuses the key";
    EXPECT_FLOAT_EQ(speed->getNormalSpeed(), normal);

    status().setBomTime(status().getBomCooldownTime());
    // After a hit the key is refused. Sixty updates later, the same press fires the bomb.
    damage->damage(1);
    tap(kX);
    EXPECT_FALSE(bombs->isBombActive()) << "not during the hit phase";
    updates(60);
    tap(kX);
    EXPECT_TRUE(bombs->isBombActive());
}

TEST_F(WeaponKeys, CSwingsEachPatternAndAHeldKeyCharges) {
    auto& list = *player->getPlayer()->getSavedWeaponList();
    list.getWeapons().clear();
    // The sample list's sword, stick and giant axe: patterns 0, 1 and 3.
    ASSERT_TRUE(give->giveWeapon("shizuku", false));
    ASSERT_TRUE(give->giveWeapon("magic_stick", false));
    ASSERT_TRUE(give->giveWeapon("giant_axe", false));
    struct Case {
        int index, steps;
    } cases[] = {{0, 41}, {1, 51}, {2, 71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list.setUsingWeaponIndex(c.index);
        tap(kC);
        ASSERT_TRUE(weapon->getWeapon()->isActive());
        updates(1);  // the key's one charging frame; released here
        EXPECT_FALSE(weapon->isCharging());
        int frames = 0;
        // The 200-frame cap turns a swing that never ends into a failed count instead of a hang.
        while (weapon->getWeapon()->isActive() && frames < 200) {
            updates(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.steps);
    }

    list.setUsingWeaponIndex(0);
    driver->holdKey(kC);
    updates(30);
    EXPECT_TRUE(weapon->isCharging());
    // Of the 30 held updates, 29 add weaponCharge + 1 each. With a weapon charge of 0, that gives
    // a count of 29.
    EXPECT_EQ(weapon->getChargeCount(), 29 * (status().getWeaponCharge() + 1));
    EXPECT_FALSE(weapon->isDisabled());
    driver->releaseKey(kC);
    updates(1);
    EXPECT_FALSE(weapon->isCharging());
    updates(2);
    // While the swing runs the weapon is disabled, which is why the key press that follows starts
    // no charge.
    EXPECT_TRUE(weapon->isDisabled()) << "the swing runs";
    driver->holdKey(kC);
    updates(3);
    EXPECT_FALSE(weapon->isCharging()) << "a press mid-swing does nothing";
    driver->releaseKey(kC);
    updates(40);
    EXPECT_FALSE(weapon->getWeapon()->isActive());
}

}  // namespace
