// Bullet logic without a window: movement, reflection, the field tests, laser
// bodies, bending-laser trails and the release paths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper3D.h"

namespace {

constexpr double kPi = 3.1415926535898;

// No window is started. The camera is set so that worldToScreen has a defined view in the 3D
// tests.
struct Bullets : ::testing::Test {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    void SetUp() override {
        handler.set2DMode(true);
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
        LibHelper::setCameraPositionAndTarget(Vec3(0, 500, -1000), Vec3(0, 0, 0));
    }
    // An active bullet as its pool hands it out.
    template <class T>
    void spawn(T& b, const Vec3& position, float angle = 0.0f, float speed = 0.0f) {
        // Same as the draw fixture: activate first, because it leaves the bullet inactive.
        b.activate();
        b.setActive(true);
        b.setPosition(position);
        b.setAngle(angle);
        b.setSpeed(speed);
    }
};

// The field is 0..1920 by 0..1080, and only points strictly outside reflect. Left and right mirror
// the angle to pi − a; top and bottom mirror it to 2pi − a.
TEST_F(Bullets, ReflectTurnsAtOneEdgePerCall) {
    struct Case {
        Vec3 position;
        double angle, turned;
        int edge;
    };
    // In each case the bound count rises from 2 to 3 and the position is left untouched.
    const Case cases[] = {
        {Vec3(-5, 500, 0), kPi, 0.0, obj::BOUND_AREA_LEFT},
        {Vec3(1921, 500, 0), 0.0, kPi, obj::BOUND_AREA_RIGHT},
        {Vec3(-5, -5, 0), 1.0, kPi - 1.0, obj::BOUND_AREA_LEFT},  // x first, y waits
        {Vec3(500, -1, 0), 1.0, 2 * kPi - 1.0, obj::BOUND_AREA_TOP},
        {Vec3(500, 1081, 0), 1.0, 2 * kPi - 1.0, obj::BOUND_AREA_BOTTOM},
        {Vec3(2000, 2000, 0), 0.5, kPi - 0.5, obj::BOUND_AREA_RIGHT},
    };
    for (const Case& c : cases) {
        obj::GOBulletShot shot(&handler);
        spawn(shot, c.position, static_cast<float>(c.angle));
        shot.setBoundCount(2);
        // One call reflects at one edge only, and x is tested before y. So (-5, -5) turns only at
        // the left edge.
        shot.reflect();
        EXPECT_NEAR(shot.getAngle(), c.turned, 1e-6) << c.position.x << "," << c.position.y;
        EXPECT_EQ(shot.getBoundAreaType(), c.edge);
        EXPECT_EQ(shot.getBoundCount(), 3);
        EXPECT_TRUE(LibHelper::equals(shot.getPosition(), c.position)) << "no clamping";
    }
    // On the edges themselves and inside nothing happens.
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(1920, 1080, 0), Vec3(960, 540, 0)}) {
        // Points on the edges count as inside. The angle stays as set and the count stays 0.
        obj::GOBulletShot shot(&handler);
        spawn(shot, p, 0.25f);
        shot.reflect();
        EXPECT_EQ(shot.getAngle(), 0.25f);
        EXPECT_EQ(shot.getBoundCount(), 0);
    }
}

TEST_F(Bullets, BoundShotStillOutsideReflectsAgainNextFrame) {
    obj::GOBulletShot shot(&handler);
    // At angle 1.25pi and speed 1, x moves by about −0.71 to about −0.21, and y goes further above
    // 0.
    spawn(shot, Vec3(0.5f, -5, 0), static_cast<float>(kPi * 1.25), 1.0f);
    shot.setBound(true);
    shot.update();  // to x < 0: turned on x only, though y is outside too
    EXPECT_EQ(shot.getBoundAreaType(), obj::BOUND_AREA_LEFT);
    EXPECT_EQ(shot.getBoundCount(), 1);
    // After the left turn the angle is −0.25pi. x moves back in to about 0.5 while y is still
    // negative, so the top reflects next.
    shot.update();  // x is back inside, y still above
    EXPECT_EQ(shot.getBoundCount(), 2);
    EXPECT_EQ(shot.getBoundAreaType(), obj::BOUND_AREA_TOP);
}

