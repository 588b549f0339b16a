/*
 * Tests the weapon collisions between the player and a boss, and the player's swings against
 * minions and the boss. They check counter reach by difficulty, a boss hit that lands 30 frames
 * after the touch unless countered, counter damage scaled by level, melee protection, enchant
 * routing, and swing damage scaled by charge. The fixture starts the game actions, puts the boss
 * into attack state 2 with 1000 HP, and places the player so its hit point is (960,800). Helpers
 * set weapon status and a hand-made square hit area. frames() advances the boss weapon collision
 * together with the invoke list that carries delayed hits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Application/Collision/BossWeaponCollision.h"
#include "Application/Collision/PlayerWeaponCollision.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/ObjectAction/Weapon/BossWeaponAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace {

// Without pictures a weapon has no size, so its swing area is set by hand: a square of the
// half-width round the centre.
void placeSquare(obj::GOWeapon& weapon, const Vec3& centre, float half) {
    // getHitPolygon returns a const reference, so the cast writes the four corners straight into
    // the weapon's polygon, going round from (-,-) to (-,+).
    const_cast<std::vector<Vec3>&>(weapon.getHitPolygon()) = {{centre.x - half, centre.y - half, 0},
                                                            {centre.x + half, centre.y - half, 0},
                                                            {centre.x + half, centre.y + half, 0},
                                                            {centre.x - half, centre.y + half, 0}};
}

// Looks up a named abnormal state and reports whether it is active; the name is expected to exist.
bool stateActive(component::GOCAbnormalStateComponent& states, const char* name) {
    return states.get(name)->isActive();
}

struct WeaponCollisions : ::testing::Test {
    void SetUp() override {
        handler.set2DMode(true);
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        player = actions.addAction<act::PlayerAction>();
        playerWeapon = actions.addAction<act::PlayerWeaponAction>();
        bossWeapons = actions.addAction<act::BossBulletWeaponAction>();
        actions.addAction<act::EffectAction>();
        attack = actions.addAction<act::BossBulletAction>();
        score = actions.addAction<act::ScoreAction>();
        invokes = actions.addAction<act::InvokeListAction>();
        actions.startAll();
        score->scoreStart();
        // Found through the player action after startAll, from its siblings.
        damage = player->findSibling<act::PlayerDamageAction>();
        // This boss weapon action is a fixture member rather than added through addAction, so it
        // is wired to the component and started by hand.
        bossWeapon.setComponent(&actions);
        bossWeapon.start();
        attack->setState(2);
        bosses->summonBoss(0, 0);
        boss().getHealthPoint()->set(1000);
        character().setPosition(Vec3(960, 840, 0));  // hit point (960, 800)
        character().getStatus()->setHp(12);
        character().getStatus()->setMeleePower(5);
    }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    obj::GOCEBoss& boss() { return *bosses->getBosses()[0]; }
    // The boss swings a weapon whose square touches the hit point.
    void bossSwing(const Vec3& at, std::vector<obj::GOWeaponEnchant> hitEnchants = {},
                   std::vector<obj::GOWeaponEnchant> counterEnchants = {}) {
        // A new status each call, so enchant lists from an earlier swing do not carry over.
        obj::GOWeapon& w = *bossWeapon.getWeapon();
        auto status = std::make_shared<obj::GOWeaponStatus>();
        status->setHitEnchantList(std::move(hitEnchants));
        for (auto& e : counterEnchants) status->addCounterEnchant(e);
        w.activate();
        w.setStatus(status);
        placeSquare(w, at, 20);
        w.setSwingActive(true);
        w.setHitActive(true);
    }
    // The player's weapon out with its counter window open, and its figures.
    void playerCounter(int counterDamage, std::vector<obj::GOWeaponEnchant> counterEnchants = {}) {
        // Opens the counter window with the given counter damage; the weapon gets no hit area
        // here.
        obj::GOWeapon& w = *playerWeapon->getWeapon();
        auto status = std::make_shared<obj::GOWeaponStatus>();
        status->setCounterDamage(counterDamage);
        for (auto& e : counterEnchants) status->addCounterEnchant(e);
        w.activate();
        w.setStatus(status);
        w.setCounterActive(true);
        w.setHitActive(true);
    }
    // One frame is one boss weapon collision update, then one invoke list update, which runs any
    // hit whose delay is up.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            bossWeapon.getCollision()->update(0);
            invokes->update();
        }
    }
    // The player's weapon swung over the point, charged q of its charge time c.
    obj::GOWeapon& playerSwing(const Vec3& at, int hitDamage, int c, int q,
                               std::vector<obj::GOWeaponEnchant> hitEnchants = {}) {
        // A full charge is q equal to c; q is stored on the action, not on the weapon.
        obj::GOWeapon& w = *playerWeapon->getWeapon();
        auto status = std::make_shared<obj::GOWeaponStatus>();
        status->setHitDamage(hitDamage);
        status->setChargeTime(c);
        status->setHitEnchantList(std::move(hitEnchants));
        w.activate();
        w.setStatus(status);
        placeSquare(w, at, 20);
        w.setHitActive(true);
        playerWeapon->setChargeCount(q);
        return w;
    }
    obj::GOCEMinion& minionAt(const Vec3& at) {
        const int slot = minions->popFreeSlot();
        minions->summon(slot);
        obj::GOCEMinion& m = *minions->getMinions()[static_cast<std::size_t>(slot)];
        m.setPosition(at);
        m.getHealthPoint()->set(1000);
        return m;
    }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::PlayerAction* player = nullptr;
    act::PlayerWeaponAction* playerWeapon = nullptr;
    act::BossBulletWeaponAction* bossWeapons = nullptr;
    act::BossBulletAction* attack = nullptr;
    act::ScoreAction* score = nullptr;
    act::InvokeListAction* invokes = nullptr;
    act::PlayerDamageAction* damage = nullptr;
    act::BossWeaponAction bossWeapon{&handler};
};

// Each step of difficulty takes 200 off the counter reach, from 1000 at 0. A difficulty of -1 gets
// 400, the same as 3.
TEST(BossWeaponCounterRange, ByDifficulty) {
    EXPECT_EQ(collision::BossWeaponCollision::counterRange(0), 1000.0f);
    EXPECT_EQ(collision::BossWeaponCollision::counterRange(1), 800.0f);
    EXPECT_EQ(collision::BossWeaponCollision::counterRange(2), 600.0f);
    EXPECT_EQ(collision::BossWeaponCollision::counterRange(3), 400.0f);
    EXPECT_EQ(collision::BossWeaponCollision::counterRange(-1), 400.0f);
}

TEST_F(WeaponCollisions, ACounterReachesFartherOnEasierDifficulties) {
    struct Case {
        int difficulty;
        float distance;
        bool counter;
    } cases[] = {{0, 999, true}, {0, 1001, false}, {3, 399, true}, {3, 401, false}};
    for (const Case& c : cases) {
        handler.setDifficulty(c.difficulty);
        // The square's edge lies `distance` to the left of the hit point.
        bossSwing(Vec3(960 - c.distance - 20, 800, 0));
        // The boss weapon's hit is turned off so only the counter can act on the boss.
        bossWeapon.getWeapon()->setHitActive(false);
        playerCounter(7);
        frames(1);
        bosses->update();
        EXPECT_EQ(boss().getHealthPoint()->getHp() < 1000, c.counter) << c.difficulty << " " << c.distance;
        // The player's swing is expected to be inactive after the frame, in range or not.
        EXPECT_EQ(playerWeapon->getWeapon()->isSwingActive(), false);
        boss().getHealthPoint()->set(1000);
    }
}

// The touch on frame 1 clears the boss weapon's hit flag and queues a pending hit. After 29 more
// frames HP is still 12. Frame 31 takes it to 10, ends the swing and resets the pending hit to -1.
TEST_F(WeaponCollisions, ATouchHurtsThirtyFramesLaterUnlessCountered) {
    bossSwing(Vec3(960, 800, 0));
    frames(1);
    EXPECT_FALSE(bossWeapon.getWeapon()->isHitActive());
    EXPECT_GE(bossWeapon.getCollision()->getPendingHit(), 0);
    frames(29);
    EXPECT_EQ(character().getStatus()->getHp(), 12);
    frames(1);
    EXPECT_EQ(character().getStatus()->getHp(), 10);
    EXPECT_FALSE(bossWeapon.getWeapon()->isSwingActive());
    EXPECT_EQ(bossWeapon.getCollision()->getPendingHit(), -1);
}

TEST_F(WeaponCollisions, ACounterWithinThirtyFramesCancelsTheHurtAndHitsTheBoss) {
    // The counter does 7 plus melee power 5 = 12, times 3 = 36. The 40 frames after it show the
    // queued hurt was dropped.
    character().getStatus()->setLevel(25);  // m = 25 / 10 + 1 = 3 below story 6
    bossSwing(Vec3(960, 800, 0));
    frames(10);
    playerCounter(7);
    frames(1);
    playerWeapon->getWeapon()->setCounterActive(false);
    frames(40);
    EXPECT_EQ(character().getStatus()->getHp(), 12);
    bosses->update();
    EXPECT_EQ(boss().getHealthPoint()->getHp(), 1000 - 3 * (7 + 5));
    handler.setStoryNumber(6);  // from story 6 the level no longer counts
    bossSwing(Vec3(960, 800, 0));
    playerCounter(7);
    frames(1);
    bosses->update();
    // From story 6 only the plain 12 is dealt, on top of the earlier 36.
    EXPECT_EQ(boss().getHealthPoint()->getHp(), 1000 - 36 - 12);
}

// Melee protection keeps HP at 12. Of the hit enchants, ice still lands on the player, while
// strength_up goes to the boss and not the player.
TEST_F(WeaponCollisions, MeleeProtectBlocksTheHurtButNotTheEnchants) {
    character().getStatus()->setMeleeProtect(true);
    bossSwing(Vec3(960, 800, 0), {{"ice", 1, 5}, {"strength_up", 1, 5}});
    frames(31);
    EXPECT_EQ(character().getStatus()->getHp(), 12);
    EXPECT_TRUE(stateActive(*character().getAbnormalStateComponent(), "ice"));
    EXPECT_FALSE(stateActive(*character().getAbnormalStateComponent(), "strength_up"));
    EXPECT_TRUE(stateActive(*boss().getAbnormalStateComponent(), "strength_up"));
}

// With an empty hit enchant list, the counter enchant strength_up ends up on the player.
TEST_F(WeaponCollisions, WithoutHitEnchantsTheCounterEnchantsGoToThePlayer) {
    bossSwing(Vec3(960, 800, 0), {}, {{"strength_up", 1, 5}});
    frames(31);
    EXPECT_TRUE(stateActive(*character().getAbnormalStateComponent(), "strength_up"));
}

// Full charge, 20 of 20: (5 + 10) × 1, plus melee power 5, makes 20. The hit timer equals the
// charge time, 20. Three targets score 3 × 20 × 30 = 1800. Ice lands on a minion and strength_up
// on the player.
TEST_F(WeaponCollisions, APlayerSwingHitsEveryTouchedTargetAndScores) {
    obj::GOCEMinion& a = minionAt(Vec3(500, 500, 0));
    obj::GOCEMinion& b = minionAt(Vec3(530, 500, 0));
    boss().setPosition(Vec3(600, 500, 0));
    obj::GOWeapon& w = playerSwing(Vec3(500, 500, 0), 10, 20, 20, {{"ice", 1, 5}, {"strength_up", 1, 5}});
    playerWeapon->getCollision()->update(w);
    EXPECT_FALSE(w.isHitActive());
    EXPECT_EQ(playerWeapon->getCollision()->getDamage(), 15 + 5);  // (5 + 10) x 1, + melee power
    EXPECT_EQ(playerWeapon->getCollision()->getHitTimer(), 20);
    EXPECT_EQ(score->getScore(), 3 * 20 * 30);
    minions->update();
    bosses->update();
    EXPECT_EQ(a.getHealthPoint()->getHp(), 980);
    EXPECT_EQ(b.getHealthPoint()->getHp(), 980);
    EXPECT_EQ(boss().getHealthPoint()->getHp(), 980);
    EXPECT_TRUE(stateActive(*a.getAbnormalStateComponent(), "ice"));
    EXPECT_TRUE(stateActive(*character().getAbnormalStateComponent(), "strength_up"));
}

// Charge 5 of 20 is 0.25: 15 × 0.25 = 3.75, truncated to 3, plus 5 makes 8. The hit timer is 5,
// the swing is hit-stopped, and no enchant lands.
TEST_F(WeaponCollisions, APartialSwingDealsLessAndNoEnchants) {
    obj::GOCEMinion& m = minionAt(Vec3(500, 500, 0));
    obj::GOWeapon& w = playerSwing(Vec3(500, 500, 0), 10, 20, 5, {{"ice", 1, 5}});
    playerWeapon->getCollision()->update(w);
    EXPECT_TRUE(playerWeapon->getCollision()->isPartialCharge());
    EXPECT_EQ(playerWeapon->getCollision()->getDamage(), 3 + 5);  // 15 x 0.25 truncated, + melee power
    EXPECT_EQ(playerWeapon->getCollision()->getHitTimer(), 5);
    EXPECT_TRUE(playerWeapon->isHitStopped());
    minions->update();
    EXPECT_EQ(m.getHealthPoint()->getHp(), 992);
    EXPECT_FALSE(stateActive(*m.getAbnormalStateComponent(), "ice"));
}

// A fresh minion each round. A charge time of 0 or less counts as full even with a count of 0,
// giving timer 20 and damage 20.
TEST_F(WeaponCollisions, AChargeTimeOfZeroOrLessIsAFullCharge) {
    for (int chargeTime : {0, -10}) {
        minionAt(Vec3(500, 500, 0));
        obj::GOWeapon& w = playerSwing(Vec3(500, 500, 0), 10, chargeTime, 0);
        playerWeapon->getCollision()->update(w);
        EXPECT_FALSE(playerWeapon->getCollision()->isPartialCharge()) << chargeTime;
        EXPECT_EQ(playerWeapon->getCollision()->getHitTimer(), 20);
        EXPECT_EQ(playerWeapon->getCollision()->getDamage(), 20);
    }
}

// While a boss bullet weapon is out, the swing does nothing and keeps its hit flag. With
// survive-the-timer set, the boss takes no damage, yet the minion and the boss each score, 2 × 20
// × 30 = 1200.
TEST_F(WeaponCollisions, NothingWhileABossWeaponIsOutAndBossesOnlyHurtInAnAttack) {
    obj::GOCEMinion& m = minionAt(Vec3(500, 500, 0));
    bossWeapons->setWeaponActive(true);
    obj::GOWeapon& w = playerSwing(Vec3(500, 500, 0), 10, 20, 20);
    playerWeapon->getCollision()->update(w);
    EXPECT_TRUE(w.isHitActive());
    minions->update();
    EXPECT_EQ(m.getHealthPoint()->getHp(), 1000);

    bossWeapons->setWeaponActive(false);
    attack->setTimeDurability(true);
    boss().setPosition(Vec3(500, 500, 0));
    playerWeapon->getCollision()->update(w);
    bosses->update();
    EXPECT_EQ(boss().getHealthPoint()->getHp(), 1000);
    EXPECT_EQ(score->getScore(), 2 * 20 * 30);  // the boss still scores
}

}  // namespace
