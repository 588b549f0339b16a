// The camera object: placement after activation, its mover, distances and the
// clip distances it keeps set.
#include <gtest/gtest.h>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "library/LibHelper/LibHelper3D.h"

namespace {

// Screen depth of a point straight ahead of a camera at the origin looking along +z.
float depthAhead(float z) {
    // Only the eye and target are reset here, so the depth returned reflects whichever near and
    // far clip distances the library camera holds at the time of the call.
    LibHelper::setCameraPositionAndTarget(Vec3(0, 0, 0), Vec3(0, 0, 1));
    return LibHelper::worldToScreen(Vec3(0, 0, z)).z;
}

// Activation puts position, target and orbit angle back to zero, discarding whatever the setters
// stored before it.
TEST(GOCamera, ActivatedCameraStandsAtTheOriginLookingAtIt) {
    GameMasterHandler handler(nullptr);
    obj::GOCamera camera(&handler);
    camera.setPosition(Vec3(5, 6, 7));
    camera.setTarget(Vec3(1, 2, 3));
    camera.setOrbitAngle(0.5f);
    camera.activate();
    EXPECT_TRUE(camera.isActive());
    EXPECT_TRUE(LibHelper::equals(camera.getPosition(), Vec3()));
    EXPECT_TRUE(LibHelper::equals(camera.getTarget(), Vec3()));
    EXPECT_EQ(camera.getOrbitAngle(), 0.0f);
}

TEST(GOCamera, MoverCarriesItOverTheGroundInEqualSteps) {
    GameMasterHandler handler(nullptr);
    obj::GOCamera camera(&handler);
    camera.activate();
    camera.setY(400.0f);
    // The mover covers 600 in x and -300 in z over 60 updates, so each update steps 600 / 60 = 10
    // and -300 / 60 = -5, while the height set before it stays at 400.
    camera.getMover()->setTarget(600.0f, -300.0f, 60);
    camera.getMover()->start();
    camera.update();
    EXPECT_NEAR(camera.getX(), 10.0f, 1e-3);
    EXPECT_NEAR(camera.getZ(), -5.0f, 1e-3);
    EXPECT_EQ(camera.getY(), 400.0f);
    for (int i = 1; i < 60; ++i) camera.update();
    EXPECT_NEAR(camera.getX(), 600.0f, 1e-2);
    EXPECT_NEAR(camera.getZ(), -300.0f, 1e-2);
    EXPECT_EQ(camera.getY(), 400.0f);
}

TEST(GOCamera, DistanceToAPointAboveTheEye) {
    GameMasterHandler handler(nullptr);
    obj::GOCamera camera(&handler);
    camera.activate();
    camera.setPosition(Vec3(10, 20, 30));
    // Only y differs, by 320 - 20 = 300, so the distance is that gap.
    EXPECT_FLOAT_EQ(camera.getDistanceTo(Vec3(10, 320, 30)), 300.0f);
}

TEST(GOCamera, ClipDistancesAreSetOnConstructionAndEveryUpdate) {
    GameMasterHandler handler(nullptr);
    LibHelper::setCameraNearFar(1.0f, 50.0f);
    obj::GOCamera camera(&handler);
    // The constructor alone replaced the 1/50 clip pair: depth 0 at z = 100 and 1 at z = 27000 are
    // the camera's own near and far.
    EXPECT_NEAR(depthAhead(100.0f), 0.0f, 1e-4);
    EXPECT_NEAR(depthAhead(27000.0f), 1.0f, 1e-4);

    camera.activate();
    // Overwriting the clip pair again shows that an update of an active camera sets it back.
    LibHelper::setCameraNearFar(1.0f, 50.0f);
    camera.update();
    EXPECT_NEAR(depthAhead(100.0f), 0.0f, 1e-4);
    EXPECT_NEAR(depthAhead(27000.0f), 1.0f, 1e-4);

    // An inactive camera leaves the library camera alone.
    obj::GOCamera idle(&handler);
    LibHelper::setCameraNearFar(1.0f, 50.0f);
    idle.update();
    // Depth 1 at z = 50 means the 1/50 pair set just before is still in force.
    EXPECT_NEAR(depthAhead(50.0f), 1.0f, 1e-4);
}

TEST(GOCamera, DrawHandsEyeAndTargetToTheLibrary) {
    GameMasterHandler handler(nullptr);
    obj::GOCamera camera(&handler);
    camera.activate();
    camera.setPosition(Vec3(0, 1000, -1000));
    camera.setTarget(Vec3(300, 0, 200));
    camera.draw();
    const Vec3 s = LibHelper::worldToScreen(Vec3(300, 0, 200));
    // The target projects to the screen point (960, 540), so draw passed this eye and target to
    // the library.
    EXPECT_NEAR(s.x, 960.0f, 0.05);
    EXPECT_NEAR(s.y, 540.0f, 0.05);
}

}  // namespace
