/*
 * Checks the GameObject base fields and the two movers that push a GameObject around. A mover
 * keeps a pointer to its object. set, setTarget or setRandomTarget store a distance, an angle and
 * a frame count. start begins the move, and each update writes the object's new position one frame
 * further. GameObjectMover2D moves in the x–y plane and can clamp to a box. GameObjectMover3D
 * moves in the x–z plane, leaves y alone, and records its start and last positions. The
 * random-target tests reseed LibHelper::random so the expected draws can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

// Angles in the cases are cast from this double to float.
constexpr double PI = std::numbers::pi;

TEST(GameObject, ResetRestoresEveryField) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    EXPECT_FALSE(o.isActive());
    EXPECT_FLOAT_EQ(o.getSize(), 1.0f);
    o.setActive(true);
    o.setPosition(Vec3(1, 2, 3));
    o.setAngle(0.5f);
    o.setSize(3.0f);
    o.setIndex(7);
    o.setFrameCount(9);
    o.countFrame();
    o.setState(4);
    o.setState2(5);
    o.setState3(6);
    // setFrameCount(9) followed by one countFrame gives 10.
    EXPECT_EQ(o.getFrameCount(), 10);
    // After reset, size goes back to 1 while every other field goes back to 0.
    o.reset();
    EXPECT_FALSE(o.isActive());
    EXPECT_TRUE(LibHelper::equals(o.getPosition(), Vec3()));
    EXPECT_EQ(o.getAngle(), 0.0f);
    EXPECT_EQ(o.getSize(), 1.0f);
    EXPECT_EQ(o.getIndex(), 0);
    EXPECT_EQ(o.getFrameCount(), 0);
    EXPECT_EQ(o.getState(), 0);
    EXPECT_EQ(o.getState2(), 0);
    EXPECT_EQ(o.getState3(), 0);
}

// Negative values are stored as 0 rather than kept or refused.
TEST(GameObject, NegativeSizeAndIndexAreStoredBackAsZero) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    o.setSize(-2.0f);
    o.setIndex(-3);
    EXPECT_EQ(o.getSize(), 0.0f);
    EXPECT_EQ(o.getIndex(), 0);
    o.setSize(0.5f);
    o.setIndex(4);
    EXPECT_EQ(o.getSize(), 0.5f);
    EXPECT_EQ(o.getIndex(), 4);
}

// The handler's mode is read on each call, not when the object is made, so one object switches
// between y and z. Setting z in 3D leaves the y of 20 untouched.
TEST(GameObject, VerticalIsYIn2DAndZIn3D) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    o.setPosition(Vec3(1, 2, 3));
    handler.set2DMode(true);
    EXPECT_EQ(o.getVertical(), 2.0f);
    o.setVertical(20.0f);
    EXPECT_EQ(o.getY(), 20.0f);
    handler.set2DMode(false);
    EXPECT_EQ(o.getVertical(), 3.0f);
    o.setVertical(30.0f);
    EXPECT_EQ(o.getZ(), 30.0f);
    EXPECT_EQ(o.getY(), 20.0f);
}

// updates is how many times update is called. movingAfter is the value isMoving must report after
// those calls.
struct Move2DCase {
    const char* name;
    Vec3 from;
    float distance, angle;
    int frames;
    bool clamp;
    int updates;
    Vec3 expected;
    bool movingAfter;
};

// Each update moves distance / frames along (cos angle, sin angle). For "right", 100 / 4 = 25 per
// update, so 2 updates reach 50. "down" moves 10 per update and stops after 3 of its 6 updates.
// With zero frames nothing moves, yet isMoving stays true.
TEST(Mover2D, MovesAlongTheAngleForItsFrames) {
    const Move2DCase cases[] = {
        {"right", {0, 0, 5}, 100, 0, 4, false, 2, {50, 0, 5}, true},
        {"right, ends", {0, 0, 5}, 100, 0, 4, false, 4, {100, 0, 5}, false},
        {"down, no further after the end", {10, 10, 0}, 30, float(PI / 2), 3, false, 6, {10, 40, 0}, false},
        {"zero frames never moves", {1, 1, 0}, 30, 0, 0, false, 3, {1, 1, 0}, true},
        // Box 0..100 by 0..100: x stops at the last position inside, y keeps moving.
        {"clamped at maxX", {80, 50, 0}, 40, float(PI / 4), 4, true, 4, {94.14214f, 78.28427f, 0}, false},
        {"outside the box moves unclamped", {150, 50, 0}, 40, 0, 4, true, 4, {190, 50, 0}, false},
    };
    GameMasterHandler handler(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        obj::GameObject o(&handler);
        o.setPosition(c.from);
        obj::GameObjectMover2D m(&o);
        m.setBox(c.clamp, 0, 0, 100, 100);
        m.set(c.distance, c.angle, c.frames);
        m.start();
        for (int i = 0; i < c.updates; ++i) m.update();
        EXPECT_NEAR(o.getX(), c.expected.x, 1e-3);
        EXPECT_NEAR(o.getY(), c.expected.y, 1e-3);
        EXPECT_EQ(o.getZ(), c.expected.z);
        EXPECT_EQ(m.isMoving(), c.movingAfter);
    }
}

TEST(Mover2D, LockKeepsARunningMoveAndTargetAimsAtThePoint) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    obj::GameObjectMover2D m(&o);
    // From the origin to (30, 40) the distance is 50 (the 3-4-5 triangle). The third argument is
    // the frame count.
    m.setTarget(30, 40, 5);
    EXPECT_FLOAT_EQ(m.getDistance(), 50.0f);
    EXPECT_FLOAT_EQ(m.getAngle(), std::atan2(40.0f, 30.0f));
    m.setLock(true);
    m.start();
    // With the lock on, this set, the setTarget after it, and the second start are all ignored.
    // The first move of 10 per frame reaches (30, 40) in 5 updates.
    m.set(999, 1, 1);
    m.setTarget(-100, 0, 1);
    m.start();
    for (int i = 0; i < 5; ++i) m.update();
    EXPECT_NEAR(o.getX(), 30, 1e-3);
    EXPECT_NEAR(o.getY(), 40, 1e-3);
    EXPECT_FALSE(m.isMoving());
    m.set(10, 0, 1);  // the lock ended with the move
    EXPECT_EQ(m.getDistance(), 10.0f);
}

TEST(Mover2D, RandomTargetDrawsSideThenAngleAndRejectsTheBoxEdge) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    o.setPosition(Vec3(500, 500, 0));
    obj::GameObjectMover2D m(&o);

    // The test makes the mover's draws first itself: random(1) picks a side, then random(10000)
    // picks an angle across a half turn, shifted by π when the side is 1. Reseeding again makes
    // the mover repeat the same two draws.
    LibHelper::resetRandomForTesting();
    const int side = LibHelper::random(1);
    const int r = LibHelper::random(10000);
    const double expected = r * 2.0 * PI / 10000.0 - PI + (side == 1 ? PI : 0.0);
    LibHelper::resetRandomForTesting();
    m.setRandomTarget(0, 0, 1000, 1000, 100, 10);
    EXPECT_FLOAT_EQ(m.getAngle(), static_cast<float>(expected));
    EXPECT_EQ(m.getDistance(), 100.0f);
    EXPECT_EQ(m.getFrames(), 10);

    // Distance 0 puts the candidate on the owner, which lies on the box edge.
    m.setRandomTarget(500, 0, 1000, 1000, 0, 10);
    // The box's minimum x is 500 and the owner's x is 500, so a point on the edge counts as
    // outside. A rejected target stores distance 0 and frames 0.
    EXPECT_EQ(m.getDistance(), 0.0f);
    EXPECT_EQ(m.getFrames(), 0);
    // 5000 away from (500, 500) leaves the 1000-wide box at any angle, so the angle is also reset
    // to 0.
    m.setRandomTarget(0, 0, 1000, 1000, 5000, 10);
    EXPECT_EQ(m.getDistance(), 0.0f);
    EXPECT_EQ(m.getAngle(), 0.0f);
    EXPECT_EQ(m.getFrames(), 0);
}

struct Move3DCase {
    const char* name;
    Vec3 from;
    float distance, angle;
    int frames, updates;
    Vec3 expected;
};

// Angle 0 runs along x and π/2 along z, at 40 / 4 = 10 per update. The second case stops after 4
// of its 6 updates at z 1 + 40 = 41. y is compared exactly because the mover never changes it.
TEST(Mover3D, MovesInTheGroundPlaneAndRecordsStartAndLast) {
    const Move3DCase cases[] = {
        {"along x", {0, 7, 0}, 40, 0, 4, 1, {10, 7, 0}},
        {"along z, to the end", {1, 7, 1}, 40, float(PI / 2), 4, 6, {1, 7, 41}},
        {"zero frames", {1, 2, 3}, 40, 0, 0, 3, {1, 2, 3}},
    };
    GameMasterHandler handler(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        obj::GameObject o(&handler);
        o.setPosition(c.from);
        obj::GameObjectMover3D m(&o);
        m.set(c.distance, c.angle, c.frames);
        m.start();
        EXPECT_TRUE(LibHelper::equals(m.getStartPosition(), c.from));
        for (int i = 0; i < c.updates; ++i) m.update();
        EXPECT_NEAR(o.getX(), c.expected.x, 1e-3);
        EXPECT_EQ(o.getY(), c.expected.y);
        EXPECT_NEAR(o.getZ(), c.expected.z, 1e-3);
        // The last position is checked only for moves that have frames.
        if (c.frames > 0) {
            EXPECT_TRUE(LibHelper::equals(m.getLastPosition(), o.getPosition()));
        }
    }
}

TEST(Mover3D, TargetStopAndRestart) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    o.setPosition(Vec3(10, 0, 10));
    obj::GameObjectMover3D m(&o);
    m.setTarget(13, 14, 2);
    // The target's two values are the x and z of the point: dx 3 and dz 4 from (10, 0, 10), so the
    // distance is 5.
    EXPECT_FLOAT_EQ(m.getDistance(), 5.0f);
    m.start();
    m.update();
    m.stop();
    EXPECT_FALSE(m.isMoving());
    const Vec3 held = o.getPosition();
    // After stop, update leaves the object where it is.
    m.update();
    EXPECT_TRUE(LibHelper::equals(o.getPosition(), held));
    m.set(5, 0, 1);
    o.setPosition(Vec3(100, 0, 0));
    // restart takes the object's current position as the new start and runs the stored move of 5
    // over 1 frame, so x goes 100 → 105.
    m.restart();
    EXPECT_TRUE(LibHelper::equals(m.getStartPosition(), Vec3(100, 0, 0)));
    m.update();
    EXPECT_NEAR(o.getX(), 105, 1e-4);
}

TEST(Mover3D, RandomTargetStaysNearTheOrigin) {
    GameMasterHandler handler(nullptr);
    obj::GameObject o(&handler);
    o.setPosition(Vec3(10, 0, 0));
    obj::GameObjectMover3D m(&o);  // origin (10, 0, 0)
    // The candidate lies 5 from the owner, which is the origin, so the result is 5 at any angle. A
    // limit of 4 rejects it and stores nothing.
    const float away = m.tryRandomTarget(4, 5, 30);
    EXPECT_NEAR(away, 5.0f, 1e-4);
    EXPECT_EQ(m.getFrames(), 0);  // rejected: nothing stored
    // A limit of 6 accepts the same distance, so the distance, the frames and an angle within ±2π
    // are stored.
    EXPECT_NEAR(m.setRandomTarget(6, 5, 30), 5.0f, 1e-4);
    EXPECT_EQ(m.getFrames(), 30);
    EXPECT_EQ(m.getDistance(), 5.0f);
    EXPECT_GE(m.getAngle(), float(-2 * PI));
    EXPECT_LE(m.getAngle(), float(2 * PI));
}

}  // namespace
