/*
 * Checks how enemy bullets meet the player: first the hit-cost rule alone, then shots and lasers
 * passed one at a time to their collision objects. The fixture starts the player's actions in 2D
 * with 12 hp and a hit point at (960, 500). Tests place pooled shots or lasers at chosen distances
 * from that point and read hp, experience, bomb time and score. Between hits a test ends the hit
 * phase, since while it runs every graze and hit is blocked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/Collision/LaserCollision.h"
#include "Application/Collision/ShotCollision.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace {

// A camera that shows the plane z = 0 at one pixel a unit: world (x, y, 0) is screen (x, 1080 - y).
constexpr float kPixelDistance = 935.30743f;  // 540 / tan(30 degrees)

// Enemy bullets against the player over an unloaded resource table: every kind has size 0,
// so a shot grazes within 60 (225 in 3D) of the hit point and hits within 2.5 (3.75).
struct BulletCollisions : ::testing::Test {
    // Every action is started before anything is read. The damage action is not added here but
    // found among the player action's siblings, and tests use it to start and end the hit phase.
    void SetUp() override {
        handler.set2DMode(true);
        player = actions.addAction<act::PlayerAction>();
        experience = actions.addAction<act::PlayerExperienceAction>();
        bom = actions.addAction<act::PlayerBomAction>();
        weapon = actions.addAction<act::PlayerWeaponAction>();
        bullets = actions.addAction<act::BulletAction>();
        actions.addAction<act::EffectAction>();
        score = actions.addAction<act::ScoreAction>();
        actions.startAll();
        score->scoreStart();
        damage = player->findSibling<act::PlayerDamageAction>();
        // 12 hp is a multiple of four, so the first hit costs a full 4 and leaves 8, as the laser
        // test expects.
        status().setHp(12);
        character().setPosition(Vec3(960, 540, 0));  // hit point (960, 500) after the update
        // One update turns the position into the hit point that every distance in these tests is
        // measured from.
        player->update();
    }
    // The camera sits kPixelDistance in front of (960, 540, 0), so world y 630 lands on screen y
    // 1080 - 630 = 450, the fixed hit point; the assertion checks this before any shot is placed.
    void use3D() {
        handler.set2DMode(false);
        player->update();  // the hit point becomes the fixed (960, 450)
        LibHelper::setCameraPositionAndTarget(Vec3(960, 540, -kPixelDistance), Vec3(960, 540, 0));
        ASSERT_NEAR(LibHelper::worldToScreen(Vec3(960, 630, 0)).y, 450.0f, 0.01f);
    }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    obj::GOCPlayerStatus& status() { return *character().getStatus(); }
    obj::GOBulletShot& shotAt(const Vec3& at) {
        act::ShotAction& pool = *bullets->getShotAction();
        const int slot = pool.acquire();
        obj::GOBulletShot& shot = *pool.getShots()[static_cast<std::size_t>(slot)];
        shot.setPosition(at);
        return shot;
    }
    void collide(obj::GOBulletShot& shot) { bullets->getShotAction()->getCollision()->update(shot); }
    // A laser lying along y = 500 + dy from x 0 to 2000, reaching 10 to each side.
    obj::GOBulletLaser& laserAcross(float dy) {
        act::LaserAction& pool = *bullets->getLaserAction();
        const int slot = pool.acquire();
        obj::GOBulletLaser& laser = *pool.getLasers()[static_cast<std::size_t>(slot)];
        laser.setCollision(true);
        laser.setPosition(Vec3(2000, 500 + dy, 0));
        laser.setAngle(0.0f);
        laser.setBodyAngle(3.1415927f);
        laser.setBodyThickness(10.0f);
        laser.setBodyLength(2000.0f);
        laser.updateBody();
        return laser;
    }
    // Enough damage updates for the hit phase to end, so a later shot in the same test can graze
    // or hit again.
    void endHitPhase() {
        for (int i = 0; i < 300; ++i) damage->update();
    }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    // Built after handler, whose address it takes: members are constructed in declaration order,
    // so these two lines must keep theirs.
    component::ObjectActionComponent actions{&handler};
    act::PlayerAction* player = nullptr;
    act::PlayerExperienceAction* experience = nullptr;
    act::PlayerBomAction* bom = nullptr;
    act::PlayerWeaponAction* weapon = nullptr;
    act::BulletAction* bullets = nullptr;
    act::ScoreAction* score = nullptr;
    act::PlayerDamageAction* damage = nullptr;
};

// For positive hp the cost is what lies above the last multiple of four (7 costs 3), a full 4 on a
// multiple of four, and 4 at zero or below.
TEST(ShotCollisionRule, AHitCostsTheBrokenPartOfTheHeart) {
    struct Case {
        int hp, cost;
    } cases[] = {{12, 4}, {9, 1}, {8, 4}, {7, 3}, {6, 2}, {1, 1}, {0, 4}, {-3, 4}, {-4, 4}};
    for (const Case& c : cases) EXPECT_EQ(collision::ShotCollision::hitDamage(c.hp), c.cost) << c.hp;
}

TEST_F(BulletCollisions, AHitTakesTheCostAndErasesTheShotWithItsEffect) {
    struct Case {
        int hp, after;
    } cases[] = {{9, 8}, {8, 4}, {6, 4}, {0, -4}, {-3, -7}};
    // By the rule above, 9 loses 1, 8 loses 4, 6 loses 2, and 0 and -3 lose 4, so hp goes below
    // zero.
    for (const Case& c : cases) {
        status().setHp(c.hp);
        obj::GOBulletShot& shot = shotAt(Vec3(961, 501, 0));  // 1.41 from the hit point
        collide(shot);
        EXPECT_EQ(status().getHp(), c.after) << c.hp;
        EXPECT_FALSE(shot.isActive());
        EXPECT_TRUE(damage->isDamaged());
        endHitPhase();
    }
}

TEST_F(BulletCollisions, AShotGrazesOnceAndPaysExperienceBombTimeAndScore) {
    obj::GOBulletShot& shot = shotAt(Vec3(960, 441, 0));  // 59 above the hit point
    const int bomTime = status().getBomTime();
    collide(shot);
    EXPECT_EQ(shot.getGrazeState(), 1);
    EXPECT_EQ(status().getExperience(), 1);
    EXPECT_EQ(status().getBomTime(), bomTime + 1);
    EXPECT_EQ(score->getScore(), 10);
    EXPECT_EQ(status().getHp(), 12);
    // Five more checks of the same shot pay no more experience or score: a shot grazes once.
    for (int i = 0; i < 5; ++i) collide(shot);
    EXPECT_EQ(status().getExperience(), 1);
    EXPECT_EQ(score->getScore(), 10);

    obj::GOBulletShot& rim = shotAt(Vec3(960, 440, 0));  // exactly 60: the rim is outside
    collide(rim);
    EXPECT_EQ(rim.getGrazeState(), 0);

    // While a bomb runs the graze adds no bomb time.
    bom->setBombActive(true);
    // This shot is 40 from the hit point, inside the graze range of 60 and outside the hit range,
    // so experience rises; with the bomb running, bomb time does not.
    collide(shotAt(Vec3(1000, 500, 0)));
    EXPECT_EQ(status().getBomTime(), bomTime + 1);
    EXPECT_EQ(status().getExperience(), 2);
}

TEST_F(BulletCollisions, TheHitPhaseBlocksEveryGrazeAndHit) {
    // A hit of 1 takes hp from 12 to 11 and starts the hit phase; a shot on the hit point itself
    // then neither hits nor grazes.
    damage->damage(1);
    obj::GOBulletShot& shot = shotAt(Vec3(960, 500, 0));
    collide(shot);
    EXPECT_TRUE(shot.isActive());
    EXPECT_EQ(shot.getGrazeState(), 0);
    EXPECT_EQ(status().getHp(), 11);
    obj::GOBulletLaser& laser = laserAcross(0);
    laser.setFrameCount(10);
    bullets->getLaserAction()->getCollision()->update(laser);
    EXPECT_EQ(score->getScore(), 0);
}

TEST_F(BulletCollisions, TheShotRemembersItsDistanceToTheCharacter) {
    obj::GOBulletShot& shot = shotAt(Vec3(960, 840, 0));
    collide(shot);
    // The 300 is measured from the character at (960, 540), not from the hit point at (960, 500),
    // which would give 340.
    EXPECT_FLOAT_EQ(shot.getDistanceToCameraTarget(), 300.0f);
}

TEST_F(BulletCollisions, In3DTheShotIsTestedOnTheScreenAgainstTheFixedHitPoint) {
    use3D();
    // Screen (960, 450) is world (960, 630, 0); 3.75 is the hit range there.
    struct Case {
        float dx;
        bool hit;
    } cases[] = {{3.7f, true}, {3.8f, false}};
    int grazes = 0;
    // 3.7 lies inside the 3.75 hit range and 3.8 outside it; both are well inside the graze range
    // of 225, so each case grazes.
    for (const Case& c : cases) {
        obj::GOBulletShot& shot = shotAt(Vec3(960 + c.dx, 630, 0));
        collide(shot);
        EXPECT_EQ(!shot.isActive(), c.hit) << c.dx;
        EXPECT_EQ(status().getExperience(), ++grazes) << "both graze";
        endHitPhase();
    }
    // Just past the graze range of 225.
    obj::GOBulletShot& far = shotAt(Vec3(960 + 226, 630, 0));
    collide(far);
    EXPECT_EQ(far.getGrazeState(), 0);
}

TEST_F(BulletCollisions, ALaserPaysEveryTenAndEveryFiveFramesAndStays) {
    // The laser lies along y 450 and reaches 10 to each side, so its near edge is 40 from the hit
    // point: it grazes without hitting.
    obj::GOBulletLaser& laser = laserAcross(-50);  // its edge 40 from the hit point
    const int bomTime = status().getBomTime();
    for (int count = 0; count < 30; ++count) {
        laser.setFrameCount(count);
        bullets->getLaserAction()->getCollision()->update(laser);
    }
    EXPECT_EQ(status().getExperience(), 3);  // counts 1, 11, 21
    EXPECT_EQ(status().getBomTime(), bomTime + 3);
    EXPECT_EQ(score->getScore(), 60);  // counts 0, 5, ..., 25
    EXPECT_EQ(status().getHp(), 12);

    // Through the hit point at count 3, the full 4 of 12 hp is lost and, unlike a shot, the laser
    // stays active.
    obj::GOBulletLaser& through = laserAcross(0);
    through.setFrameCount(3);
    bullets->getLaserAction()->getCollision()->update(through);
    EXPECT_EQ(status().getHp(), 8);
    EXPECT_TRUE(through.isActive());

    // Without its collision flag a laser does nothing.
    endHitPhase();
    through.setCollision(false);
    bullets->getLaserAction()->getCollision()->update(through);
    EXPECT_EQ(status().getHp(), 8);
}

TEST_F(BulletCollisions, AnOpenCounterWindowCancelsShotsOnlyWhenCharged) {
    obj::GOWeapon& w = *weapon->getWeapon();
    auto status = std::make_shared<obj::GOWeaponStatus>();
    status->setChargeTime(10);
    w.setStatus(status);
    w.activate();
    // Without pictures the weapon has no size: its swing area is set by hand, 40 x 40 round (500, 500).
    const_cast<std::vector<Vec3>&>(w.getHitPolygon()) = {{480, 480, 0}, {520, 480, 0}, {520, 520, 0}, {480, 520, 0}};
    w.setCounterActive(true);
    // This shot is 460 from the hit point, past the graze range, so only the counter can erase it.
    // It survives at charge count 9, below the charge time of 10, and again while melee-protected.
    obj::GOBulletShot& shot = shotAt(Vec3(500, 500, 0));
    weapon->setChargeCount(9);
    collide(shot);
    EXPECT_TRUE(shot.isActive());
    weapon->setChargeCount(10);
    shot.setMeleeProtect(true);
    collide(shot);
    EXPECT_TRUE(shot.isActive());
    shot.setMeleeProtect(false);
    collide(shot);
    EXPECT_FALSE(shot.isActive());
}

// There is no player here, only camera and bullet actions. The laser at (300, 400, 100) is 300 by
// 400 off the target (0, 0, 100), so it is 500 away.
TEST(LaserDistance, ALaserRemembersItsDistanceToTheCameraTarget) {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    auto* camera = actions.addAction<act::CameraAction>();
    auto* bullets = actions.addAction<act::BulletAction>();
    bullets->start();
    camera->getCamera()->getTarget() = Vec3(0, 0, 100);
    act::LaserAction& pool = *bullets->getLaserAction();
    obj::GOBulletLaser& laser = *pool.getLasers()[static_cast<std::size_t>(pool.acquire())];
    laser.setPosition(Vec3(300, 400, 100));
    pool.getCollision()->update(laser);
    EXPECT_FLOAT_EQ(laser.getDistanceToCameraTarget(), 500.0f);
}

}  // namespace
