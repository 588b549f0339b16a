/*
 * Tests the weapon action and its moves. It covers each pattern's hit-window and end steps with
 * and without a wind-up, where each move places the weapon in 2D and 3D, the rolling size,
 * hit-stop holding, and charging through the melee key step. It also checks pattern 2's still
 * display, the guards against a missing weapon, the damage sum and the swing direction.
 * swingThrough records the steps at which the windows change. Routing repeats the player's melee
 * key step so tests can interleave it with updates in either order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/ObjectAction/Weapon/WeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponAroundRotateMove.h"
#include "Application/ObjectAction/Weapon/WeaponGiantSwingMove.h"
#include "Application/ObjectAction/Weapon/WeaponRollingMove.h"
#include "WeaponScene.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using weapontest::WeaponScene;

// The step at which each window change happened (the first update after the
// start runs step 0); -1 when it never did.
struct SwingLog {
    int opened = -1, closed = -1, disabled = -1, ended = -1;
};

// Updates until the weapon goes inactive or maxSteps pass. It keeps the first opening, the first
// closing after an open window, the first disabled step and the end step.
SwingLog swingThrough(act::WeaponAction& w, int maxSteps) {
    SwingLog log;
    bool wasOpen = false;
    for (int c = 0; c < maxSteps && log.ended < 0; ++c) {
        w.update();
        const obj::GOWeapon& weapon = *w.getWeapon();
        if (weapon.isHitActive() && !wasOpen && log.opened < 0) log.opened = c;
        if (!weapon.isHitActive() && wasOpen && log.closed < 0) log.closed = c;
        if (w.isDisabled() && log.disabled < 0) log.disabled = c;
        if (!weapon.isActive()) log.ended = c;
        wasOpen = weapon.isHitActive();
    }
    return log;
}

// A wind-up shifts every step by its length. Pattern 0 opens for 10 steps and ends at 40. Pattern
// 1 holds open for 50 and ends as it closes. Pattern 3 opens for 40 and ends at 70. Each is
// disabled from step 1. The rolling angle, at 51π/10 and then 171π/10 = (120 + 51)π/10, also turns
// during the wind-up.
TEST_F(WeaponScene, SwingTableByPatternAndWindUp) {
    struct Case {
        int pattern, windUp, opened, closed, ended;
        float finalAngle;  // of the move, from a start angle of 0.5
    } cases[] = {
        {0, 0, 0, 10, 40, 0.5f + kPi - 2 * kPi},
        {0, 120, 120, 130, 160, 0.5f + kPi - 2 * kPi},
        {1, 0, 0, 50, 50, 0.5f + kPi - 51 * kPi / 10},
        {1, 120, 120, 170, 170, 0.5f + kPi - 171 * kPi / 10},
        {3, 0, 0, 40, 70, 0.5f + 2 * kPi / 3 - 2 * kPi},
        {3, 120, 120, 160, 190, 0.5f + 2 * kPi / 3 - 2 * kPi},
    };
    // One holder at (500, 600) serves all cases; each case builds a fresh action.
    obj::GameObject holder(&handler);
    holder.setPosition(Vec3(500, 600, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " wind-up " << c.windUp);
        act::WeaponAction w(&handler);
        w.setHolder(&holder);
        w.setWindUp(c.windUp);
        w.start();
        w.getWeapon()->activate();
        w.setMovePattern(c.pattern);
        w.setSwingAngle(0.5f);
        w.startMove();
        const SwingLog log = swingThrough(w, 400);
        EXPECT_EQ(log.opened, c.opened);
        EXPECT_EQ(log.closed, c.closed);
        EXPECT_EQ(log.ended, c.ended);
        EXPECT_EQ(log.disabled, 1);
        EXPECT_FALSE(w.isDisabled()) << "free again at the end";
        EXPECT_FALSE(w.getWeapon()->isSwingActive());
        const float angle = c.pattern == 0   ? w.getAroundRotateMove()->getAngle()
                            : c.pattern == 1 ? w.getRollingMove()->getAngle()
                                             : w.getGiantSwingMove()->getSwingAngle();
        EXPECT_NEAR(angle, c.finalAngle, 1e-4f);
    }
}

// The expected starts show the same 2D layout moved in 3D. The 2D y offset goes to z, plus 30 for
// patterns 0 and 3. y drops by 400 for patterns 0 and 3 and by 200 for pattern 1. Pattern 3 sits
// 400 out at 2π/3, shifted 100 left.
TEST_F(WeaponScene, PlacementOfTheThreeMovesIn2DAnd3D) {
    obj::GameObject holder(&handler);
    holder.setPosition(Vec3(500, 600, 700));
    struct Case {
        bool mode2D;
        int pattern;
        Vec3 start;  // where the weapon stands after the start, swing angle 0
    } cases[] = {
        {true, 0, {370, 600, 700}},  {false, 0, {370, 200, 730}},
        {true, 1, {500, 600, 700}},  {false, 1, {500, 400, 700}},
        {true, 3, {500 + 400 * std::cos(2 * kPi / 3) - 100, 600 + 400 * std::sin(2 * kPi / 3), 700}},
        {false, 3, {500 + 400 * std::cos(2 * kPi / 3) - 100, 200, 700 + 400 * std::sin(2 * kPi / 3) + 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " 2D " << c.mode2D);
        handler.set2DMode(c.mode2D);
        act::WeaponAction w(&handler);
        w.setHolder(&holder);
        w.start();
        w.getWeapon()->activate();
        w.setMovePattern(c.pattern);
        w.setSwingAngle(0.0f);
        w.startMove();
        const Vec3 p = w.getWeapon()->getPosition();
        EXPECT_NEAR(p.x, c.start.x, 1e-3f);
        EXPECT_NEAR(p.y, c.start.y, 1e-3f);
        EXPECT_NEAR(p.z, c.start.z, 1e-3f);
    }
}

// The size starts at 0 on the swing, reaches 1.7 after 15 updates and stays there.
TEST_F(WeaponScene, RollingGrowsTo1Point7InFifteenSteps) {
    equip("rolling");
    weapon->swing();
    EXPECT_FLOAT_EQ(playerWeapon().getSize(), 0.0f);
    for (int i = 0; i < 15; ++i) weapon->update();
    EXPECT_NEAR(playerWeapon().getSize(), 1.7f, 1e-5f);
    weapon->update();
    EXPECT_NEAR(playerWeapon().getSize(), 1.7f, 1e-5f);
}

// A hit-stop started after a step holds the move: with the hit-stop stepped
// before the move, n frames hold it for n - 1 updates.
TEST_F(WeaponScene, HitStopHoldsTheMove) {
    // Trace: three updates bring the counter to 3. A 5-frame stop then holds it for four updates,
    // and the fifth steps to 4. Restarting after two held updates with a 3-frame stop gives two
    // more held updates and then the step, so the count is 3.
    equip("around");
    weapon->swing();
    for (int i = 0; i < 3; ++i) weapon->update();
    ASSERT_EQ(weapon->getAroundRotateMove()->getCounter(), 3);
    weapon->startTimer(5);
    int held = 0;
    while (weapon->getAroundRotateMove()->getCounter() == 3 && held < 10) {
        weapon->update();
        ++held;
    }
    EXPECT_EQ(held, 5) << "4 held updates, then the fifth steps";
    // A start while one runs restarts it: the reset comes first.
    weapon->startTimer(5);
    weapon->update();
    weapon->update();
    weapon->startTimer(3);
    int more = 0;
    while (weapon->getAroundRotateMove()->getCounter() == 4 && more < 10) {
        weapon->update();
        ++more;
    }
    EXPECT_EQ(more, 3);
}

// The melee step of the key routing, as the player's key control runs it.
struct Routing {
    act::PlayerWeaponAction* weapon;
    obj::GOCPlayerStatus* status;
    // A disabled weapon ignores the key. While held, the first frame starts charging at 0, and
    // each later held frame adds the charge bonus plus 1. Release stops charging but keeps the
    // count.
    void melee(bool held) const {
        if (weapon->isDisabled()) return;
        if (held) {
            weapon->swing();
            if (weapon->isCharging()) {
                weapon->addChargeCount(status->getWeaponCharge() + 1);
            } else {
                weapon->setChargeCount(0);
                weapon->setCharging(true);
            }
        } else {
            weapon->setCharging(false);
        }
    }
};

// Trace: the first held frame starts the charge at 0. Frames 2 to 30 each add 0 + 1, reaching 29.
// Release keeps 29. The weapon then needs 41 frames to go inactive: step 0 and then 40 more.
TEST_F(WeaponScene, HeldKeyChargesBehindTheHolderAndReleasePlaysTheSwing) {
    equip("around");
    character().setPosition(Vec3(960, 900, 0));
    const Routing keys{weapon, &status()};
    // The weapon acts before the key routing in a frame.
    auto frame = [&](bool held) {
        weapon->update();
        keys.melee(held);
    };
    frame(true);
    EXPECT_TRUE(weapon->isCharging());
    EXPECT_EQ(weapon->getChargeCount(), 0);
    for (int i = 1; i < 30; ++i) {
        frame(true);
        EXPECT_EQ(weapon->getAroundRotateMove()->getCounter(), 0) << "held at the start pose";
        // Swing angle -π/2 in front view: the weapon starts behind, below the holder.
        EXPECT_NEAR(playerWeapon().getY(), 900 + 130, 1e-3f);
    }
    EXPECT_EQ(weapon->getChargeCount(), 29);
    frame(false);
    EXPECT_FALSE(weapon->isCharging());
    EXPECT_EQ(weapon->getChargeCount(), 29) << "release keeps the count";
    // The next frame plays step 0, then the swing runs its 40 steps.
    int steps = 0;
    while (playerWeapon().isActive() && steps < 100) {
        frame(false);
        ++steps;
    }
    EXPECT_EQ(steps, 41);
}

// With the state's bonus of 3, the first press starts at 0 and the next two add 3 + 1 each: 0 + 4
// + 4 = 8.
TEST_F(WeaponScene, AChargeStateAddsItsBonusEveryHeldFrame) {
    equip("around");
    const Routing keys{weapon, &status()};
    character().getAbnormalStateComponent()->get("weapon_charge")->apply(2, 10);
    player->update();  // the state writes its bonus on its first frame
    ASSERT_EQ(status().getWeaponCharge(), 3);
    keys.melee(true);
    keys.melee(true);
    keys.melee(true);
    EXPECT_EQ(weapon->getChargeCount(), 8);
}

// A press and release followed by two updates reaches step 1, where the weapon is disabled. A
// further press is dropped, so a third update only moves the counter to 3 and charging stays off.
TEST_F(WeaponScene, APressDuringASwingDoesNothing) {
    equip("around");
    const Routing keys{weapon, &status()};
    keys.melee(true);
    keys.melee(false);
    weapon->update();  // step 0
    weapon->update();  // step 1: disabled
    ASSERT_TRUE(weapon->isDisabled());
    keys.melee(true);
    weapon->update();
    EXPECT_EQ(weapon->getAroundRotateMove()->getCounter(), 3);
    EXPECT_FALSE(weapon->isCharging());
}

// This weapon uses pattern 2: it is shown with index 3, stays where the swing put it for 100
// updates, and never opens a hit window.
TEST_F(WeaponScene, PatternTwoShowsTheWeaponAndNeverMovesIt) {
    collected().getWeapons().clear();
    give->giveWeapon("matsuba", false);
    collected().setUsingWeaponIndex(0);
    character().setPosition(Vec3(300, 300, 0));
    weapon->swing();
    ASSERT_TRUE(playerWeapon().isActive());
    EXPECT_EQ(playerWeapon().getIndex(), 3);
    const Vec3 before = playerWeapon().getPosition();
    for (int i = 0; i < 100; ++i) weapon->update();
    EXPECT_TRUE(playerWeapon().isActive());
    EXPECT_TRUE(LibHelper::equals(playerWeapon().getPosition(), before));
    EXPECT_FALSE(playerWeapon().isHitActive());
}

// Index 0 with no weapons, then -1 and 1 with a single weapon: none selects a weapon, so the swing
// shows nothing.
TEST_F(WeaponScene, NoSwingWithoutAWeaponOrWithTheIndexOutside) {
    for (int equipped : {0, -1, 1}) {
        SCOPED_TRACE(equipped);
        collected().getWeapons().clear();
        if (equipped != 0) give->giveWeapon("around", false);
        collected().setUsingWeaponIndex(equipped);
        weapon->swing();
        EXPECT_FALSE(playerWeapon().isActive());
    }
}

// 21 - 11 puts the weapon's own share at 10, and the multiplier of 3 scales the whole sum: (11 +
// 10) × 3 = 63.
TEST_F(WeaponScene, HitDamageIsMeleePowerPlusTheWeaponsTimesItsMultiplier) {
    equip("around");
    weapon->swing();
    status().setMeleePower(11);
    EXPECT_EQ(weapon->getHitDamage(), 21);
    playerWeapon().getStatus()->setDamageMultiplier(3);
    EXPECT_EQ(weapon->getHitDamage(), 63);
}

// In 2D, view 0 swings at -π/2 and view 1 at 0, whatever the facing. In 3D the swing angle takes
// the facing, 1.25.
TEST_F(WeaponScene, SwingDirectionByModeAndView) {
    equip("around");
    struct Case {
        bool mode2D;
        int view;
        float facing;
        float swing;
    } cases[] = {{true, 0, 1.0f, -kPi / 2}, {true, 1, 1.0f, 0.0f}, {false, 0, 1.25f, 1.25f}};
    for (const Case& c : cases) {
        handler.set2DMode(c.mode2D);
        handler.set2DDirection(c.view);
        character().setAngle(c.facing);
        weapon->swing();
        EXPECT_FLOAT_EQ(weapon->getSwingAngle(), c.swing);
    }
}

}  // namespace