// Bend lasers and player shots share one rule: out when x ≤ −100, x ≥ 2020, y ≤ −100 or y ≥ 1180.
// z plays no part.
TEST_F(Bullets, RawOutOfFieldIsStrictlyOutsideTheMargin) {
    struct Case {
        Vec3 p;
        bool out;
    };
    const Case cases[] = {{Vec3(960, 540, 0), false},   {Vec3(-99.9f, 540, 0), false}, {Vec3(-100, 540, 0), true},
                          {Vec3(2020, 540, 0), true},   {Vec3(960, -100, 0), true},    {Vec3(960, 1180, 0), true},
                          {Vec3(2019, 1179, 0), false}, {Vec3(960, 540, 9999), false}};
    for (const Case& c : cases) {
        obj::GOBulletBendLaser laser(&handler);
        spawn(laser, c.p);
        EXPECT_EQ(laser.isOutOfField(), c.out) << c.p.x << "," << c.p.y;
        obj::GOBulletPlayerShoot player(&handler);
        spawn(player, c.p);
        EXPECT_EQ(player.isOutOfField(), c.out) << c.p.x << "," << c.p.y;
    }
}

// A shot must be outside the field and also at least 1920 from the camera target. At 1919 it stays
// in, and at 5000 a point inside the field stays in.
TEST_F(Bullets, ShotOutOfFieldNeedsDistanceFromThePlayer) {
    struct Case {
        Vec3 p;
        float distance;
        bool out;
    };
    const Case cases[] = {{Vec3(2100, 500, 0), 1919.0f, false},
                          {Vec3(2100, 500, 0), 1920.0f, true},
                          {Vec3(960, 500, 0), 5000.0f, false},
                          {Vec3(-100, 500, 0), 1920.0f, true}};
    for (const Case& c : cases) {
        obj::GOBulletShot shot(&handler);
        spawn(shot, c.p);
        shot.setDistanceToCameraTarget(c.distance);
        EXPECT_EQ(shot.isOutOfField(), c.out) << c.p.x << " at " << c.distance;
    }
}

TEST_F(Bullets, ShotOutOfFieldIn3DTestsTheScreenPosition) {
    handler.set2DMode(false);
    obj::GOBulletShot shot(&handler);
    // Far to the side of the camera: off the screen although x is small in world units.
    spawn(shot, Vec3(-1500, 0, -500));
    // 1920 satisfies the distance rule, so only the screen position decides here.
    shot.setDistanceToCameraTarget(1920.0f);
    ASSERT_LT(LibHelper::worldToScreen(shot.getPosition()).x, -100.0f);
    EXPECT_TRUE(shot.isOutOfField());
    shot.setPosition(Vec3(0, 0, 0));  // the screen centre
    EXPECT_FALSE(shot.isOutOfField());
}

TEST_F(Bullets, PlayerShotIsNeverOutOfFieldIn3D) {
    handler.set2DMode(false);
    obj::GOBulletPlayerShoot shot(&handler);
    // Even a point this far out on every axis is kept in 3D.
    spawn(shot, Vec3(50000, -50000, 50000));
    EXPECT_FALSE(shot.isOutOfField());
}

// With a throw-field count of 60, frames 0 to 59 never count as out. Frame 60 is the first that
// can.
TEST_F(Bullets, NothingIsOutOfFieldDuringTheThrowFieldCount) {
    const Vec3 far(5000, 5000, 0);
    obj::GOBulletShot shot(&handler);
    obj::GOBulletBendLaser bend(&handler);
    obj::GOBulletPlayerShoot player(&handler);
    spawn(shot, far);
    spawn(bend, far);
    spawn(player, far);
    // 5000 meets the shot's distance rule, so frame 60 leaves only the position to decide.
    shot.setDistanceToCameraTarget(5000.0f);
    for (obj::GOBullet* b : {static_cast<obj::GOBullet*>(&shot), static_cast<obj::GOBullet*>(&bend),
                             static_cast<obj::GOBullet*>(&player)})
        b->setThrowFieldCount(60);
    for (int frame = 0; frame < 60; ++frame) {
        shot.setFrameCount(frame);
        bend.setFrameCount(frame);
        player.setFrameCount(frame);
        EXPECT_FALSE(shot.isOutOfField()) << frame;
        EXPECT_FALSE(bend.isOutOfField()) << frame;
        EXPECT_FALSE(player.isOutOfField()) << frame;
    }
    shot.setFrameCount(60);
    bend.setFrameCount(60);
    player.setFrameCount(60);
    EXPECT_TRUE(shot.isOutOfField());
    EXPECT_TRUE(bend.isOutOfField());
    EXPECT_TRUE(player.isOutOfField());
}

