/*
 * Tests the bomb actions in the weapon test scene. It checks which bomb fires for a character type
 * and story number, the step each bomb finishes on, and the timelines of damage, shot erasing,
 * effects, granted states and the speed factor. The Bomb fixture puts the character at (960, 900),
 * with the focus point 40 above it. fireAs sets the type and story before firing. runToFinish
 * steps whole frames with updateAll and checks that the player stays invincible before each one.
 * Helpers summon minions with given health and acquire shots at given points, marked erasable or
 * not.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Weapon/AzumaBomAction.h"
#include "Application/ObjectAction/Weapon/MiraBomAction.h"
#include "Application/ObjectAction/Weapon/MiraLevel1BomAction.h"
#include "Application/ObjectAction/Weapon/MiraLevel1StoryBomAction.h"
#include "WeaponScene.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Bomb : public weapontest::WeaponScene {
protected:
    void SetUp() override {
        WeaponScene::SetUp();
        character().setPosition(Vec3(960, 900, 0));
    }
    // Fires as the given character type at the story number.
    void fireAs(int type, int story) {
        // The type and story must be in place before fire(), since the expected bomb depends on
        // both.
        character().setIndex(type);
        handler.setStoryNumber(story);
        bombs->fire();
    }
    // Runs whole frames until the bomb has finished; the step it finished on.
    // Every frame before that the player must be invincible.
    int runToFinish(const act::BomAction& bomb, int limit = 3000) {
        // Returns the index of the update after which the bomb went inactive, or -1 if the limit
        // runs out. Invincibility is checked before each update, including the finishing one.
        for (int frame = 0; frame < limit; ++frame) {
            EXPECT_TRUE(damage->isInvincible()) << "step " << frame;
            actions.updateAll();
            if (!bomb.isActive()) return frame;
        }
        return -1;
    }
    obj::GOCEMinion& minion(int slot) { return *minions->getMinions()[static_cast<std::size_t>(slot)]; }
    obj::GOCEBoss& boss(int slot) { return *bosses->getBosses()[static_cast<std::size_t>(slot)]; }
    // Takes a free slot, summons into it and sets the health, so the minion starts at (960, 300)
    // with exactly hp.
    int placeMinion(int hp) {
        const int slot = minions->popFreeSlot();
        minions->summon(slot);
        minion(slot).setPosition(Vec3(960, 300, 0));
        minion(slot).getHealthPoint()->set(hp);
        return slot;
    }
    // setExtinction carries the erasable flag: the Mira tests expect erasable shots near the focus
    // point to vanish and the others to stay.
    obj::GOBulletShot& placeShot(const Vec3& at, bool erasable) {
        const int slot = bullets->getShotAction()->acquire();
        auto& shot = *bullets->getShotAction()->getShots()[static_cast<std::size_t>(slot)];
        shot.setPosition(at);
        shot.setExtinction(erasable);
        return shot;
    }
};

// Type 0 with story 0 or 4 picks the Mira bomb (finishing at 342), story 5 the story level-one
// bomb and story 6 the level-one bomb (both 230). Type 1 picks Azuma's bomb at 2515 whatever the
// story. Firing empties the gauge. After the finish, every flag is cleared and each effect is
// inactive.
TEST_F(Bomb, ChoiceByTypeAndStoryAndTheFinishStep) {
    struct Case {
        int type, story;
        const act::BomAction* bomb;
        int finish;
    } cases[] = {
        {0, 0, bombs->getMiraBom(), 342},        {0, 4, bombs->getMiraBom(), 342},
        {0, 5, bombs->getMiraLevel1StoryBom(), 230}, {0, 6, bombs->getMiraLevel1Bom(), 230},
        {1, 0, bombs->getAzumaBom(), 2515},      {1, 7, bombs->getAzumaBom(), 2515},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " story " << c.story);
        // Refilled for each case, since each firing empties it.
        status().setBomTime(300);
        fireAs(c.type, c.story);
        EXPECT_EQ(status().getBomTime(), 0);
        EXPECT_TRUE(bombs->isBombActive());
        EXPECT_TRUE(c.bomb->isActive());
        EXPECT_EQ(runToFinish(*c.bomb), c.finish);
        EXPECT_FALSE(bombs->isBombActive());
        EXPECT_FALSE(damage->isInvincible());
        EXPECT_FALSE(bombs->isAnyBombRunning());
        for (const auto& e : c.bomb->getEffects()) EXPECT_FALSE(e->isActive());
    }
}

// Type 2 has no bomb, so the gauge keeps its 300 and no bomb state starts. A type 0 firing
// afterwards still works.
TEST_F(Bomb, ATypeWithoutABombLeavesGaugeAndStateAlone) {
    status().setBomTime(300);
    fireAs(2, 0);
    EXPECT_EQ(status().getBomTime(), 300);
    EXPECT_FALSE(bombs->isBombActive());
    EXPECT_FALSE(bombs->isAnyBombRunning());
    fireAs(0, 0);
    EXPECT_TRUE(bombs->isBombActive()) << "a later bomb is not blocked";
}

// Minion and boss both start with 100000 hp and must lose the same amount on each step. Every hit
// costs 5. Steps 10 to 289 inclusive make 280 hit steps.
TEST_F(Bomb, MiraDamagesEveryMinionAndBossOnSteps10To289) {
    status().setShotPower(8);
    const int slot = placeMinion(100000);
    bosses->summonBoss(0, 0);
    boss(0).getHealthPoint()->set(100000);
    attack->setState(2);
    fireAs(0, 0);
    std::vector<int> hitSteps;
    // 343 updates, steps 0 to 342, so the finishing step is included.
    for (int c = 0; c <= 342; ++c) {
        const int before = minion(slot).getHealthPoint()->getHp();
        const int bossBefore = boss(0).getHealthPoint()->getHp();
        actions.updateAll();
        const int lost = before - minion(slot).getHealthPoint()->getHp();
        EXPECT_EQ(bossBefore - boss(0).getHealthPoint()->getHp(), lost) << c;
        if (lost != 0) {
            EXPECT_EQ(lost, 5) << c;
            hitSteps.push_back(c);
        }
    }
    ASSERT_EQ(hitSteps.size(), 280u);
    EXPECT_EQ(hitSteps.front(), 10);
    EXPECT_EQ(hitSteps.back(), 289);
}

TEST_F(Bomb, MiraErasesNearErasableShotsOnSteps300To341) {
    fireAs(0, 0);
    // 299 updates run steps 0 to 298, so the next update is step 299.
    for (int c = 0; c < 299; ++c) actions.updateAll();
    auto& early = placeShot(Vec3(960, 760, 0), true);  // 100 from the focus point (960, 860)
    actions.updateAll();                               // step 299
    EXPECT_TRUE(early.isActive());
    actions.updateAll();  // step 300
    EXPECT_FALSE(early.isActive());
    auto& kept = placeShot(Vec3(960, 760, 0), false);
    auto& far = placeShot(Vec3(960, 600, 0), true);  // 260 away
    for (int c = 301; c < 341; ++c) actions.updateAll();
    // 40 from the focus point. It is erased on the last erasing step, while the shot 260 away and
    // the non-erasable one stay.
    auto& late = placeShot(Vec3(1000, 860, 0), true);
    actions.updateAll();  // step 341
    EXPECT_FALSE(late.isActive());
    EXPECT_TRUE(kept.isActive());
    EXPECT_TRUE(far.isActive());
    auto& after = placeShot(Vec3(1000, 860, 0), true);
    actions.updateAll();  // step 342: finished
    EXPECT_TRUE(after.isActive());
}

// Azuma's cut-in slides from x 0 to 480 and fades in to 255 over steps 0 to 14. Step 55 destroys
// the minions present and applies azuma_bom at level 1 for 40. A minion placed after that
// survives. Steps 120 and 2455 erase every shot, and the wave effect then follows the focus point.
TEST_F(Bomb, AzumaTimeline) {
    const int present = placeMinion(100);
    fireAs(1, 0);
    const act::AzumaBomAction& azuma = *bombs->getAzumaBom();
    obj::GOEffect& cutIn = azuma.effect(0);
    EXPECT_FLOAT_EQ(cutIn.getX(), 0.0f);
    EXPECT_EQ(cutIn.getAlpha(), 0);
    // 15 updates, steps 0 to 14.
    for (int c = 0; c <= 14; ++c) actions.updateAll();
    EXPECT_FLOAT_EQ(cutIn.getX(), 480.0f);
    EXPECT_EQ(cutIn.getAlpha(), 255);
    for (int c = 15; c <= 55; ++c) actions.updateAll();
    EXPECT_FALSE(minion(present).isActive()) << "destroyed at step 55";
    const auto* state = character().getAbnormalStateComponent()->get("azuma_bom");
    EXPECT_TRUE(state->isActive());
    EXPECT_EQ(state->getLevel(), 1);
    EXPECT_EQ(state->getDuration(), 40);
    const int later = placeMinion(100);
    for (int c = 56; c <= 84; ++c) actions.updateAll();
    EXPECT_TRUE(minion(later).isActive()) << "spawned after step 55";
    EXPECT_NEAR(cutIn.getX(), 680.0f, 1e-2f);
    // alpha := (int)(alpha - 8.5) thirty times from 255 truncates toward zero.
    EXPECT_EQ(cutIn.getAlpha(), -13);
    EXPECT_NEAR(cutIn.getSize(), 1.5f, 1e-4f);
    for (int c = 85; c < 120; ++c) actions.updateAll();
    auto& shot = placeShot(Vec3(100, 100, 0), false);
    actions.updateAll();  // step 120
    EXPECT_FALSE(shot.isActive()) << "every shot, erasable or not";
    for (int c = 121; c < 2455; ++c) actions.updateAll();
    auto& second = placeShot(Vec3(100, 100, 0), false);
    actions.updateAll();  // step 2455
    EXPECT_FALSE(second.isActive());
    const obj::GOEffect& wave = azuma.effect(1);
    EXPECT_TRUE(wave.isActive());
    // (960, 860) is the focus point, 40 above the character at (960, 900).
    EXPECT_TRUE(LibHelper::equals(wave.getPosition(), Vec3(960, 860, 0)));
    character().setPosition(Vec3(500, 900, 0));
    actions.updateAll();  // the player action, after the bomb, moves the focus point
    actions.updateAll();
    EXPECT_TRUE(LibHelper::equals(wave.getPosition(), Vec3(500, 860, 0))) << "it follows the focus point";
}

// Both level-one bombs finish on step 230, the 231st update. The grants come only then, with
// durations depending on the story: 45 and 120 for story 6, and 120 and 9999 for story 5.
TEST_F(Bomb, LevelOneGrantsRunInTheFinishHook) {
    struct Case {
        int story, exHeart, miraLevel1;
    } cases[] = {{6, 45, 120}, {5, 120, 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        auto& states = *character().getAbnormalStateComponent();
        states.resetAll();
        fireAs(0, c.story);
        for (int i = 0; i < 230; ++i) actions.updateAll();
        EXPECT_FALSE(states.get("ex_heart")->isActive()) << "not before the finish";
        actions.updateAll();
        EXPECT_TRUE(states.get("ex_heart")->isActive());
        EXPECT_EQ(states.get("ex_heart")->getDuration(), c.exHeart);
        EXPECT_TRUE(states.get("mira_level_1")->isActive());
        EXPECT_EQ(states.get("mira_level_1")->getDuration(), c.miraLevel1);
    }
}

// The expected angles of effect 2 are 342 and then 684 times -π/240 after one and two whole bombs.
// It therefore advances the same amount per bomb and is not reset by firing.
TEST_F(Bomb, MiraEffectsAndTheTextTurningOnFromBombToBomb) {
    fireAs(0, 0);
    const act::MiraBomAction& mira = *bombs->getMiraBom();
    EXPECT_FLOAT_EQ(mira.effect(0).getAngle(), kPi / 4);
    EXPECT_FLOAT_EQ(mira.effect(2).getAngle(), 0.0f);
    EXPECT_EQ(mira.effect(3).getBlendMode(), 1);
    for (int c = 0; c < 20; ++c) actions.updateAll();
    EXPECT_NEAR(mira.effect(0).getSize(), 1.3f, 1e-4f);
    for (int c = 20; c < 310; ++c) actions.updateAll();
    EXPECT_EQ(mira.effect(3).getAlpha(), 200);
    for (int c = 310; c < 330; ++c) actions.updateAll();
    // After 330 updates, effect 4's alpha has gone below zero.
    EXPECT_EQ(mira.effect(4).getAlpha(), -200) << "left to the blend mode to clamp";
    runToFinish(mira);
    const float afterFirst = mira.effect(2).getAngle();
    EXPECT_NEAR(afterFirst, -342 * kPi / 240, 1e-3f);
    fireAs(0, 0);
    EXPECT_FLOAT_EQ(mira.effect(2).getAngle(), afterFirst) << "kept from the last bomb";
    runToFinish(mira);
    EXPECT_NEAR(mira.effect(2).getAngle(), -684 * kPi / 240, 1e-3f);
}

// The speed factor stays 1 on steps 0 to 9. From step 10 it is 0.5 in 3D and stays 1 in 2D. It is
// back to 1 once the bomb finishes.
TEST_F(Bomb, SpeedFactorHalvesFromStep10In3DOnly) {
    for (bool mode2D : {true, false}) {
        SCOPED_TRACE(mode2D);
        handler.set2DMode(mode2D);
        fireAs(0, 6);
        for (int c = 0; c < 10; ++c) {
            actions.updateAll();
            EXPECT_FLOAT_EQ(bombs->getSpeedFactor(), 1.0f);
        }
        actions.updateAll();  // step 10
        EXPECT_FLOAT_EQ(bombs->getSpeedFactor(), mode2D ? 1.0f : 0.5f);
        runToFinish(*bombs->getMiraLevel1Bom());
        EXPECT_FLOAT_EQ(bombs->getSpeedFactor(), 1.0f);
    }
}

// Mira's bomb (342 steps) finishes long before Azuma's (2515). The bomb state, invincibility and
// halved speed must last until the second one ends.
TEST_F(Bomb, TwoBombsEndTheBombStateOnlyWhenBothFinished) {
    handler.set2DMode(false);
    fireAs(1, 0);  // Azuma's, then Mira's from the event script
    fireAs(0, 0);
    const act::MiraBomAction& mira = *bombs->getMiraBom();
    runToFinish(mira);
    EXPECT_TRUE(bombs->getAzumaBom()->isActive());
    EXPECT_TRUE(bombs->isBombActive());
    EXPECT_TRUE(damage->isInvincible());
    EXPECT_FLOAT_EQ(bombs->getSpeedFactor(), 0.5f);
    runToFinish(*bombs->getAzumaBom());
    EXPECT_FALSE(bombs->isBombActive());
    EXPECT_FALSE(damage->isInvincible());
    EXPECT_FLOAT_EQ(bombs->getSpeedFactor(), 1.0f);
}

// A second firing at step 100 resets the frame count to 0, and the bomb again needs the full 342
// steps.
TEST_F(Bomb, FiringAgainStartsOver) {
    fireAs(0, 0);
    for (int c = 0; c < 100; ++c) actions.updateAll();
    fireAs(0, 0);
    EXPECT_EQ(bombs->getMiraBom()->getFrameCount(), 0);
    EXPECT_EQ(runToFinish(*bombs->getMiraBom()), 342);
}

}  // namespace
