/*
 * Checks a camera action driven by a player action: where the follow camera sits, which boss
 * camera each stage picks, and how boss-camera steps react to background types. The fixture adds
 * the camera and player actions to one component over a handler with a fresh resource loader and
 * starts them. Tests then set the stage or 2D mode on the handler before they start the boss
 * camera and call update. A static z function of the stage 10 boss camera is also checked on its
 * own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Camera/BossBulletCameraAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Camera/StageBossCamera.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/ResourceLoader.h"

namespace {

struct Cameras : ::testing::Test {
    void SetUp() override {
        camera = actions.addAction<act::CameraAction>();
        players = actions.addAction<act::PlayerAction>();
        actions.startAll();
    }
    obj::GOCamera& cam() { return *camera->getCamera(); }

    // This is declared before actions because members are initialised in declaration order and
    // actions is built with this handler's address.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::CameraAction* camera = nullptr;
    act::PlayerAction* players = nullptr;
};

TEST_F(Cameras, In3DPlayTheCameraSitsAboveAndBehindThePlayerAndKeepsThatIn2D) {
    auto player = players->getPlayer();
    ASSERT_TRUE(player);
    player->setPosition(Vec3(100, 0, 300));
    player->refreshDrawPosition();
    // The camera reads the player's draw position, so that position is refreshed before the
    // update.
    camera->update();
    const Vec3 centre = player->getDrawPosition();
    EXPECT_FLOAT_EQ(cam().getTarget().x, centre.x);
    EXPECT_FLOAT_EQ(cam().getPosition().y, centre.y + 500.0f);
    EXPECT_FLOAT_EQ(cam().getPosition().z, centre.z - 500.0f);
    // A camera 500 up and 500 back gives sqrt(500^2 + 500^2) = 707.1068 to the target, and a pitch
    // of -pi/4 = -0.7853982.
    EXPECT_NEAR(camera->getTargetDistance(), 707.1068f, 1e-3f);
    EXPECT_NEAR(camera->getPitch(), -0.7853982f, 1e-6f);
    handler.set2DMode(true);
    player->setPosition(Vec3(0, 900, 0));
    camera->update();
    // Moving the player and switching to 2D leave the distance unchanged, and the frame count
    // reflects the two updates.
    EXPECT_NEAR(camera->getTargetDistance(), 707.1068f, 1e-3f);
    EXPECT_EQ(camera->getFrameCount(), 2);
}

TEST_F(Cameras, EachStagePicksItsBossCamera) {
    struct Case {
        int stage;
        int steps;  // of the picked camera, after its start
        Vec3 target;
    } cases[] = {
        {1, 0, {0, 50, 0}},          {7, 0, {0, 50, 0}},          {3, 1, {0, 600, 0}},
        {6, 0, {0, 1600, 0}},        {15, 0, {0, 1600, 0}},       {9, 1, {-7000, 0, 7500}},
        {16, 1, {-7000, 0, 7500}},   {10, 0, {-7000, 8000, 5000}}, {19, 0, {-7000, 8000, 5000}},
        {11, 2, {0, 0, -35000}},     {17, 2, {0, 0, -35000}},
    };
    // Here stages share cameras in pairs: 1 and 7, 6 and 15, 9 and 16, 10 and 19, 11 and 17. Each
    // start resets the step to 0 and sets the target with no update needed.
    for (const Case& c : cases) {
        handler.setStage(c.stage);
        camera->startBossCamera();
        auto& picked = camera->getBossBulletCamera()->getCurrentCamera();
        EXPECT_EQ(picked.getStepCount(), c.steps) << c.stage;
        EXPECT_EQ(picked.getStep(), 0) << c.stage;
        EXPECT_FLOAT_EQ(cam().getTarget().x, c.target.x) << c.stage;
        EXPECT_FLOAT_EQ(cam().getTarget().y, c.target.y) << c.stage;
        EXPECT_FLOAT_EQ(cam().getTarget().z, c.target.z) << c.stage;
    }
}

TEST_F(Cameras, Stage7StartsTheOrbitAt2000Out) {
    handler.setStage(7);
    handler.set2DMode(true);
    camera->startBossCamera();
    camera->update();
    EXPECT_FLOAT_EQ(cam().getPosition().x, 2000.0f);
    EXPECT_FLOAT_EQ(cam().getPosition().y, 1610.0f);
    EXPECT_NEAR(cam().getPosition().z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam().getOrbitAngle(), static_cast<float>(-0.0010471975511966));
}

TEST(StageBossCamera, Stage10FliesAndWrapsWithATruncatedRemainder) {
    struct Case {
        int n;
        float z;
    } cases[] = {{0, -80000.0f}, {333, -40040.0f}, {334, -39920.0f}, {799, 15880.0f}, {800, -40000.0f}};
    // z grows by 120 per step from -80000, so 333 gives -40040 and 799 gives -80000 + 799 * 120 =
    // 15880. At 800 it wraps to -40000 instead of reaching 16000.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(act::Stage10BossCamera::flyZ(c.n), c.z) << c.n;
}

TEST_F(Cameras, BackgroundTypesOutsideTheStepsAreIgnoredAndAStartedCameraKeepsItsSteps) {
    handler.set2DMode(true);
    auto bosses = camera->getBossBulletCamera();
    handler.setStage(11);
    camera->startBossCamera();
    // Starting twice on stage 11 keeps the two-step camera it already has.
    camera->startBossCamera();
    auto& fly = bosses->getCurrentCamera();
    EXPECT_EQ(fly.getStepCount(), 2);
    for (int i = 0; i < 3; ++i) camera->update();
    // Three updates at step 0 have run before background type 1 switches the camera to step 1.
    bosses->setBackgroundType(1);
    EXPECT_EQ(fly.getStep(), 1);
    const float z = cam().getPosition().z;
    camera->update();
    EXPECT_FLOAT_EQ(cam().getPosition().z, z) << "step 1 holds still";
    // With two steps only 0 and 1 are valid, so -1, 2 and 99 each leave the step at 1.
    for (int bad : {-1, 2, 99}) {
        bosses->setBackgroundType(bad);
        EXPECT_EQ(fly.getStep(), 1) << bad;
    }
    bosses->setBackgroundType(0);
    camera->update();
    // The three step-0 updates plus this one make four; the held update at step 1 did not advance
    // the fly.
    EXPECT_FLOAT_EQ(cam().getPosition().z, act::Stage10BossCamera::flyZ(4));
    handler.setStage(2);
    camera->startBossCamera();
    // Stage 2's camera has no steps, so even type 0 leaves it at step 0 of 0.
    bosses->setBackgroundType(0);
    EXPECT_EQ(bosses->getCurrentCamera().getStep(), 0);
    EXPECT_EQ(bosses->getCurrentCamera().getStepCount(), 0);
}

}  // namespace
