/*
 * Tests of the 3D player actions in the PlayerScene fixture: step lengths under the walk and run
 * motions and speed factors, facing, the move lock, the idle pose, scripted motions, the fall,
 * timed walks and the shot angle with its marker. The tests drive the fixture's actions (motion3D,
 * keyPlayer, timeMover, shootAngle, bomb) and read the results off the character, its mover and
 * its motion. A move only asks for a step. The step is applied when the mover updates, so every
 * distance check runs the mover's update or a full frame after the request.
 */
#include <cmath>
#include <numbers>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "PlayerTestSupport.h"

namespace playertest {
namespace {

// Distance in the x–z ground plane only; y is left out, so a fall or hop does not count. For
// example, (3, 7, 4) is 5 from the origin.
float distanceFrom(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// One step of the key routing's 3D move, seen after the character's next update.
float stepDistance(PlayerScene& s, act::Player3DMotionAction& motion3D, int moveMotion) {
    // Starting from the origin makes the returned distance the length of this one step alone.
    s.character().setPosition(Vec3(0, 0, 0));
    motion3D.setMoveMotion(moveMotion);
    // The measured length does not depend on which of the eight directions is used, because the
    // distance is radial.
    motion3D.move(2);
    // Without this update the position would not change yet and the distance would read 0.
    s.character().getMover3D()->update();
    return distanceFrom(s.character().getPosition(), Vec3(0, 0, 0));
}

TEST_F(PlayerScene, WalkAndRunDistancesWithTheirFactors) {
    // 4.8 and 14.4 are type 0's slow and normal speeds, the same pair PlayerActionTest checks on
    // the dictionary and the move speed.
    EXPECT_NEAR(stepDistance(*this, *motion3D, 3), 4.8f, 1e-4f);
    EXPECT_NEAR(stepDistance(*this, *motion3D, 4), 14.4f, 1e-4f);
    EXPECT_NEAR(stepDistance(*this, *motion3D, 7), 14.4f, 1e-4f);  // anything but 3 runs
    // shizuku_speed at level 2: 1.5 times; a Mira bomb in 3D: 0.5 times.
    character().getAbnormalStateComponent()->get("shizuku_speed")->apply(2, 10);
    // The level-2 state is applied for 10 and then updated, and only after that is the 1.5 factor
    // checked on a step.
    character().getAbnormalStateComponent()->updateAll();
    EXPECT_NEAR(stepDistance(*this, *motion3D, 3), 4.8f * 1.5f, 1e-4f);
    EXPECT_NEAR(stepDistance(*this, *motion3D, 4), 14.4f * 1.5f, 1e-4f);
    // The bomb factor multiplies with the state's factor: 1.5 × 0.5 = 0.75, so a run step is 14.4
    // × 0.75 = 10.8.
    bomb->setSpeedFactor(0.5f);
    EXPECT_NEAR(stepDistance(*this, *motion3D, 4), 14.4f * 0.75f, 1e-4f);
    // Walked by a script (keys taken away): the plain speeds.
    keyPlayer->setInputStopped(true);
    // Both factors are still set here, but with input stopped the steps go back to 4.8 and 14.4.
    EXPECT_NEAR(stepDistance(*this, *motion3D, 3), 4.8f, 1e-4f);
    EXPECT_NEAR(stepDistance(*this, *motion3D, 4), 14.4f, 1e-4f);
}

TEST_F(PlayerScene, StepsFaceTheirDirectionAndShowTheMoveMotion) {
    // The directions are pi/4 apart. For example, d = 2 gives pi/2 and d = 4 gives pi. Each step
    // keeps showing the move motion 4.
    for (int d = 0; d < 8; ++d) {
        motion3D->setMoveMotion(4);
        motion3D->move(d);
        EXPECT_EQ(character().getDirection(), d);
        EXPECT_FLOAT_EQ(character().getAngle(), static_cast<float>(d * std::numbers::pi / 4.0));
        EXPECT_EQ(motion(), 4);
    }
}

TEST_F(PlayerScene, TheMoveLockStopsStepsAndShowsStandby) {
    motion3D->setMoveMotion(4);
    motion3D->move(2);
    // Locking during a step ends it at once, so the mover no longer reports moving.
    motion3D->setMoveLock(true);
    EXPECT_FALSE(character().getMover3D()->isMoving());
    const Vec3 at = character().getPosition();
    // A step requested under the lock leaves the position unchanged even after the mover updates.
    motion3D->move(2);
    character().getMover3D()->update();
    EXPECT_FLOAT_EQ(distanceFrom(character().getPosition(), at), 0.0f);
    motion3D->stopMove();
    motion3D->update();
    EXPECT_EQ(motion(), 2);
}

TEST_F(PlayerScene, IdlePoseAfter3600StillFrames) {
    motion3D->setMoveMotion(4);
    motion3D->move(0);
    motion3D->stopMove();
    // The loop runs 3601 times (0 through 3600), which leaves the still counter at 3601 while the
    // motion is still 2.
    for (int i = 0; i <= 3600; ++i) motion3D->updateStandMotion();
    EXPECT_EQ(motion(), 2);
    EXPECT_EQ(motion3D->getStillCounter(), 3601);
    motion3D->updateStandMotion();  // at still counter 3601
    EXPECT_EQ(motion(), 5);
    // The idle pose also turns the character to direction 6.
    EXPECT_EQ(character().getDirection(), 6);
    motion3D->move(0);  // until the next move
    EXPECT_EQ(motion(), 4);
    // The move that ends the idle pose also resets the still counter to 0.
    EXPECT_EQ(motion3D->getStillCounter(), 0);
}

TEST_F(PlayerScene, AScriptedMotionHoldsUntilTheNextStep) {
    // Motion 7 and direction 3 are set together and hold through five frames with no step.
    motion3D->setMotion(7, 3);
    frames(5);
    EXPECT_EQ(motion(), 7);
    EXPECT_EQ(character().getDirection(), 3);
    motion3D->move(1);
    // A single move is enough to clear the scripted flag.
    EXPECT_FALSE(motion3D->isScriptedMotion());
}

// The fall: 52 frames of descent from 500, then 120 frames on the ground; the
// keys come back on frame 172 unless they were taken before it began.
TEST_F(PlayerScene, TheFallAndTheKeysComingBack) {
    // Running both cases shows that the fall restores the key state that was in place before it,
    // not just "on".
    for (bool stoppedBefore : {false, true}) {
        SCOPED_TRACE(stoppedBefore);
        keyPlayer->setInputStopped(stoppedBefore);
        character().setPosition(Vec3(100, 0, 200));
        // Starting the fall stops the keys even when they were not stopped, and it sets motion 7
        // facing direction 6.
        motion3D->getFall()->start();
        EXPECT_EQ(motion(), 7);
        EXPECT_EQ(character().getDirection(), 6);
        EXPECT_TRUE(keyPlayer->isStopped());
        int landedOn = 0, back = 0;
        float heightOnFrame1 = 0.0f;
        for (int f = 1; f <= 200; ++f) {
            frame();
            // The first frame drops the character from 500 to 490.2, a fall of 9.8.
            if (f == 1) heightOnFrame1 = character().getY();
            // The landedOn and back variables record only the first frame their condition holds.
            if (!landedOn && motion3D->getFall()->isLanded()) landedOn = f;
            if (!back && !motion3D->getFall()->isActive()) back = f;
        }
        EXPECT_NEAR(heightOnFrame1, 490.2f, 1e-3f);
        EXPECT_EQ(landedOn, 52);
        // 52 frames of descent plus 120 on the ground gives frame 172.
        EXPECT_EQ(back, 172);
        EXPECT_EQ(motion(), 2);  // standing once the fall is over
        EXPECT_FLOAT_EQ(character().getY(), 0.0f);
        // The fall is vertical only, so x stays at its starting 100.
        EXPECT_FLOAT_EQ(character().getX(), 100.0f);
        EXPECT_EQ(keyPlayer->isStopped(), stoppedBefore);
        // This leaves the keys running when the loop and the test end.
        keyPlayer->setInputStopped(false);
    }
}

TEST_F(PlayerScene, TheLandingShowsTheDownMotion) {
    motion3D->getFall()->start();
    frames(52);
    // Frame 52, the landing frame, already shows motion 8 with the character at ground height.
    EXPECT_EQ(motion(), 8);
    EXPECT_FLOAT_EQ(character().getY(), 0.0f);
}

// A timed walk of N frames takes N - 1 steps, then stands facing its way.
TEST_F(PlayerScene, TimedWalks) {
    // n = 1 takes no step at all, and n = 30 ends at z = 4.8 × 29 = 139.2.
    for (int n : {1, 2, 30}) {
        SCOPED_TRACE(n);
        character().setPosition(Vec3(0, 0, 0));
        keyPlayer->setInputStopped(true);
        // With these arguments the walk moves at 4.8 along +z and ends facing direction 2.
        timeMover->start(3, 2, n);
        // Five spare frames let the walk finish and switch to standing before the checks.
        for (int f = 0; f < n + 5; ++f) frame();
        EXPECT_NEAR(character().getZ(), 4.8f * static_cast<float>(n - 1), 1e-3f);
        EXPECT_NEAR(character().getX(), 0.0f, 1e-3f);
        EXPECT_EQ(motion(), 2);
        EXPECT_EQ(character().getDirection(), 2);
        EXPECT_FALSE(timeMover->isWalking());
    }
    // A direction outside the eight moves nothing.
    character().setPosition(Vec3(0, 0, 0));
    character().setDirection(4);
    // Direction 9 lies outside 0–7, so nothing moves and the facing of 4 set just before is kept.
    timeMover->start(3, 9, 10);
    frames(12);
    EXPECT_FLOAT_EQ(character().getX(), 0.0f);
    EXPECT_FLOAT_EQ(character().getZ(), 0.0f);
    EXPECT_EQ(character().getDirection(), 4);
    EXPECT_EQ(motion(), 2);
    // In 2D mode the walk waits.
    handler.set2DMode(true);
    timeMover->start(3, 0, 10);
    frames(12);
    // Even after 12 frames, longer than the 10 asked for, the walk still reports walking in 2D.
    EXPECT_TRUE(timeMover->isWalking());
}

TEST_F(PlayerScene, TheShotAngleFollowsTheFacingUntilLocked) {
    character().setDirection(2);
    frame();
    // Facing 2 gives a shot angle of 2 × pi/4 = pi/2 once a frame has run.
    EXPECT_FLOAT_EQ(shootAngle->getShootAngle(), static_cast<float>(std::numbers::pi / 2.0));
    shootAngle->setAngleLocked(true);
    character().setDirection(4);
    frame();
    // While locked, the angle stays at pi/2 although the facing is now 4, which is pi.
    EXPECT_FLOAT_EQ(shootAngle->getShootAngle(), static_cast<float>(std::numbers::pi / 2.0));
}

TEST(ShootAngleMarker, CornersLieOnTheTurnedSquare) {
    // sqrt(9800) = sqrt(70² + 70²) ≈ 98.99, the distance from the centre to a corner of a square
    // 140 wide.
    const float r = std::sqrt(9800.0f);
    for (float angle : {0.0f, 0.7f}) {
        const auto c = act::Player3DShootAngleAction::markerCorners(100.0f, -50.0f, angle);
        const double turn = angle + std::numbers::pi / 2.0;
        // atan2(-70, -70) = -3pi/4. Turned by angle + pi/2, the first corner lies at -pi/4 +
        // angle.
        const double first = std::atan2(-70.0, -70.0) + turn;
        EXPECT_NEAR(c[0].x, 100.0 + r * std::cos(first), 1e-3);
        EXPECT_NEAR(c[0].z, -50.0 + r * std::sin(first), 1e-3);
        for (int i = 0; i < 4; ++i) {
            // Every corner sits at y = 1, whatever the angle.
            EXPECT_FLOAT_EQ(c[static_cast<std::size_t>(i)].y, 1.0f);
            EXPECT_NEAR(std::hypot(c[static_cast<std::size_t>(i)].x - 100.0f, c[static_cast<std::size_t>(i)].z + 50.0f), r, 1e-3);
            // neighbours are 140 apart: a square
            const auto& a = c[static_cast<std::size_t>(i)];
            // The modulo pairs the last corner with the first, so all four sides are checked.
            const auto& b = c[static_cast<std::size_t>((i + 1) % 4)];
            EXPECT_NEAR(std::hypot(a.x - b.x, a.z - b.z), 140.0, 1e-3);
        }
    }
    // Angle 0: the first corner at atan2(-70,-70) + pi/2 = -pi/4 from the centre.
    const auto c = act::Player3DShootAngleAction::markerCorners(0.0f, 0.0f, 0.0f);
    // At angle 0, r·cos(-pi/4) = 98.99 × 0.7071 ≈ 70 and r·sin(-pi/4) ≈ -70.
    EXPECT_NEAR(c[0].x, 70.0f, 1e-3f);
    EXPECT_NEAR(c[0].z, -70.0f, 1e-3f);
}

}  // namespace
}  // namespace playertest
