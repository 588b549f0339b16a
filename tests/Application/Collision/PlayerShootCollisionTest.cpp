/*
 * Drives the player shot collision through a full set of game actions. Shots are hit against
 * minions and a summoned boss, and the tests check deactivation, score, hit effects and damage
 * that lands on the target's next update. A fixture registers bosses, minions, the player, shots,
 * effects, the boss attack and score in one ObjectActionComponent, starts them all and starts
 * scoring. Helpers reuse pool shot 0 and summon minions into free slots. Each test calls the
 * collision update, or the pool's retarget and update, directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Application/Collision/PlayerShootCollision.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace {

// Player shots against the enemies, over an unloaded resource table: every
// shot kind has size 0, so a minion is hit within 80 and a boss within 150.
struct PlayerShots : ::testing::Test {
    void SetUp() override {
        handler.set2DMode(true);
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        player = actions.addAction<act::PlayerAction>();
        shots = actions.addAction<act::PlayerShootAction>();
        effects = actions.addAction<act::EffectAction>();
        attack = actions.addAction<act::BossBulletAction>();
        score = actions.addAction<act::ScoreAction>();
        actions.startAll();
        score->scoreStart();
    }
    // Always pool shot 0, so each call reconfigures and reactivates the same shot. The default
    // power is 2.
    obj::GOBulletPlayerShoot& shotAt(const Vec3& at, int power = 2) {
        obj::GOBulletPlayerShoot& shot = *shots->getPlayerShots()[0];
        shot.setActive(true);
        shot.setPosition(at);
        shot.setPower(power);
        return shot;
    }
    // Takes a free slot, summons into it and gives the minion 100 HP so damage shows as 100 minus
    // the hit.
    obj::GOCEMinion& minionAt(const Vec3& at) {
        const int slot = minions->popFreeSlot();
        minions->summon(slot);
        obj::GOCEMinion& m = *minions->getMinions()[static_cast<std::size_t>(slot)];
        m.setPosition(at);
        m.getHealthPoint()->set(100);
        return m;
    }
    // Counts effects whose pattern type is 2, the kind these tests expect a hit to spawn.
    int hitEffects() const {
        int n = 0;
        for (const auto& e : effects->getEffects()) n += e->getPatternType() == 2 ? 1 : 0;
        return n;
    }
    // One collision pass for one shot; nothing else in the pool is updated.
    void collide(obj::GOBulletPlayerShoot& shot) { shots->getCollision()->update(shot); }

    // The loader is never loaded, which gives every shot kind size 0 as the fixture comment
    // describes.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::PlayerShootAction* shots = nullptr;
    act::EffectAction* effects = nullptr;
    act::BossBulletAction* attack = nullptr;
    act::ScoreAction* score = nullptr;
    act::PlayerAction* player = nullptr;
};

// Minions a and b are 20 from the shot and hit; far is exactly 80 away and missed. Two hits score
// 2 × 70 = 140, yet the spent shot spawns one effect. HP changes only when minions->update() runs.
TEST_F(PlayerShots, OneShotHurtsEveryOverlappingMinionOnTheirNextUpdate) {
    obj::GOCEMinion& a = minionAt(Vec3(500, 500, 0));
    obj::GOCEMinion& b = minionAt(Vec3(540, 500, 0));
    obj::GOCEMinion& far = minionAt(Vec3(600, 500, 0));  // 80 away: on the rim, missed
    obj::GOBulletPlayerShoot& shot = shotAt(Vec3(520, 500, 0));
    collide(shot);
    EXPECT_FALSE(shot.isActive());
    EXPECT_EQ(score->getScore(), 140);
    EXPECT_EQ(hitEffects(), 1);
    const int damage = shots->getCollision()->getDamage();
    const auto status = player->getPlayer()->getStatus();
    EXPECT_EQ(damage, 2 + status->getShotPower() + status->getShotStrengthUp());
    EXPECT_EQ(a.getHealthPoint()->getHp(), 100);
    minions->update();
    EXPECT_EQ(a.getHealthPoint()->getHp(), 100 - damage);
    EXPECT_EQ(b.getHealthPoint()->getHp(), 100 - damage);
    EXPECT_EQ(far.getHealthPoint()->getHp(), 100);
}

// The boss sits at (960,240), so a shot 149 below is just inside 150. Of the five rows, only
// attack state 2 without survive-the-timer hits. That gives one damage on the next boss update and
// one score of 70.
TEST_F(PlayerShots, BossesAreHitOnlyInARunningAttackThatIsNotSurviveTheTimer) {
    bosses->summonBoss(0, 0);
    obj::GOCEBoss& boss = *bosses->getBosses()[0];
    boss.getHealthPoint()->set(100);
    struct Case {
        int state;
        bool survive;
        bool hit;
    } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, false, false}, {2, false, true}};
    for (const Case& c : cases) {
        attack->setState(c.state);
        attack->setTimeDurability(c.survive);
        obj::GOBulletPlayerShoot& shot = shotAt(Vec3(960, 240 + 149, 0));
        collide(shot);
        EXPECT_EQ(!shot.isActive(), c.hit) << c.state << c.survive;
        shot.setActive(false);
    }
    bosses->update();
    EXPECT_EQ(boss.getHealthPoint()->getHp(), 100 - shots->getCollision()->getDamage());
    EXPECT_EQ(score->getScore(), 70);
}

// The minion stands on the boss's spot and the shot is 10 from both. The minion takes the hit and
// its 70 points, and the boss records no damage.
TEST_F(PlayerShots, AShotSpentOnAMinionSkipsTheBosses) {
    attack->setState(2);
    bosses->summonBoss(0, 0);
    minionAt(Vec3(960, 240, 0));
    collide(shotAt(Vec3(960, 250, 0)));
    EXPECT_EQ(score->getScore(), 70);
    EXPECT_EQ(bosses->getDamage(0), 0);
}

// In 3D a shot whose projection falls outside 1920 by 1080 is removed with no effect and no score.
// The assertion checks the camera really puts it off screen.
TEST_F(PlayerShots, A3DShotOffTheScreenVanishesWithoutEffect) {
    handler.set2DMode(false);
    LibHelper::setCameraPositionAndTarget(Vec3(0, 500, -1000), Vec3(0, 0, 0));
    const Vec3 far(100000, 0, 0);
    const Vec3 seen = LibHelper::worldToScreen(far);
    ASSERT_TRUE(seen.x < 0 || seen.x > 1920 || seen.y < 0 || seen.y > 1080);
    obj::GOBulletPlayerShoot& shot = shotAt(far);
    collide(shot);
    EXPECT_FALSE(shot.isActive());
    EXPECT_EQ(hitEffects(), 0);
    EXPECT_EQ(score->getScore(), 0);
}

// Retargeting ignores the boss unless the attack is running (state 2) and not survive-the-timer.
// It then aims at atan2(dy, dx): 240 by 960. A minion 500 away wins over the roughly 990-away
// boss. A lone minion 2000 away leaves the angle as set.
TEST_F(PlayerShots, HomingTurnsToTheNearestMinionThenToAHurtableBoss) {
    obj::GOBulletPlayerShoot& shot = shotAt(Vec3(0, 0, 0));
    bosses->summonBoss(0, 0);  // at (960, 240): 1000 away
    shot.setAngle(1.0f);
    shots->retarget(shot);
    EXPECT_EQ(shot.getAngle(), 1.0f) << "no attack: the boss is ignored";
    attack->setState(2);
    attack->setTimeDurability(true);
    shots->retarget(shot);
    EXPECT_EQ(shot.getAngle(), 1.0f) << "survive-the-timer: the boss is ignored";
    attack->setTimeDurability(false);
    shots->retarget(shot);
    EXPECT_NEAR(shot.getAngle(), std::atan2(240.0, 960.0), 1e-6);
    minionAt(Vec3(0, 500, 0));  // nearer than the boss
    shots->retarget(shot);
    EXPECT_NEAR(shot.getAngle(), std::atan2(500.0, 0.0), 1e-6);
    bosses->desummonAll(false);
    minions->clearMinions(false);
    minionAt(Vec3(2000, 0, 0));  // 2000 away: ignored
    shot.setAngle(1.0f);
    shots->retarget(shot);
    EXPECT_EQ(shot.getAngle(), 1.0f);
}

// The pool's pass turns only shots of move type 1; in 3D the turn is in the ground plane (x, z).
TEST_F(PlayerShots, ThePassTurnsOnlyHomingShotsAndIn3DTowardsTheGroundPlane) {
    // Pool slots 0 and 1 become one homing shot and one straight shot at the same spot and angle.
    auto& homing = *shots->getPlayerShots()[0];
    auto& straight = *shots->getPlayerShots()[1];
    for (auto* shot : {&homing, &straight}) {
        shot->setActive(true);
        shot->setPosition(Vec3(500, 500, 0));
        shot->setAngle(1.0f);
    }
    homing.setMoveType(1);
    // The minion is beyond hit reach, so update only turns the homing shot to atan2(400, 0) = pi/2
    // and leaves the straight one at 1.0.
    minionAt(Vec3(500, 900, 0));  // 400 below: out of reach of a hit
    shots->update();
    EXPECT_NEAR(homing.getAngle(), std::atan2(400.0, 0.0), 1e-6);
    EXPECT_EQ(straight.getAngle(), 1.0f);

    handler.set2DMode(false);
    minions->clearMinions(false);
    // In 3D the turn uses dx 300 and dz 400 and ignores dy 450, giving atan2(400, 300).
    minionAt(Vec3(800, 950, 400));  // dx 300, dy 450, dz 400 from (500, 500, 0)
    shots->retarget(homing);
    EXPECT_NEAR(homing.getAngle(), std::atan2(400.0, 300.0), 1e-6);
}

}  // namespace
