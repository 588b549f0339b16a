/*
 * Unit tests for the collision helpers: circle hit tests with an optional flat mode, circle
 * push-out against obstacle points, square and screen-quad overlap with a circle, the eight-way
 * direction and angle mapping, and the handle collider's slide, line, capsule and model-list
 * paths. Most tests are table driven. Each row names its case, and SCOPED_TRACE adds that name to
 * any failure. Game objects are built over a GameMasterHandler made from nullptr, and owners,
 * colliders and obstacle points are set by hand before each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Application/Collision/Direction.h"
#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GameObject/GameObject.h"
#include "library/LibHelper/LibHelper3D.h"

namespace {

// Kept in double so angle expectations are worked out in double and narrowed to float only once.
constexpr double PI = std::numbers::pi;

// The flat flag is passed to setFlat, and hit is the result expected from both hitTest and
// hitTestOwner.
struct CircleCase {
    const char* name;
    bool flat;
    Vec3 a, b;
    float radius;
    bool hit;
};

TEST(CircleCollider, HitNeedsTheRadiusToExceedTheDistance) {
    const CircleCase cases[] = {
        {"inside", false, {0, 0, 0}, {3, 4, 0}, 5.01f, true},
        {"exactly touching is no hit", false, {0, 0, 0}, {3, 4, 0}, 5.0f, false},
        {"z counts", false, {0, 0, 0}, {0, 0, 10}, 5.0f, false},
        {"flat ignores z", true, {0, 0, -50}, {0, 0, 10}, 5.0f, true},
        {"flat still measures x and y", true, {0, 0, 0}, {6, 0, 3}, 5.0f, false},
    };
    GameMasterHandler handler(nullptr);
    obj::GameObject owner(&handler);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh collider per row keeps one row's flat setting out of the next; only the owner is
        // shared.
        obj::GameObjectCircleCollider collider(&owner);
        collider.setFlat(c.flat);
        EXPECT_EQ(collider.hitTest(c.a, c.b, c.radius), c.hit);
        // hitTestOwner measures from a to the owner's position, so the owner is moved to b first
        // and must give the same answer as hitTest.
        owner.setPosition(c.b);
        EXPECT_EQ(collider.hitTestOwner(c.a, c.radius), c.hit);
    }
}

// The owner's start, the obstacle point, the collider offset added to that point, and the owner
// position expected after push-out.
struct PushCase {
    const char* name;
    Vec3 owner, obstacle, offset;
    Vec3 expected;
};

// Offset row: obstacle 0 + offset 100 sits at 100 and the owner is 10 past it, so it ends at 100 +
// 50.025. Centre row: owner and obstacle coincide and the owner is expected to leave along +x to 7
// + 50.025, with a finite position.
TEST(CircleCollider, PushOutLeavesTheOwnerJustBeyondTouching) {
    // Own radius 10, obstacle radius 40: reach 50, placed at 50.025.
    const PushCase cases[] = {
        {"far away stays", {100, 0, 0}, {0, 0, 0}, {}, {100, 0, 0}},
        {"overlapping along x", {30, 0, 0}, {0, 0, 0}, {}, {50.025f, 0, 0}},
        {"exactly touching is pushed", {0, 50, 0}, {0, 0, 0}, {}, {0, 50.025f, 0}},
        {"all three axes", {0, 0, -20}, {0, 0, 0}, {}, {0, 0, -50.025f}},
        {"offset moves the obstacle", {110, 0, 0}, {0, 0, 0}, {100, 0, 0}, {150.025f, 0, 0}},
        {"on the centre leaves along x", {7, 7, 7}, {7, 7, 7}, {}, {57.025f, 7, 7}},
    };
    GameMasterHandler handler(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new owner per row, because push-out moves it.
        obj::GameObject owner(&handler);
        owner.setPosition(c.owner);
        obj::GameObjectCircleCollider collider(&owner);
        collider.setRadius(10);
        collider.setOffset(c.offset);
        // The collider is given the row's own point by address, and the next test shows it reads
        // that point when it pushes.
        collider.addObstacle(&c.obstacle, 40);
        collider.pushOutAll();  // push-out is off
        // Before setPushOut(true) the owner must not move, even when the row overlaps.
        EXPECT_TRUE(LibHelper::equals(owner.getPosition(), c.owner));
        collider.setPushOut(true);
        collider.pushOutAll();
        const Vec3& p = owner.getPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(p.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4);
    }
}

// With no radius set, the owner's own reach is expected to be 0. An obstacle 500 away does
// nothing. Moved to 20, it pushes the owner from 0 to 20 - 40.025. Once cleared, moving it onto
// the owner no longer has any effect.
TEST(CircleCollider, ObstaclesFollowTheirLivePositionUntilCleared) {
    GameMasterHandler handler(nullptr);
    obj::GameObject owner(&handler);
    obj::GameObjectCircleCollider collider(&owner);
    collider.setPushOut(true);
    Vec3 npc(500, 0, 0);
    collider.addObstacle(&npc, 40);
    collider.pushOutAll();
    EXPECT_EQ(owner.getX(), 0.0f);
    npc = Vec3(20, 0, 0);
    collider.pushOutAll();
    EXPECT_NEAR(owner.getX(), 20 - 40.025, 1e-4);
    collider.clearObstacles();
    npc = Vec3(-20, 0, 0);
    collider.pushOutAll();
    EXPECT_NEAR(owner.getX(), 20 - 40.025, 1e-4);
}

// The circle's centre and radius tested against the square, and the expected result.
struct SquareCase {
    const char* name;
    Vec3 centre;
    float radius;
    bool hit;
};

// Corner row: (-1,-1) is about 1.414 from corner (0,0), inside 1.5. Edge rows: 1 from the top edge
// hits, and exactly 1.5 misses. At (13,10.5) the nearest point of the top segment is corner
// (10,10), about 3.04 away, so it misses although the edge's line is only 0.5 away.
TEST(SquareCollider, CircleHitsThroughCornerInsideOrEdge) {
    const std::vector<Vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const SquareCase cases[] = {
        {"near a corner", {-1, -1, 0}, 1.5f, true},
        {"inside, no radius", {5, 5, 0}, 0.0f, true},
        {"inside, z ignored", {5, 5, 99}, 0.0f, true},
        {"near an edge", {5, 11, 0}, 1.5f, true},
        {"just out of reach of an edge", {5, 11.5f, 0}, 1.5f, false},
        {"beyond an edge's end, near its line", {13, 10.5f, 0}, 1.0f, false},
        {"far away", {50, 50, 0}, 5.0f, false},
    };
    // The collider gets the vector's address, so the vector must outlive it.
    obj::GameObjectSquareCollider collider(&square);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(collider.hitCircle(c.centre, c.radius), c.hit);
    }
}

// Both windings must give the same result. A point on an edge with radius 0 misses, so sides are
// strict. (30,10.5) is 0.5 from the line y = 10 and hits with radius 1 even though it is 20 past
// the corner, unlike the segment test in hitCircle.
TEST(SquareCollider, ScreenQuadUsesStrictSidesAndInfiniteEdgeLines) {
    const Vec3 quad[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const Vec3 reversed[4] = {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    const SquareCase cases[] = {
        {"inside", {5, 5, 0}, 0.0f, true},
        {"on an edge, no radius", {5, 0, 0}, 0.0f, false},
        {"on an edge, some radius", {5, 0, 0}, 0.1f, true},
        {"beyond an edge's end, near its line", {30, 10.5f, 0}, 1.0f, true},
        {"away from every line", {30, 30, 0}, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(obj::GameObjectSquareCollider::hitScreenQuad(quad, c.centre, c.radius), c.hit);
        EXPECT_EQ(obj::GameObjectSquareCollider::hitScreenQuad(reversed, c.centre, c.radius), c.hit);
    }
}

// A camera at z -1000 looks at the origin, and the world square's corners are projected to the
// screen before the test. A point 20 right of the projected x = 100 edge misses with radius 10 and
// hits with radius 30.
TEST(SquareCollider, ScreenPointTestProjectsTheCorners) {
    LibHelper::setCameraNearFar(100, 27000);
    // The projections below depend on this camera, so the test stops unless the call returns 0.
    ASSERT_EQ(LibHelper::setCameraPositionAndTarget(Vec3(0, 0, -1000), Vec3(0, 0, 0)), 0);
    const std::vector<Vec3> square = {{-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}};
    obj::GameObjectSquareCollider collider(&square);
    const Vec3 centre = LibHelper::worldToScreen(Vec3(0, 0, 0));
    const Vec3 edge = LibHelper::worldToScreen(Vec3(100, 0, 0));
    EXPECT_TRUE(collider.hitScreenPoint(centre, 0));
    EXPECT_FALSE(collider.hitScreenPoint(Vec3(edge.x + 20, centre.y + 5, 0), 10));
    EXPECT_TRUE(collider.hitScreenPoint(Vec3(edge.x + 20, centre.y + 5, 0), 30));
    EXPECT_FALSE(collider.hitScreenPoint(Vec3(10, 10, 0), 5));
}

// Three corners or a null corner list give no hit, even with a radius of 100 that covers every
// given corner.
TEST(SquareCollider, TooFewCornersNeverHit) {
    const std::vector<Vec3> three = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    EXPECT_FALSE(obj::GameObjectSquareCollider(&three).hitCircle(Vec3(0, 0, 0), 100));
    EXPECT_FALSE(obj::GameObjectSquareCollider(nullptr).hitCircle(Vec3(0, 0, 0), 100));
    EXPECT_FALSE(obj::GameObjectSquareCollider(&three).hitScreenPoint(Vec3(0, 0, 0), 100));
}

// Direction d maps to d * 45 degrees and back. Out-of-range directions 8 and -1 map to angle 0.
TEST(Direction, DirectionsAndAnglesConvertBothWays) {
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(d);
        EXPECT_FLOAT_EQ(obj::directionToAngle(d), static_cast<float>(d * PI / 4));
        EXPECT_EQ(obj::angleToDirection(obj::directionToAngle(d)), d);
    }
    EXPECT_EQ(obj::directionToAngle(8), 0.0f);
    EXPECT_EQ(obj::directionToAngle(-1), 0.0f);

    // Each interval includes its upper bound: the last float at or below
    // 22.5 + 45k degrees belongs to k, the next float to k + 1.
    const auto degreesOf = [](float r) { return r * 180.0 / PI; };
    for (int k = 0; k < 8; ++k) {
        const double bound = 22.5 + 45.0 * k;
        // The start is the float nearest the bound. The walk down, then up, leaves r as the
        // largest float whose degree value in double is at or below the bound.
        float r = static_cast<float>(bound * PI / 180);
        while (degreesOf(r) > bound) r = std::nextafter(r, -1e9f);
        while (degreesOf(std::nextafter(r, 1e9f)) <= bound) r = std::nextafter(r, 1e9f);
        SCOPED_TRACE(bound);
        EXPECT_EQ(obj::angleToDirection(r), k);
        // The k = 7 bound is 337.5 degrees, so the next float wraps to (7 + 1) % 8 = 0.
        EXPECT_EQ(obj::angleToDirection(std::nextafter(r, 1e9f)), (k + 1) % 8);
    }
    struct {
        double degrees;
        int direction;
    } const cases[] = {{-90, 6}, {-22.4, 0}, {337.6, 0}, {720 + 90, 2}, {-405, 7}, {22.50001, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(obj::angleToDirection(static_cast<float>(c.degrees * PI / 180)), c.direction);
    }
    // NaN is expected to land in direction 4.
    EXPECT_EQ(obj::angleToDirection(std::numeric_limits<float>::quiet_NaN()), 4);
}

}  // namespace

#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"

namespace {

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Only position and normal are set; every other field of the hit keeps its default.
LibHelper::ModelHit touched(const Vec3& position, const Vec3& normal) {
    LibHelper::ModelHit hit;
    hit.position = position;
    hit.normal = normal;
    return hit;
}

// The model hits, the position before the step (start), the position after it (last), the distance
// and the divisor passed to slide, and the expected result.
struct SlideCase {
    const char* name;
    std::vector<LibHelper::ModelHit> hits;
    Vec3 start, last;
    float distance, divisor;
    Vec3 expected;
};

// A wall at x = 0 facing -x; the player stepped from (-20, 0, 0) towards it.
TEST(HandleCollider, SphereTakesBackTheStepIntoTheWall) {
    const LibHelper::ModelHit wall = touched({0, 0, 0}, {-1, 0, 0});
    const LibHelper::ModelHit floor = touched({0, 0, 0}, {0, 1, 0});
    const LibHelper::ModelHit otherWall = touched({0, 0, 0}, {1, 0, 0});
    // Rows that take the step back remove its part along the summed distinct normals. Corner: the
    // normal (-1,1,0)/sqrt2 takes (7.5,-7.5,0) off last (-5,0,0), giving (-12.5,7.5,0). Slanted:
    // only x is removed, so z 10 stays. Opposite normals sum to zero and leave last as it is. Rows
    // named pushed end 15 beyond last along the normal, so -20 goes to -35.
    const SlideCase cases[] = {
        {"straight in", {wall}, {-20, 0, 0}, {-5, 0, 0}, 15, 1, {-20, 0, 0}},
        {"slanted: the sideways part stays", {wall}, {-20, 0, 0}, {-5, 0, 10}, 18, 1, {-20, 0, 10}},
        {"a normal seen twice counts once", {wall, wall}, {-20, 0, 0}, {-5, 0, 0}, 15, 1, {-20, 0, 0}},
        {"moving away is pushed the whole distance", {wall}, {-5, 0, 0}, {-20, 0, 0}, 15, 1, {-35, 0, 0}},
        {"a short step in is taken back", {wall}, {-10, 0, 0}, {-5, 0, 0}, 15, 1, {-10, 0, 0}},
        {"with a divisor it is pushed the whole distance", {wall}, {-10, 0, 0}, {-5, 0, 0}, 15, 2.4f, {-20, 0, 0}},
        {"with a divisor a deep step is taken back", {wall}, {-20, 0, 0}, {-5, 0, 0}, 15, 2.4f, {-20, 0, 0}},
        {"cancelling normals leave the step", {wall, otherWall}, {-20, 0, 0}, {-5, 0, 0}, 15, 1, {-5, 0, 0}},
        {"corner of wall and floor", {wall, floor}, {-20, 0, 0}, {-5, 0, 0}, 15, 1, {-12.5f, 7.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // slide is static and is called here with no collider or game object.
        const Vec3 p = obj::GameObjectHandleSphereCollider::slide(c.hits, c.start, c.last, c.distance, c.divisor);
        EXPECT_TRUE(finite(p));
        EXPECT_NEAR(p.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4);
    }
}

TEST(HandleCollider, LineAndCapsulePushOut) {
    // Hit 30 from the last position: out along the normal by 1 + 30 / 10.
    const Vec3 line = obj::GameObjectHandleLinerCollider::pushFrom(touched({0, 0, 0}, {0, 1, 0}), Vec3(0, -30, 0));
    // 1 + 30 / 10 = 4 along the normal (0,1,0), starting from the hit at the origin.
    EXPECT_TRUE(LibHelper::equals(line, Vec3(0, 4, 0)));
    // With a floor and a wall hit and 40 passed, the point is expected to rise 20 in y with x and
    // z kept. With no hits it is returned unchanged.
    const Vec3 lifted = obj::GameObjectHandleCapsuleCollider::liftOut(
        Vec3(1, 2, 3), {touched({0, 0, 0}, {0, 1, 0}), touched({0, 0, 0}, {1, 0, 0})}, 40);
    EXPECT_TRUE(LibHelper::equals(lifted, Vec3(1, 22, 3)));
    EXPECT_TRUE(LibHelper::equals(obj::GameObjectHandleCapsuleCollider::liftOut(Vec3(1, 2, 3), {}, 40), Vec3(1, 2, 3)));
}

// Every sub-collider is enabled and the liner may push, but the added model is cleared first.
// updateAll must then leave the player where it was, and the liner must report no hit.
TEST(HandleCollider, EmptyModelListChangesNothing) {
    GameMasterHandler handler(nullptr);
    obj::GameObject player(&handler);
    player.setPosition(Vec3(5, 6, 7));
    obj::GameObjectMover3D mover(&player);
    obj::GameObjectHandleCollider collider(&player, &mover);
    collider.getLinerCollider()->setEnabled(true);
    collider.getLinerCollider()->setNoPush(false);
    collider.getSphereCollider()->setEnabled(true);
    collider.getCapsuleCollider()->setEnabled(true);
    collider.addModel(3);
    collider.clearModels();
    collider.updateAll();
    EXPECT_TRUE(LibHelper::equals(player.getPosition(), Vec3(5, 6, 7)));
    EXPECT_FALSE(collider.getLinerCollider()->isHit());
}

}  // namespace