// clear() keeps the links that the pool and the camera set up: effect action, pool index and
// camera angle. It resets everything else, shake included.
TEST_F(Bullets, ClearKeepsEffectActionPoolIndexAndCameraAngle) {
    obj::GOBulletShot shot(&handler);
    act::EffectAction effectAction(&handler);
    act::EffectAction* effects = &effectAction;
    shot.setEffectAction(effects);
    shot.setPoolIndex(17);
    shot.setCameraAngle(0.6f);
    spawn(shot, Vec3(1, 2, 3), 0.5f, 4.0f);
    shot.setColor(3);
    shot.setGrazeState(1);
    shot.setBound(true);
    shot.setBoundAreaType(2);
    shot.setBoundCount(5);
    shot.setThrowFieldCount(9);
    shot.setReserveAngle(1.5f);
    shot.setExtinction(true);
    shot.setMeleeProtect(true);
    shot.setCameraAngleWeight(0.5f);
    shot.setCameraDistance(800.0f);
    shot.setDistanceToCameraTarget(300.0f);
    shot.getShake().start(7, 25);
    // clear() also deactivates, although the bullet was spawned active.
    shot.clear();
    EXPECT_FALSE(shot.isActive());
    EXPECT_EQ(shot.getEffectAction(), effects);
    EXPECT_EQ(shot.getPoolIndex(), 17);
    EXPECT_EQ(shot.getCameraAngle(), 0.6f);
    EXPECT_TRUE(LibHelper::equals(shot.getPosition(), Vec3()));
    EXPECT_EQ(shot.getSpeed(), 0.0f);
    EXPECT_EQ(shot.getColor(), 0);
    EXPECT_EQ(shot.getGrazeState(), 0);
    EXPECT_FALSE(shot.isBound());
    EXPECT_EQ(shot.getBoundAreaType(), 0);
    EXPECT_EQ(shot.getBoundCount(), 0);
    EXPECT_EQ(shot.getThrowFieldCount(), 0);
    EXPECT_EQ(shot.getReserveAngle(), 0.0f);
    EXPECT_FALSE(shot.isExtinction());
    EXPECT_FALSE(shot.isMeleeProtect());
    EXPECT_EQ(shot.getCameraAngleWeight(), 0.0f);
    EXPECT_EQ(shot.getCameraDistance(), 0.0f);
    EXPECT_EQ(shot.getDistanceToCameraTarget(), 0.0f);
    EXPECT_FALSE(shot.getShake().isActive());
}

// Each kind ends inactive after activate(), whatever it was before. Shots and player shots also
// start their spawn tween.
TEST_F(Bullets, ActivateLeavesEveryKindInactive) {
    obj::GOBulletShot shot(&handler);
    obj::GOBulletLaser laser(&handler);
    obj::GOBulletBendLaser bend(&handler);
    obj::GOBulletPlayerShoot player(&handler);
    for (obj::GOBullet* b : {static_cast<obj::GOBullet*>(&shot), static_cast<obj::GOBullet*>(&laser),
                             static_cast<obj::GOBullet*>(&bend), static_cast<obj::GOBullet*>(&player)}) {
        b->setActive(true);
        b->activate();
        EXPECT_FALSE(b->isActive());
    }
    EXPECT_TRUE(shot.getSpawnTween().isRunning());
    EXPECT_TRUE(player.getSpawnTween().isRunning());
    shot.setActive(true);
    // The tween runs only while updates run: five for a shot, three for a player shot.
    for (int i = 0; i < 5; ++i) shot.update();
    EXPECT_FALSE(shot.getSpawnTween().isRunning()) << "five frames of start effect";
    player.setActive(true);
    for (int i = 0; i < 3; ++i) player.update();
    EXPECT_FALSE(player.getSpawnTween().isRunning()) << "three frames of start effect";
}

// At angle pi/2 and speed 3, one update moves y from 100 to 103. x differs from 100 only by float
// rounding of cos(pi/2).
TEST_F(Bullets, ShotMovesAlongItsAngleIn2D) {
    obj::GOBulletShot shot(&handler);
    spawn(shot, Vec3(100, 100, 0), static_cast<float>(kPi / 2), 3.0f);
    shot.update();
    EXPECT_NEAR(shot.getX(), 100.0f, 1e-4);
    // The frame count rises by one per update, and the previous position keeps the pre-move point.
    EXPECT_FLOAT_EQ(shot.getY(), 103.0f);
    EXPECT_EQ(shot.getFrameCount(), 1);
    EXPECT_TRUE(LibHelper::equals(shot.getPreviousPosition(), Vec3(100, 100, 0)));
}

