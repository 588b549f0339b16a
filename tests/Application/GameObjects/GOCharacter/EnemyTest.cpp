/*
 * Checks enemy behaviour without a display: health records, hit points by story number, the boss's
 * grow-in and break effects, and the minion's field bounds, clearing, defeat, movement, facing and
 * picture choice. Scene pairs a GameMasterHandler over a fresh resource loader with an
 * EffectAction that its constructor starts. make() wires a new enemy to that action and registers
 * null enemy states, so the effects an enemy spawns can be counted through getEffects().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/ResourceLoader.h"

namespace {

// A handler over an unloaded resource table: every picture handle is 0.
struct Scene {
    // The handler is declared first, so it already exists when the effect action is built from its
    // address.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    act::EffectAction effects{&handler};
    Scene() { effects.start(); }

    template <class E>
    std::unique_ptr<E> make() {
        auto e = std::make_unique<E>(&handler);
        e->setEffectAction(&effects);
        e->registerEnemyStates(nullptr);
        return e;
    }
};

TEST(GOCEHealthPoint, DamageAddsUpAndDecaysByAThirtiethInIntegers) {
    obj::GOCEHealthPoint hp;
    hp.set(100);
    hp.damage(30);
    EXPECT_EQ(hp.getHp(), 70);
    EXPECT_EQ(hp.getHpMax(), 100);
    EXPECT_EQ(hp.getDamage(), 30);
    const int expected[] = {29, 29, 29};  // below 30 the thirtieth rounds to nothing
    for (int d : expected) {
        hp.decay();
        EXPECT_EQ(hp.getDamage(), d);
    }
    // The tally grows to 29 + 61 = 90 and hp falls to 70 - 61 = 9; one decay then removes 90 / 30
    // = 3.
    hp.damage(61);
    hp.decay();
    EXPECT_EQ(hp.getDamage(), 90 - 3);
    EXPECT_EQ(hp.getHp(), 9);
    // set clears the damage tally along with replacing hp.
    hp.set(5);
    EXPECT_EQ(hp.getDamage(), 0);
}

TEST(GOCEnemy, HitPointsScaleWithTheStoryNumber) {
    GameMasterHandler handler(nullptr);
    obj::GOCEnemy enemy(&handler);
    struct Case {
        int story;
        int hp;
    };
    // Stories 0 to 5 fit 100 plus 50 per story; from story 6 on the value is 480, here with a base
    // of 100.
    const Case cases[] = {{0, 100}, {1, 150}, {3, 250}, {5, 350}, {6, 480}, {12, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        handler.setStoryNumber(c.story);
        // Damage dealt before each call shows that setHpByStoryNumber also resets the maximum and
        // clears the tally.
        enemy.getHealthPoint()->damage(7);
        enemy.setHpByStoryNumber(100);
        EXPECT_EQ(enemy.getHealthPoint()->getHp(), c.hp);
        EXPECT_EQ(enemy.getHealthPoint()->getHpMax(), c.hp);
        EXPECT_EQ(enemy.getHealthPoint()->getDamage(), 0);
    }
}

TEST(GOCEnemy, ResetClearsTheSavedBulletAngleButKeepsTheWeaponCustom) {
    GameMasterHandler handler(nullptr);
    obj::GOCEnemy enemy(&handler);
    // The weapon custom starts at 14; reset zeroes the saved bullet angle but leaves a custom that
    // was set later.
    EXPECT_EQ(enemy.getWeaponCustom(), 14.0f);
    enemy.setSavedBulletAngle(1.5f);
    enemy.setWeaponCustom(20.0f);
    enemy.reset();
    EXPECT_EQ(enemy.getSavedBulletAngle(), 0.0f);
    EXPECT_EQ(enemy.getWeaponCustom(), 20.0f);
}

TEST(GOCEBoss, GrowsFromNothingToItsSizeOverThirtyFrames) {
    Scene s;
    auto boss = s.make<obj::GOCEBoss>();
    boss->setSize(2.0f);
    boss->activate();
    EXPECT_TRUE(boss->isActive());
    EXPECT_EQ(boss->getDrawScale(), 0.0f);  // the first frame draws before any update
    for (int frame = 1; frame <= 30; ++frame) {
        boss->update();
        SCOPED_TRACE(frame);
        if (frame < 30) {
            // Each update adds size / 30 to the draw scale, so at frame 15 it is 2 * 15 / 30 = 1;
            // frame 30 is checked exactly after the loop.
            EXPECT_NEAR(boss->getDrawScale(), 2.0f * static_cast<float>(frame) / 30.0f, 1e-5);
        }
    }
    EXPECT_EQ(boss->getDrawScale(), 2.0f);
    EXPECT_EQ(boss->getFrameCount(), 30);
}

TEST(GOCEBoss, BreakEffectPlaysOnceAndAgainAfterADesummonWithEffect) {
    Scene s;
    auto boss = s.make<obj::GOCEBoss>();
    boss->activate();
    boss->setPosition(Vec3(300, 200, 0));
    // A second break while the boss is already broken spawns nothing, so one effect of pattern
    // type 5 sits at the boss's position.
    boss->playBreakEffect();
    boss->playBreakEffect();
    ASSERT_EQ(s.effects.getEffects().size(), 1u);
    EXPECT_EQ(s.effects.getEffects()[0]->getPatternType(), 5);
    EXPECT_TRUE(LibHelper::equals(s.effects.getEffects()[0]->getPosition(), Vec3(300, 200, 0)));
    // desummon with an effect spawns one more, deactivates the boss and puts it back at the
    // origin; without an effect it spawns none.
    boss->desummon(true);
    EXPECT_EQ(s.effects.getEffects().size(), 2u);
    EXPECT_FALSE(boss->isActive());
    EXPECT_TRUE(LibHelper::equals(boss->getPosition(), Vec3()));
    boss->desummon(false);
    EXPECT_EQ(s.effects.getEffects().size(), 2u);
}

TEST(GOCEBoss, HitPointsClearTheBrokenFlagOnUpdate) {
    Scene s;
    auto boss = s.make<obj::GOCEBoss>();
    boss->activate();
    // With zero hit points an update leaves the broken flag set; once hit points are positive, an
    // update clears it and a new break spawns a second effect.
    boss->getHealthPoint()->set(0);
    boss->playBreakEffect();
    boss->update();  // 0 hit points: still broken
    EXPECT_TRUE(boss->isBroken());
    boss->getHealthPoint()->set(10);
    boss->update();
    EXPECT_FALSE(boss->isBroken());
    boss->playBreakEffect();
    EXPECT_EQ(s.effects.getEffects().size(), 2u);
}

TEST(GOCEBoss, WithoutAnEffectActionNothingSpawns) {
    GameMasterHandler handler(std::make_shared<res::ResourceLoader>());
    obj::GOCEBoss boss(&handler);
    // Without an effect action, the break still marks the boss broken.
    boss.playBreakEffect();
    EXPECT_TRUE(boss.isBroken());
    // An effect action that has not started has no patterns yet.
    act::EffectAction idle(&handler);
    boss.setEffectAction(&idle);
    // desummon with an effect, through an action that was never started, leaves that action's list
    // empty.
    boss.desummon(true);
    EXPECT_TRUE(idle.getEffects().empty());
}

TEST(GOCEBoss, InactiveBossesNeitherUpdateNorCount) {
    Scene s;
    auto boss = s.make<obj::GOCEBoss>();
    // The boss was never activated, so its update does not advance the frame count.
    boss->update();
    EXPECT_EQ(boss->getFrameCount(), 0);
}

TEST(GOCEMinion, OutOfFieldBeyondTheMarginOnly) {
    Scene s;
    auto m = s.make<obj::GOCEMinion>();
    struct Case {
        float x, y;
        bool out;
    };
    // The bounds are inclusive: -100 and 2020 across and -100 and 1180 down stay in, while half a
    // unit further is out; the centre point is in.
    const Case cases[] = {{0, -100.0f, false},   {0, -100.5f, true},  {-100.0f, 0, false}, {-100.5f, 0, true},
                          {2020.0f, 0, false},   {2020.5f, 0, true},  {0, 1180.0f, false}, {0, 1180.5f, true},
                          {960.0f, 540.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        m->setPosition(Vec3(c.x, c.y, 0));
        EXPECT_EQ(m->isOutOfField(), c.out);
    }
    // A far distance of exactly 3840 is not far; 3840.5 is.
    m->setFarDistance(3840.0f);
    EXPECT_FALSE(m->isFar());
    m->setFarDistance(3840.5f);
    EXPECT_TRUE(m->isFar());
}

TEST(GOCEMinion, ClearGivesANewHealthRecordAndKeepsPoolIndexAndDrop) {
    Scene s;
    auto m = s.make<obj::GOCEMinion>();
    m->setPoolIndex(42);
    m->activate();
    m->setDropItem(3, 2, true);
    m->getHealthPoint()->set(50);
    // The old record is kept to show that clear swaps in a new one rather than resetting this one.
    auto old = m->getHealthPoint();
    m->setSpeed(4.0f);
    m->setMovePattern(2);
    m->setBulletPattern(5);
    m->setFarDistance(99.0f);
    m->setSavedEventX(10.0f);
    m->setSavedEventZ(20.0f);
    m->setPosition(Vec3(5, 6, 7));
    // After clear, only the pool index and the drop survive; speed, both patterns, the far
    // distance, the saved event position and the position go to zero.
    m->clear();
    EXPECT_NE(m->getHealthPoint(), old);
    EXPECT_EQ(m->getHealthPoint()->getHp(), 0);
    EXPECT_EQ(old->getHp(), 50);  // holders of the old record still see it
    EXPECT_FALSE(m->isActive());
    EXPECT_EQ(m->getPoolIndex(), 42);
    const obj::GOCEMinionDropItem drop = m->getDropItem();
    EXPECT_TRUE(drop.set);
    EXPECT_EQ(drop.type, 3);
    EXPECT_EQ(drop.count, 2);
    EXPECT_TRUE(drop.tool);
    EXPECT_EQ(m->getSpeed(), 0.0f);
    EXPECT_EQ(m->getMovePattern(), 0);
    EXPECT_EQ(m->getBulletPattern(), 0);
    EXPECT_EQ(m->getFarDistance(), 0.0f);
    EXPECT_TRUE(LibHelper::equals(m->getSavedEventPosition(), Vec3()));
    EXPECT_TRUE(LibHelper::equals(m->getPosition(), Vec3()));
    // A new life clears the drop.
    m->activate();
    EXPECT_FALSE(m->getDropItem().set);
}

TEST(GOCEMinion, DefeatReturnsThePoolIndexOnce) {
    Scene s;
    s.handler.set2DMode(true);
    auto m = s.make<obj::GOCEMinion>();
    m->setPoolIndex(7);
    m->activate();
    m->setPosition(Vec3(400, 300, 0));
    std::vector<int> freeList;
    // A defeat with effects puts the pool index on the free list and spawns five effects of
    // pattern type 3 at the minion's position.
    m->defeat(freeList, true);
    EXPECT_EQ(freeList, std::vector<int>{7});
    ASSERT_EQ(s.effects.getEffects().size(), 5u);
    for (const auto& e : s.effects.getEffects()) {
        EXPECT_EQ(e->getPatternType(), 3);
        EXPECT_TRUE(LibHelper::equals(e->getPosition(), Vec3(400, 300, 0)));
    }
    // Defeating the cleared minion again must not free its slot twice.
    m->defeat(freeList, true);
    EXPECT_EQ(freeList.size(), 1u);
    EXPECT_EQ(s.effects.getEffects().size(), 5u);
    // After reactivation, a defeat without effects frees the slot again but adds no effects.
    m->activate();
    m->defeat(freeList, false);
    EXPECT_EQ(freeList, (std::vector<int>{7, 7}));
    EXPECT_EQ(s.effects.getEffects().size(), 5u);
}

TEST(GOCEMinion, MovesAlongItsAngleOnTheFieldsVerticalAxis) {
    Scene s;
    auto m = s.make<obj::GOCEMinion>();
    for (bool mode2D : {true, false}) {
        SCOPED_TRACE(mode2D);
        s.handler.set2DMode(mode2D);
        // clear and activate before each mode restart the minion, so the frame count reads 1 after
        // one update in both passes.
        m->clear();
        m->activate();
        m->setPosition(Vec3(100, 200, 300));
        // At an angle of pi/2 the cosine is about 0 and the sine is 1, so speed 10 moves only the
        // field's vertical axis, y in 2D and z in 3D; x is checked with a tolerance for the
        // near-zero cosine.
        m->setAngle(static_cast<float>(std::numbers::pi / 2.0));
        m->setSpeed(10.0f);
        m->update();
        EXPECT_NEAR(m->getX(), 100.0f, 1e-4);
        EXPECT_FLOAT_EQ(mode2D ? m->getY() : m->getZ(), mode2D ? 210.0f : 310.0f);
        EXPECT_FLOAT_EQ(mode2D ? m->getZ() : m->getY(), mode2D ? 300.0f : 200.0f);
        EXPECT_EQ(m->getFrameCount(), 1);
    }
}

TEST(GOCEMinion, FacesTheWayItsMoverCarriesIt) {
    Scene s;
    s.handler.set2DMode(true);
    auto m = s.make<obj::GOCEMinion>();
    m->activate();
    m->setAngle(1.0f);
    // One update with the mover started replaces the set angle of 1.0 with the mover's 2.5.
    m->getMover2D()->set(100.0f, 2.5f, 10);
    m->getMover2D()->start();
    m->update();
    EXPECT_FLOAT_EQ(m->getAngle(), 2.5f);
}

TEST(GOCEMinion, GrowsToItsSizeOverThirtyFrames) {
    Scene s;
    auto m = s.make<obj::GOCEMinion>();
    m->setSize(3.0f);
    m->activate();
    EXPECT_EQ(m->getDrawScale(), 0.0f);
    // At size 3, 15 updates give 3 * 15 / 30 = 1.5 and 30 updates give exactly 3.
    for (int i = 0; i < 15; ++i) m->update();
    EXPECT_NEAR(m->getDrawScale(), 1.5f, 1e-5);
    for (int i = 0; i < 15; ++i) m->update();
    EXPECT_EQ(m->getDrawScale(), 3.0f);
}

TEST(GOCEMinionPicture, ChosenByTheSectorOfItsAngleElseItsFirstDirection) {
    Scene s;
    auto m = s.make<obj::GOCEMinion>();
    res::CharacterMotion record;
    record.cellCount = 2;
    record.ticksPerCell = 1;
    record.loop = true;
    // Only directions 1 and 4 have picture lists, and direction 1 is the record's own.
    record.direction = 1;
    record.frames[1] = {11, 12};
    record.frames[4] = {41, 42};
    const std::vector<res::CharacterMotion> table = {record};
    m->getMotion()->setMotionTable(&table);
    m->getMotion()->setMotion(0);
    struct Case {
        float angle;
        int image;
    };
    const float pi = static_cast<float>(std::numbers::pi);
    // Angle pi falls in direction 4's sector and shows 41; each other angle shows direction 1's
    // first cell, 11, whether its sector is 1 or has no list.
    const Case cases[] = {{pi, 41}, {pi * 0.25f, 11}, {0.0f, 11}, {pi * 1.5f, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        m->setAngle(c.angle);
        EXPECT_EQ(m->getImage(), c.image);
    }
    // After two motion updates, direction 4 shows its second cell, 42.
    m->getMotion()->update();
    m->getMotion()->update();
    m->setAngle(pi);
    EXPECT_EQ(m->getImage(), 42);
}

TEST(GOCEMinionPicture, AMinionBelowItsPictureHeightIsLiftedByTheSquare) {
    Scene s;
    auto m = s.make<obj::GOCEMinion>();
    // No picture: height 0, so any y below 0 lifts.
    struct Case {
        float y, drawY;
    };
    // With a picture height of 0, the cases fit y plus y squared for y below 0, so -3 + 9 = 6; 0
    // and above are unchanged.
    const Case cases[] = {{-3.0f, 6.0f}, {0.0f, 0.0f}, {5.0f, 5.0f}};
    for (const Case& c : cases) {
        m->setPosition(Vec3(1, c.y, 2));
        m->updateDrawPosition();
        EXPECT_TRUE(LibHelper::equals(m->getDrawPosition(), Vec3(1, c.drawY, 2))) << c.y;
    }
}

}  // namespace
