/*
 * Tests the boss and minion actions together with the item, effect and boss-bullet actions they
 * feed, all registered in one action component. Each test drives single actions by calling their
 * update directly. Damage is queued with addDamage and lands only in the next update. The
 * boss-bullet action's state and timer flag decide whether boss damage counts. A dying minion adds
 * break effects to the effect pool and items to the item pool of the current mode. Some tests
 * replace the random source, and TearDown restores it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace {

// The enemy actions over an unloaded resource table (every picture handle 0).
struct Enemies : ::testing::Test {
    // The fixture keeps the pointer each addAction returns so that tests can call that action
    // directly. startAll runs once, after every action is registered.
    void SetUp() override {
        handler.set2DMode(true);
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        items3D = actions.addAction<act::Item3DAction>();
        items2D = actions.addAction<act::Item2DAction>();
        effects = actions.addAction<act::EffectAction>();
        attack = actions.addAction<act::BossBulletAction>();
        actions.startAll();
    }
    // Restores the random source that some tests stub with setRandomFreshForTesting, so a stubbed
    // draw cannot carry into the next test.
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }
    // Indexes the pool by slot with no bounds check, so i must be a valid slot. The cast only
    // turns the signed test index into a vector index.
    obj::GOCEBoss& boss(int i) { return *bosses->getBosses()[static_cast<std::size_t>(i)]; }
    obj::GOCEMinion& minion(int i) { return *minions->getMinions()[static_cast<std::size_t>(i)]; }
    // Counts pooled effects of the given pattern type whether active or not. The tests count type
    // 3, the five effects a minion break adds.
    int effectsOfKind(int kind) const {
        int n = 0;
        for (const auto& e : effects->getEffects()) n += e->getPatternType() == kind ? 1 : 0;
        return n;
    }

    // Members are initialized in declaration order, so the handler exists before actions takes its
    // address. Its fresh loader is never loaded, which leaves every picture handle at 0.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::Item3DAction* items3D = nullptr;
    act::Item2DAction* items2D = nullptr;
    act::EffectAction* effects = nullptr;
    act::BossBulletAction* attack = nullptr;
};

// Each case resets hp to 100 and queues 10 damage. Hp stays 100 until update, and then drops to 90
// only for state 2 with the survive flag off. Every update clears the queued damage, so getDamage
// reads 0 whether or not it landed.
TEST_F(Enemies, BossesTakeDamageOnlyInARunningAttackThatIsNotSurviveTheTimer) {
    bosses->summonBoss(0, 3);
    boss(0).getHealthPoint()->set(100);
    // A lone summoned boss stands at (960, 240), the same point the one-boss formation uses for
    // direction 0 below.
    EXPECT_TRUE(LibHelper::equals(boss(0).getPosition(), Vec3(960, 240, 0)));
    struct Case {
        int state;
        bool survive;
        int hp;
    } cases[] = {{0, false, 100}, {1, false, 100}, {2, true, 100}, {3, false, 100}, {2, false, 90}};
    for (const Case& c : cases) {
        boss(0).getHealthPoint()->set(100);
        attack->setState(c.state);
        attack->setTimeDurability(c.survive);
        bosses->addDamage(0, 10);
        EXPECT_EQ(boss(0).getHealthPoint()->getHp(), 100) << "lands in the next update";
        bosses->update();
        EXPECT_EQ(boss(0).getHealthPoint()->getHp(), c.hp) << c.state << c.survive;
        EXPECT_EQ(bosses->getDamage(0), 0);
    }
}

// Hp is not floored. 5 - 5 gives 0, then two queued 1s add up to -2 in a single update, and the
// boss stays active. getTypeIndex finds slot 2 by kind 7 even after the boss is deactivated, and
// returns -1 for a kind never summoned.
TEST_F(Enemies, ADeadBossStaysLiveAndTypeIndexFindsPastKinds) {
    attack->setState(2);
    bosses->summonBoss(2, 7);
    boss(2).getHealthPoint()->set(5);
    bosses->addDamage(2, 5);
    bosses->update();
    EXPECT_EQ(boss(2).getHealthPoint()->getHp(), 0);
    bosses->addDamage(2, 1);
    bosses->addDamage(2, 1);
    bosses->update();
    EXPECT_EQ(boss(2).getHealthPoint()->getHp(), -2);
    EXPECT_TRUE(boss(2).isActive());
    EXPECT_EQ(bosses->getTypeIndex(7), 2);
    boss(2).setActive(false);  // the binding's flag keeps the kind
    EXPECT_EQ(bosses->getTypeIndex(7), 2);
    EXPECT_EQ(bosses->getTypeIndex(8), -1);
}

// Both areas are centred 60 units below the boss, which stands at (960, 240). Radius 61 contains
// it and deals 4. With radius 60 the boss lies exactly on the rim, counts as outside and takes no
// damage, so hp goes from 100 to 96. The update then empties the area list.
TEST_F(Enemies, DamageAreasHurtOnlyInsideAndLastOneFrame) {
    attack->setState(2);
    bosses->summonBoss(0, 0);
    boss(0).getHealthPoint()->set(100);
    bosses->addDamageArea(Vec3(960, 300, 0), 61.0f, 4);  // 60 away: inside
    bosses->addDamageArea(Vec3(960, 300, 0), 60.0f, 8);  // on the rim: outside
    bosses->update();
    EXPECT_EQ(boss(0).getHealthPoint()->getHp(), 96);
    EXPECT_TRUE(bosses->getDamageAreas().empty());
}

TEST_F(Enemies, FormationsByCountAndDirection) {
    struct Case {
        int live, direction;
        std::vector<Vec3> targets;
    } cases[] = {
        {1, 0, {{960, 240, 0}}},
        {1, 1, {{1320, 540, 0}}},
        {2, 0, {{720, 280, 0}, {1200, 280, 0}}},
        {2, 1, {{1640, 320, 0}, {1640, 760, 0}}},
        {3, 0, {{960, 240, 0}, {770, 400, 0}, {1150, 400, 0}}},
        {3, 1, {{1640, 540, 0}, {1520, 350, 0}, {1520, 730, 0}}},
        {4, 0, {{960, 240, 0}, {660, 540, 0}, {960, 540, 0}, {1260, 540, 0}, {1560, 540, 0}}},
        {4, 1, std::vector<Vec3>(5, Vec3(-350, 240, 0))},
        {5, 0, {{960, 240, 0}, {510, 540, 0}, {810, 540, 0}, {1110, 540, 0}, {1410, 540, 0}}},
        {5, 1, std::vector<Vec3>(5, Vec3(-350, 240, 0))},
    };
    // For each case, after resetPosition, movers run only in the first targets.size() slots, and
    // each must arrive within 30 mover updates. With four or five bosses all five slots move. In
    // direction 1, those counts send every slot to (-350, 240).
    for (const Case& c : cases) {
        // Clearing every slot and resetting every mover keeps the previous case's movement from
        // reaching the next one.
        bosses->desummonAll(false);
        for (int i = 0; i < 5; ++i) {
            boss(i).getMover2D()->reset();
            boss(i).setPosition(Vec3(100, 100, 0));
        }
        // Bosses fill slots from 4 downward, and each summon passes the loop index as its second
        // argument.
        for (int i = 0; i < c.live; ++i) bosses->summonBoss(4 - i, i);  // live slots need not be the first
        // Summoning itself sets a position (960, 240 above), so every boss is moved back to (100,
        // 100) so that its movement starts from there.
        for (int i = 0; i < 5; ++i) boss(i).setPosition(Vec3(100, 100, 0));
        handler.set2DDirectionTarget(c.direction);
        bosses->resetPosition();
        for (int i = 0; i < 5; ++i) {
            const bool moves = static_cast<std::size_t>(i) < c.targets.size();
            EXPECT_EQ(boss(i).getMover2D()->isMoving(), moves) << c.live << "/" << c.direction << " slot " << i;
            if (!moves) continue;
            // The 0.01 tolerance absorbs float error in the interpolated end point.
            for (int f = 0; f < 30; ++f) boss(i).getMover2D()->update();
            EXPECT_NEAR(boss(i).getX(), c.targets[static_cast<std::size_t>(i)].x, 0.01) << c.live << " slot " << i;
            EXPECT_NEAR(boss(i).getY(), c.targets[static_cast<std::size_t>(i)].y, 0.01) << c.live << " slot " << i;
        }
    }
}

// The free stack starts full and pops from 499 down. Summoning slot 10 directly takes it off the
// stack, so 498 more pops use up the 500 slots without yielding 10, and the next pop gives -1.
// Erasing the live slot 10 with effects pushes it back once and adds five type-3 effects. The
// second erase of the now inactive slot adds neither a slot nor effects.
TEST_F(Enemies, MinionSlotsStayOffTheFreeStackWhileLive) {
    EXPECT_EQ(minions->popFreeSlot(), 499);
    minions->summon(499);
    minions->summon(10);  // never popped
    EXPECT_FALSE(minions->getFreeSlots().contains(10));
    for (int n = 0; n < 498; ++n) {
        const int slot = minions->popFreeSlot();
        ASSERT_NE(slot, 10);
        ASSERT_NE(slot, -1);
    }
    EXPECT_EQ(minions->popFreeSlot(), -1);  // full pool: nothing
    minions->erase(minion(10), true);
    minions->erase(minion(10), true);  // not live: nothing
    EXPECT_EQ(minions->getFreeSlots().size(), 1u);
    EXPECT_EQ(effectsOfKind(3), 5);
}

// In 3D, summoning the popped slot 499 returns false, yet the minion is still placed at y 280.
TEST_F(Enemies, SummonIn3DLiftsTo280) {
    handler.set2DMode(false);
    EXPECT_FALSE(minions->summon(minions->popFreeSlot()));
    EXPECT_EQ(minion(499).getY(), 280.0f);
}

// 10 damage on 10 hp leaves 0, which is still alive. Only the next queued point, applied in the
// following update, deactivates the minion, frees its slot and adds five type-3 effects. Those
// effects survive 30 effect updates and all go together in the 31st.
TEST_F(Enemies, AMinionDiesInTheUpdateAfterItsDamageWithItsBreak) {
    const int slot = minions->popFreeSlot();
    minions->summon(slot);
    minion(slot).setPosition(Vec3(400, 400, 0));
    minion(slot).getHealthPoint()->set(10);
    minions->addDamage(slot, 10);
    minions->update();
    EXPECT_TRUE(minion(slot).isActive()) << "0 hp is alive";
    minions->addDamage(slot, 1);
    EXPECT_TRUE(minion(slot).isActive());
    minions->update();
    EXPECT_FALSE(minion(slot).isActive());
    EXPECT_TRUE(minions->getFreeSlots().contains(slot));
    EXPECT_EQ(effectsOfKind(3), 5);
    // The five break effects end together.
    for (int i = 0; i < 30; ++i) effects->update();
    EXPECT_EQ(effectsOfKind(3), 5);
    effects->update();
    EXPECT_EQ(effectsOfKind(3), 0);
}

// At x 2021 the minion counts as off the field. One update deactivates it and returns its slot,
// and no effect is created.
TEST_F(Enemies, AMinionLeavingTheFieldVanishesWithoutEffect) {
    const int slot = minions->popFreeSlot();
    minions->summon(slot);
    minion(slot).setPosition(Vec3(2021, 500, 0));
    minions->update();
    EXPECT_FALSE(minion(slot).isActive());
    EXPECT_TRUE(minions->getFreeSlots().contains(slot));
    EXPECT_EQ(effects->getEffects().size(), 0u);
}

// Worked offsets: in 2D the first drop moves from (500, 300) to (550, 250). In 3D the same offsets
// act on x and z, taking (500, 0, 700) to (550, 0, 650). A count of a billion yields exactly
// kMaxDrops positions.
TEST_F(Enemies, DropsFallWithinFiftyAndAreCapped) {
    obj::GOCEMinion& m = minion(0);
    m.setPosition(Vec3(500, 300, 0));
    EXPECT_TRUE(minions->dropPositions(m).empty()) << "no drop set";
    int draws = 0;
    // The stub returns 0 on even draws and n on odd ones, so a drop's two draws hit both ends of
    // their range.
    LibHelper::setRandomFreshForTesting([&](int n) { return (draws++ % 2 == 0) ? 0 : n; });
    m.setDropItem(1, 2, false);
    const auto at = minions->dropPositions(m);
    ASSERT_EQ(at.size(), 2u);
    // r1 = 0 then r2 = 10000: y - 50 and x + 50.
    EXPECT_TRUE(LibHelper::equals(at[0], Vec3(550, 250, 0)));
    handler.set2DMode(false);
    m.setPosition(Vec3(500, 0, 700));
    EXPECT_TRUE(LibHelper::equals(minions->dropPositions(m)[0], Vec3(550, 0, 650)));
    m.setDropItem(1, 1000000000, false);
    EXPECT_EQ(minions->dropPositions(m).size(), static_cast<std::size_t>(act::MinionAction::kMaxDrops));
}

// n / 2 is the midpoint of each range, which puts every drop on the minion. One minion dies in 2D
// and one in 3D, each dropping two index-3 tool items. Each pool then holds two active items and
// an empty third slot. The 2D items sit at (400, 300, 0) and the 3D items at (400, 70, 500).
TEST_F(Enemies, ADyingMinionDropsItsItemsIntoThePoolOfTheMode) {
    LibHelper::setRandomFreshForTesting([](int n) { return n / 2; });  // every drop at the minion
    for (bool mode2D : {true, false}) {
        handler.set2DMode(mode2D);
        const int slot = minions->popFreeSlot();
        minions->summon(slot);
        minion(slot).setPosition(Vec3(400, 300, 500));
        // Hp 0 plus the single queued point gives -1, so the minion dies in this update.
        minion(slot).getHealthPoint()->set(0);
        minion(slot).setDropItem(3, 2, true);
        minions->addDamage(slot, 1);
        minions->update();
        EXPECT_FALSE(minion(slot).isActive());
    }
    const auto items = items2D->getItems();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(items[static_cast<std::size_t>(i)]->isActive());
        EXPECT_TRUE(LibHelper::equals(items[static_cast<std::size_t>(i)]->getPosition(), Vec3(400, 300, 0)));
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->getIndex(), 3);
        EXPECT_TRUE(items[static_cast<std::size_t>(i)]->isTool());
        const obj::GOItem3D& item3D = *items3D->getItems()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(LibHelper::equals(item3D.getPosition(), Vec3(400, 70, 500)));
    }
    EXPECT_FALSE(items[2]->isActive());
    EXPECT_FALSE(items3D->getItems()[2]->isActive());
}

// A drop count of a billion fills every slot of the 2D item pool, after which spawnItem reports
// -1.
TEST_F(Enemies, AHugeDropFillsThePoolAndNoMore) {
    const int slot = minions->popFreeSlot();
    minions->summon(slot);
    minion(slot).setPosition(Vec3(400, 300, 0));
    minion(slot).setDropItem(3, 1000000000, false);
    minions->addDamage(slot, 1);
    minions->update();
    for (const auto& item : items2D->getItems()) EXPECT_TRUE(item->isActive());
    EXPECT_EQ(items2D->spawnItem(0, 0, 0, false), -1);
}

}  // namespace