TEST_F(Bullets, ShotWithWeightZeroMovesOnTheGroundPlaneIn3D) {
    handler.set2DMode(false);
    obj::GOBulletShot shot(&handler);
    // With weight 0, angle pi/2 moves along +z and leaves y fixed: z goes 50 → 60 → 70.
    spawn(shot, Vec3(100, 280, 50), static_cast<float>(kPi / 2), 10.0f);
    shot.setCameraAngle(0.7f);
    shot.setCameraDistance(1000.0f);
    shot.setCameraAngleWeight(0.0f);
    shot.update();  // the spawn offset adds 0 to y and z
    EXPECT_FLOAT_EQ(shot.getY(), 280.0f);
    EXPECT_FLOAT_EQ(shot.getZ(), 60.0f);
    EXPECT_NEAR(shot.getX(), 100.0f, 1e-4);
    shot.update();
    EXPECT_FLOAT_EQ(shot.getY(), 280.0f);
    EXPECT_FLOAT_EQ(shot.getZ(), 70.0f);
}

TEST_F(Bullets, ShotTiltedByTheCameraPitchIn3D) {
    handler.set2DMode(false);
    obj::GOBulletShot shot(&handler);
    spawn(shot, Vec3(0, 280, 0), static_cast<float>(kPi / 2), 10.0f);
    shot.setCameraAngle(static_cast<float>(kPi / 2));
    shot.setCameraDistance(100.0f);
    shot.setCameraAngleWeight(1.0f);
    shot.update();
    // First the spawn offset: y + (sin(pi/2) * 100 + 250), z + (cos(pi/2) * 100 + 250); then 10 along -y.
    EXPECT_NEAR(shot.getY(), 280.0f + 350.0f - 10.0f, 1e-3);
    EXPECT_NEAR(shot.getZ(), 250.0f, 1e-3);
    // The spawn offset is added on the first update only. The second moves just another 10 along
    // −y.
    shot.update();
    EXPECT_NEAR(shot.getY(), 280.0f + 350.0f - 20.0f, 1e-3);
    EXPECT_NEAR(shot.getZ(), 250.0f, 1e-3);
}

// One step is 2pi / 120. At frame 241, 241 % 120 = 1, so one step is added.
TEST_F(Bullets, RotaTurnsTheImageOnceEvery120Frames) {
    const double step = 6.2831853071796 / 120;
    obj::GOBulletShot shot(&handler);
    spawn(shot, Vec3(500, 500, 0), 1.0f);
    // Without rota the image faces the travel angle plus pi/2.
    EXPECT_FLOAT_EQ(shot.getDrawRotation(), static_cast<float>(1.0 + kPi / 2));
    shot.setRota(true);
    for (int frame : {0, 1, 60, 119, 120, 241}) {
        shot.setFrameCount(frame);
        EXPECT_FLOAT_EQ(shot.getDrawRotation(), static_cast<float>(1.0 + (frame % 120) * step + kPi / 2)) << frame;
    }
    // The spin is added to whatever the travel angle now is.
    shot.setAngle(2.0f);  // whatever the travel angle
    shot.setFrameCount(1);
    EXPECT_FLOAT_EQ(shot.getDrawRotation(), static_cast<float>(2.0 + step + kPi / 2));
}

TEST_F(Bullets, ASecondVanishLeavesOneFreeEntry) {
    obj::GOBulletShot shot(&handler);
    shot.setPoolIndex(42);
    spawn(shot, Vec3(10, 10, 0));
    shot.setRota(true);
    shot.setShine(true);
    shot.setHide(true);
    std::vector<int> freeList;
    shot.vanish(freeList, true);  // no effect action: no effect, no crash
    shot.vanish(freeList, true);
    // The pool index goes onto the free list once, however often vanish is called.
    EXPECT_EQ(freeList, std::vector<int>{42});
    EXPECT_FALSE(shot.isActive());
    // vanish also clears the rota, shine and hide flags.
    EXPECT_FALSE(shot.isRota() || shot.isShine() || shot.isHide());
}

// Each vanish that makes an effect appends one to the effect action. Its pattern type is recorded
// in order by kinds().
TEST_F(Bullets, VanishEffectsAtTheScreenPositionOfALiveBullet) {
    act::EffectAction effects(&handler);
    effects.start();
    const auto kinds = [&] {
        std::vector<int> out;
        for (const auto& e : effects.getEffects()) out.push_back(e->getPatternType());
        return out;
    };
    std::vector<int> freeList;

    obj::GOBulletShot shot(&handler);
    shot.setEffectAction(&effects);
    spawn(shot, Vec3(300, 200, 0));
    shot.setColor(4);
    // vanish(false) frees the shot but makes no effect.
    shot.vanish(freeList, false);
    EXPECT_TRUE(effects.getEffects().empty());
    // The same shot is spawned again, since vanish left it inactive.
    spawn(shot, Vec3(300, 200, 0));
    shot.vanish(freeList, true);
    shot.vanish(freeList, true);  // already free: no second effect
    ASSERT_EQ(kinds(), std::vector<int>{1});
    EXPECT_TRUE(LibHelper::equals(effects.getEffects()[0]->getPosition(), Vec3(300, 200, 0)));

    obj::GOBulletPlayerShoot player(&handler);
    player.setEffectAction(&effects);
    spawn(player, Vec3(50, 60, 0));
    player.vanish(true);
    player.vanish(true);
    ASSERT_EQ(kinds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(LibHelper::equals(effects.getEffects()[1]->getPosition(), Vec3(50, 60, 0)));

    // A bending laser clears every node of its trail; in 2D the nodes are screen pixels already.
    obj::GOBulletBendLaser bend(&handler);
    // Spawned at 700 at speed 5 with length 3. Three updates leave nodes at 705, 710 and 715, one
    // effect each.
    bend.setEffectAction(&effects);
    spawn(bend, Vec3(700, 500, 0), 0.0f, 5.0f);
    bend.setLength(3);
    for (int i = 0; i < 3; ++i) bend.update();
    bend.vanish(true);
    bend.vanish(true);
    // Shot, player shot, then three nodes. The second vanish calls added nothing.
    ASSERT_EQ(kinds(), (std::vector<int>{1, 2, 1, 1, 1}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(effects.getEffects()[2 + i]->getX(), 705.0f + 5.0f * static_cast<float>(i));

    // In 3D the effect goes where the shot shows on the screen.
    handler.set2DMode(false);
    // In 3D the shot's world point is projected, and the effect goes to that screen point.
    spawn(shot, Vec3(100, 50, 300));
    shot.vanish(freeList, true);
    const Vec3 screen = LibHelper::worldToScreen(Vec3(100, 50, 300));
    EXPECT_TRUE(LibHelper::equals(effects.getEffects().back()->getPosition(), screen));
}

// A free list already holding 8000 entries is left as it was.
TEST_F(Bullets, ShotFreeListNeverExceeds8000) {
    std::vector<int> freeList(8000, 1);
    obj::GOBulletShot shot(&handler);
    shot.setPoolIndex(7);
    spawn(shot, Vec3());
    shot.vanish(freeList, false);
    EXPECT_EQ(freeList.size(), 8000u);
    EXPECT_EQ(freeList.back(), 1);
}

TEST_F(Bullets, LaserCornersAndRelease) {
    obj::GOBulletLaser laser(&handler);
    laser.setPoolIndex(5);
    spawn(laser, Vec3(500, 300, 0));
    laser.setBodyThickness(10.0f);
    laser.setBodyLength(100.0f);
    laser.updateBody();
    // Thickness 10 puts the corners 10 either side of the axis. Length 100 along angle 0 ends the
    // body at x = 600: A (500, 310), B (500, 290), C (600, 290), D (600, 310).
    const Vec3 expected[] = {Vec3(500, 310, 0), Vec3(500, 290, 0), Vec3(600, 290, 0), Vec3(600, 310, 0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(laser.getCorners()[static_cast<size_t>(i)].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(laser.getCorners()[static_cast<size_t>(i)].y, expected[i].y, 1e-3) << i;
    }
    // The body's centre, (550, 300), hits.
    EXPECT_TRUE(laser.getCollider()->hitCircle(Vec3(550, 300, 0), 1.0f));

    // The body follows the head of the previous frame.
    laser.setSpeed(10.0f);
    // The head moves to 510, but the body is built from the head's position before the move, so
    // corner 0 stays at x = 500.
    laser.update();
    EXPECT_NEAR(laser.getCorners()[0].x, 500.0f, 1e-3);
    EXPECT_FLOAT_EQ(laser.getX(), 510.0f);

    laser.setCollision(true);
    laser.setBodyType(23);
    std::vector<int> freeList;
    // Released twice, freed once. release also clears collision, body type and thickness.
    laser.release(freeList);
    laser.release(freeList);
    EXPECT_EQ(freeList, std::vector<int>{5});
    EXPECT_FALSE(laser.isActive());
    EXPECT_FALSE(laser.isCollision());
    EXPECT_EQ(laser.getBodyType(), 0);
    EXPECT_EQ(laser.getBodyThickness(), 0.0f);
}

// activate() resets the body length but not the collision flag.
TEST_F(Bullets, LaserActivateKeepsTheCollisionFlag) {
    obj::GOBulletLaser laser(&handler);
    laser.setCollision(true);
    laser.setBodyLength(30.0f);
    laser.activate();
    EXPECT_TRUE(laser.isCollision());
    EXPECT_EQ(laser.getBodyLength(), 0.0f);
}

TEST_F(Bullets, BendLaserNodeWidths) {
    obj::GOBulletBendLaser laser(&handler);
    struct Case {
        int age, n;
        float width;
    };
    // With n = 8 the middle age 4 gives full width, age 2 gives sqrt(2/4) ≈ 0.707 and age 7 gives
    // sqrt(1/4) = 0.5. With n = 7, h = 3, so age 3 gives sqrt(4/3) ≈ 1.155.
    const Case cases[] = {{0, 8, 0.0f},
                          {2, 8, static_cast<float>(1 / std::sqrt(2.0))},
                          {4, 8, 1.0f},
                          {7, 8, 0.5f},
                          {3, 7, static_cast<float>(2 / std::sqrt(3.0))},  // h = 3 in integers
                          {0, 1, 1.0f}};  // a single node: the full size
    for (const Case& c : cases) EXPECT_FLOAT_EQ(laser.nodeWidth(c.age, c.n), c.width) << c.age << "/" << c.n;
    // Widths scale with the size. The case table above used the default, which these numbers show
    // to be 1.
    laser.setSize(2.0f);
    EXPECT_FLOAT_EQ(laser.nodeWidth(4, 8), 2.0f);
    EXPECT_FLOAT_EQ(laser.nodeWidth(0, 1), 2.0f);
}

TEST_F(Bullets, BendLaserSegmentLength) {
    struct Case {
        float speed, length;
    };
    // The segment length is speed × 5 from speed 1 up, and 40 below it: 1 → 5, 4 → 20, 0.5 and 0 →
    // 40.
    for (const Case& c : {Case{0.5f, 40.0f}, Case{0.0f, 40.0f}, Case{1.0f, 5.0f}, Case{4.0f, 20.0f}}) {
        obj::GOBulletBendLaser laser(&handler);
        laser.setSpeed(c.speed);
        obj::GOBulletBendLaserNode node;
        node.centre = Vec3(100, 100, 0);
        // Width 10 puts A and B 10 either side of the centre. C and D are B and A pushed along the
        // node's angle by the segment length.
        laser.buildNodeQuad(node, 10.0f);
        EXPECT_FLOAT_EQ(node.widthFactor, 0.2f);
        EXPECT_NEAR(node.cornerA.y, 110.0f, 1e-4);
        EXPECT_NEAR(node.cornerB.y, 90.0f, 1e-4);
        EXPECT_NEAR(node.cornerC.x - node.cornerB.x, c.length, 1e-4) << c.speed;
        EXPECT_NEAR(node.cornerD.x - node.cornerA.x, c.length, 1e-4) << c.speed;
    }
}

// Every node's quad is worked out afresh from its centre, angle and width while the head
// turns and changes speed and size: nothing of an overwritten node lingers.
TEST_F(Bullets, BendLaserQuadsFollowTheirNodes) {
    obj::GOBulletBendLaser laser(&handler);
    spawn(laser, Vec3(900, 500, 0), 0.3f, 4.0f);
    laser.setSize(6.0f);
    laser.setLength(7);
    // The angle, speed and size change every frame. Every fifth frame drops the speed below 1,
    // which switches the segment length to 40.
    for (int frame = 0; frame < 20; ++frame) {
        laser.setAngle(0.3f + 0.45f * static_cast<float>(frame));
        laser.setSpeed(frame % 5 == 0 ? 0.5f : 4.0f + static_cast<float>(frame) * 0.1f);
        laser.setSize(6.0f + static_cast<float>(frame % 3));
        laser.update();
        ASSERT_TRUE(laser.isActive());
        const double l = laser.getSpeed() < 1.0f ? 40.0 : laser.getSpeed() * 5.0;
        for (const auto& node : laser.getTrail()) {
            // The width is taken from the node's age one frame back, wrapping within 7: an age of
            // 1 reads age 0, which has no width.
            const double w = laser.nodeWidth((node.age + 6) % 7, 7), theta = node.angle;
            const double cx = node.centre.x, cy = node.centre.y;
            // A and B lie a quarter turn either side of the node's angle, at the node's width. C
            // and D extend B and A along the angle by l.
            const double ax = cx + std::cos(theta + obj::kBulletHalfPi) * w;
            const double ay = cy + std::sin(theta + obj::kBulletHalfPi) * w;
            const double bx = cx + std::cos(theta - obj::kBulletHalfPi) * w;
            const double by = cy + std::sin(theta - obj::kBulletHalfPi) * w;
            // Within float rounding of the corners (the compiler may keep a corner unrounded
            // for the next).
            constexpr double kRounding = 1e-3;
            EXPECT_NEAR(node.cornerA.x, ax, kRounding) << frame;
            EXPECT_NEAR(node.cornerA.y, ay, kRounding) << frame;
            EXPECT_NEAR(node.cornerB.x, bx, kRounding) << frame;
            EXPECT_NEAR(node.cornerB.y, by, kRounding) << frame;
            EXPECT_NEAR(node.cornerC.x, bx + std::cos(theta) * l, kRounding) << frame;
            EXPECT_NEAR(node.cornerC.y, by + std::sin(theta) * l, kRounding) << frame;
            EXPECT_NEAR(node.cornerD.x, ax + std::cos(theta) * l, kRounding) << frame;
            EXPECT_NEAR(node.cornerD.y, ay + std::sin(theta) * l, kRounding) << frame;
        }
    }
}

// The quads handed to the batch are the nodes' own, in trail order, less those of no width
// (no area): the newest node's.
TEST_F(Bullets, BendLaserDrawsTheQuadsOfItsNodesThatHaveArea) {
    obj::GOBulletBendLaser laser(&handler);
    spawn(laser, Vec3(600, 400, 0), 0.7f, 3.0f);
    laser.setSize(5.0f);
    laser.setLength(8);
    std::vector<float> corners;
    for (int frame = 0; frame < 11; ++frame) {
        // Each quad adds 8 floats in the order A, B, C, D, x before y. The return value counts
        // quads, not floats.
        laser.update();
        // The first frame lays every node on the head with no width.
        ASSERT_EQ(laser.trailCorners(corners), frame == 0 ? 0 : 7) << frame;
        if (frame == 0) continue;
        const float* c = corners.data();
        for (const auto& node : laser.getTrail()) {
            // The head is skipped; it is written at index frame % 8 and has no width.
            if (&node == &laser.getTrail()[static_cast<size_t>(frame % 8)]) continue;  // the head
            const float expected[8] = {node.cornerA.x, node.cornerA.y, node.cornerB.x, node.cornerB.y,
                                       node.cornerC.x, node.cornerC.y, node.cornerD.x, node.cornerD.y};
            for (int k = 0; k < 8; ++k) EXPECT_EQ(c[k], expected[k]) << frame;
            c += 8;
        }
    }
    // A trail of length 0 hands over no quads.
    laser.setLength(0);
    EXPECT_EQ(laser.trailCorners(corners), 0);
}

TEST_F(Bullets, BendLaserTrailIsARingBufferWrittenByTheHead) {
    obj::GOBulletBendLaser laser(&handler);
    spawn(laser, Vec3(100, 500, 0), 0.0f, 10.0f);
    laser.setLength(4);
    laser.update();  // frame 0 fills the trail, then writes node 0
    for (const auto& node : laser.getTrail()) EXPECT_FLOAT_EQ(node.centre.x, 110.0f);
    for (int frame = 1; frame < 6; ++frame) {
        laser.update();
        // The head is the node at frame % 4, so writing wraps around the 4 nodes.
        const auto& head = laser.getTrail()[static_cast<size_t>(frame % 4)];
        EXPECT_FLOAT_EQ(head.centre.x, 110.0f + 10.0f * static_cast<float>(frame)) << frame;
        EXPECT_EQ(head.age, 1) << "aged once after being written";
    }
}

TEST_F(Bullets, BendLaserLengthIsKeptInBounds) {
    obj::GOBulletBendLaser laser(&handler);
    laser.setLength(-5);
    EXPECT_EQ(laser.getLength(), 0);
    EXPECT_TRUE(laser.getTrail().empty());
    // The length is clamped to 0..kMaxLength, and the trail is resized to match.
    laser.setLength(1000000000);
    EXPECT_EQ(laser.getLength(), obj::GOBulletBendLaser::kMaxLength);
    EXPECT_EQ(laser.getTrail().size(), static_cast<size_t>(obj::GOBulletBendLaser::kMaxLength));
    laser.setLength(30);
    EXPECT_EQ(laser.getTrail().size(), 30u);
}

TEST_F(Bullets, BendLaserOfAnyLengthRuns100FramesWithFiniteQuads) {
    for (int length : {0, 1, -5, 1000000000, 30}) {
        obj::GOBulletBendLaser laser(&handler);
        spawn(laser, Vec3(300, 300, 0), 0.2f, 3.0f);
        // Reflection keeps the laser in the field for all 100 frames, whatever the trail length.
        laser.setBound(true);
        laser.setLength(length);
        for (int frame = 0; frame < 100; ++frame) {
            laser.update();
            laser.draw();
        }
        ASSERT_TRUE(laser.isActive()) << length;
        EXPECT_GT(laser.getX(), 500.0f) << "the head moves: " << length;
        for (const auto& node : laser.getTrail())
            for (const Vec3& c : {node.cornerA, node.cornerB, node.cornerC, node.cornerD})
                ASSERT_TRUE(std::isfinite(c.x) && std::isfinite(c.y)) << length;
        // At angle 0.2, a half-width of 1 either side projects onto y as 2·cos(0.2).
        if (length == 1) {
            const auto& node = laser.getTrail()[0];
            EXPECT_NEAR(node.cornerA.y - node.cornerB.y, 2.0f * std::cos(0.2f), 1e-3) << "a node as wide as the size";
        }
    }
}

TEST_F(Bullets, BendLaserWithoutTrailStillReflectsAndLeaves) {
    obj::GOBulletBendLaser laser(&handler);
    // 1915 + 10 = 1925 is past the right edge, so the first update reflects even with no trail.
    spawn(laser, Vec3(1915, 500, 0), 0.0f, 10.0f);
    laser.setBound(true);
    laser.update();
    EXPECT_EQ(laser.getBoundAreaType(), obj::BOUND_AREA_RIGHT);
    EXPECT_TRUE(laser.getTrail().empty());
    laser.setBound(false);
    // Once reflected, the laser travels left at 10 a frame and needs about 200 frames to pass x =
    // −100, well inside 400.
    for (int i = 0; i < 400 && laser.isActive(); ++i) laser.update();
    EXPECT_FALSE(laser.isActive());
}

TEST_F(Bullets, BendLaserActivateKeepsTheTrailAndVanishEmptiesIt) {
    obj::GOBulletBendLaser laser(&handler);
    spawn(laser, Vec3(500, 500, 0), 0.0f, 2.0f);
    laser.setLength(8);
    laser.update();
    // activate() resets the length to 0 but keeps the 8 nodes already allocated. Only vanish
    // empties the trail.
    laser.activate();
    EXPECT_EQ(laser.getLength(), 0);
    EXPECT_EQ(laser.getTrail().size(), 8u);
    laser.setActive(true);
    laser.vanish(true);
    EXPECT_FALSE(laser.isActive());
    EXPECT_TRUE(laser.getTrail().empty());
    laser.setLength(8);
    laser.vanish(true);  // inactive: nothing happens
    EXPECT_EQ(laser.getLength(), 8);
}

TEST_F(Bullets, PlayerShotMovesOnTheVerticalAxisAndClearsItselfOutside) {
    obj::GOBulletPlayerShoot shot(&handler);
    spawn(shot, Vec3(100, 50, 0), static_cast<float>(-kPi / 2), 100.0f);
    shot.setPower(3);
    shot.setTint(0.25f);
    EXPECT_EQ(shot.getTint(), 0.25f);
    // y goes from 50 to −50, which is still inside the −100 margin.
    shot.update();
    EXPECT_FLOAT_EQ(shot.getY(), -50.0f);
    // y = −150 is outside, so update() clears the shot itself and resets the tint to 1.
    shot.update();  // y = -150: outside
    EXPECT_FALSE(shot.isActive());
    EXPECT_EQ(shot.getTint(), 1.0f);

    // In 3D angle pi/2 moves along z: z goes from 0 to 100 while y stays 50.
    handler.set2DMode(false);
    spawn(shot, Vec3(100, 50, 0), static_cast<float>(kPi / 2), 100.0f);
    shot.update();
    EXPECT_FLOAT_EQ(shot.getZ(), 100.0f);
    EXPECT_FLOAT_EQ(shot.getY(), 50.0f);
}

TEST_F(Bullets, PlayerShotVanishClearsOnce) {
    obj::GOBulletPlayerShoot shot(&handler);
    spawn(shot, Vec3(1, 1, 0));
    shot.setTint(0.5f);
    // vanish clears the tint. The second call finds the shot inactive and leaves the new tint
    // alone.
    shot.vanish(true);
    EXPECT_FALSE(shot.isActive());
    EXPECT_EQ(shot.getTint(), 1.0f);
    shot.setTint(0.5f);
    shot.vanish(true);  // inactive: nothing happens
    EXPECT_EQ(shot.getTint(), 0.5f);
}

}  // namespace
