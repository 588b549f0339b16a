/*
 * Checks the player key-control action. It covers the pure direction tables move2D and move3D,
 * and, in the PlayerScene fixture, how held keys become movement, slow walking, angle lock, the
 * talk probe, melee charge, bomb and the in-game menu over successive frames. hold sets the keys
 * held from then on (an empty set releases all) and frame runs one update. Edge-triggered keys
 * therefore need a frame without the key before a frame with it. The last test pins the order of
 * the two companions right after KeyControlAction in the scene's action list.
 */
#include <vector>

#include "../Player/PlayerTestSupport.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerTalkToCollider.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"

namespace playertest {
namespace {

using KC = act::KeyControlPlayerAction;

// All sixteen sets of the four direction keys against both tables: the
// first matching row wins, so up + down moves up in both modes.
TEST(KeyTables, AllSixteenDirectionKeySets) {
    // The 3D index counts eighths of a turn from right: right 0, up-right 1, up 2, left 4, down 6,
    // down-right 7; the 2D angles put up at 270 and down at 90.
    struct Row {
        bool up, down, right, left;
        KC::Move2D m2;
        int m3;
    };
    // Right with left cancels to a stop on its own, but adding up gives 315 and index 1, and
    // adding down gives 45 and index 7, so the pair does not cancel once a vertical key is held.
    const Row rows[] = {
        {false, false, false, false, KC::STOP_2D, KC::kStop3D}, {true, false, false, false, KC::ANGLE_270, 2},
        {false, true, false, false, KC::ANGLE_90, 6},            {true, true, false, false, KC::ANGLE_270, 2},
        {false, false, true, false, KC::ANGLE_0, 0},             {true, false, true, false, KC::ANGLE_315, 1},
        {false, true, true, false, KC::ANGLE_45, 7},             {true, true, true, false, KC::ANGLE_315, 1},
        {false, false, false, true, KC::ANGLE_180, 4},           {true, false, false, true, KC::ANGLE_225, 3},
        {false, true, false, true, KC::ANGLE_135, 5},            {true, true, false, true, KC::ANGLE_135, 5},
        {false, false, true, true, KC::STOP_2D, KC::kStop3D},    {true, false, true, true, KC::ANGLE_315, 1},
        {false, true, true, true, KC::ANGLE_45, 7},              {true, true, true, true, KC::ANGLE_315, 1},
    };
    for (const Row& r : rows) {
        // Prints the four flags as digits, for example 1011 for up, right and left, so a failing
        // row can be told apart.
        SCOPED_TRACE(testing::Message() << r.up << r.down << r.right << r.left);
        EXPECT_EQ(KC::move2D(r.up, r.down, r.right, r.left), r.m2);
        EXPECT_EQ(KC::move3D(r.up, r.down, r.right, r.left), r.m3);
    }
}

// The frame the key is first held only records the request (motion 4, direction 2); the 14.4 step
// lands on the following frame.
TEST_F(PlayerScene, AMoveAskedInOneFrameShowsInTheNext) {
    hold({LibHelper::KEY_UP});
    frame();
    EXPECT_FLOAT_EQ(character().getZ(), 0.0f);
    EXPECT_EQ(motion(), 4);
    EXPECT_EQ(character().getDirection(), 2);
    frame();
    EXPECT_NEAR(character().getZ(), 14.4f, 1e-4f);
    hold({LibHelper::KEY_UP, LibHelper::KEY_LSHIFT});
    frame();  // the slow flag is set this frame, the step walks
    EXPECT_EQ(motion(), 3);
    frame();
    // Worked from the one-frame delay: the frame at 142 gives 14.4; the frame at 145 still takes
    // the full step asked at 142 (28.8); the frame at 147 takes the slow 4.8, giving 33.6.
    EXPECT_NEAR(character().getZ(), 14.4f + 14.4f + 4.8f, 1e-3f);
    hold({});
    frame();
    frame();
    // The first release frame still carries the previous request, so motion is checked only after
    // a second frame.
    EXPECT_EQ(motion(), 2);
}

// Holding space for five frames toggles the lock once; only a release followed by a new press
// toggles it back.
TEST_F(PlayerScene, TheAngleLockTogglesOncePerPress) {
    hold({LibHelper::KEY_SPACE});
    frames(5);
    EXPECT_TRUE(shootAngle->isAngleLocked());
    hold({});
    frame();
    hold({LibHelper::KEY_SPACE});
    frame();
    EXPECT_FALSE(shootAngle->isAngleLocked());
}

TEST_F(PlayerScene, TheTalkProbeIsActiveOnTheShotPressFrameOnlyIn3D) {
    auto probe = character().getTalkToCollider();
    hold({LibHelper::KEY_Z});
    frame();
    EXPECT_TRUE(probe->isActive());
    frame();
    EXPECT_FALSE(probe->isActive());
}

TEST_F(PlayerScene, TheHitPhaseBlocksBombAndMovementButNotSlowMeleeOrMenu) {
    // damage(1) starts the hit phase: over three frames Z stays put and no bomb fires, while slow
    // and charge still take effect, the charge reaching 2.
    damage->damage(1);
    const Vec3 at = character().getPosition();
    hold({LibHelper::KEY_UP, LibHelper::KEY_LSHIFT, LibHelper::KEY_X, LibHelper::KEY_C});
    frames(3);
    EXPECT_FLOAT_EQ(character().getZ(), at.z);
    EXPECT_TRUE(player->isSlow());
    EXPECT_FALSE(bomb->isBombActive());
    EXPECT_TRUE(weapon->isCharging());
    EXPECT_EQ(weapon->getChargeCount(), 2);
    hold({LibHelper::KEY_ESCAPE});
    frame();
    EXPECT_TRUE(menu->isOpen());
}

// The first charging frame counts 0 and each later frame adds the same amount, here 0, 3, 6 with a
// weapon charge of 2.
TEST_F(PlayerScene, MeleeChargeCounts) {
    status().setWeaponCharge(2);
    hold({LibHelper::KEY_C});
    frame();
    EXPECT_TRUE(weapon->isCharging());
    EXPECT_EQ(weapon->getChargeCount(), 0);
    frames(2);
    EXPECT_EQ(weapon->getChargeCount(), 6);
    hold({});
    // Releasing C ends charging but keeps the count reached.
    frame();
    EXPECT_FALSE(weapon->isCharging());
    EXPECT_EQ(weapon->getChargeCount(), 6);
    // A disabled weapon cannot start charging even on a fresh press.
    weapon->setDisabled(true);
    hold({LibHelper::KEY_C});
    frame();
    EXPECT_FALSE(weapon->isCharging());
}

TEST_F(PlayerScene, TheBombNeedsAFullGaugeAndAPress) {
    // A gauge of 299 refuses the bomb; at 300 the still-held key does not fire, and only the
    // release then press at 216 to 219 does.
    status().setBomTime(299);
    hold({LibHelper::KEY_X});
    frame();
    EXPECT_FALSE(bomb->isBombActive());
    status().setBomTime(300);
    frame();  // held, not pressed
    EXPECT_FALSE(bomb->isBombActive());
    hold({});
    frame();
    hold({LibHelper::KEY_X});
    frame();
    EXPECT_TRUE(bomb->isBombActive());
}

// While an event waits on a menu it opened (its scene counter stopped), the
// menu's keys must not also open the in-game menu or fire a bomb.
TEST_F(PlayerScene, AnEventWaitingOnItsMenuKeepsTheMenuAndBombKeys) {
    sceneCounter->setStopped(true);
    hold({LibHelper::KEY_X, LibHelper::KEY_ESCAPE});
    frame();
    EXPECT_FALSE(bomb->isBombActive());
    EXPECT_FALSE(menu->isOpen());
    // The release frame is needed so X and Escape count as fresh presses once the counter runs
    // again.
    sceneCounter->setStopped(false);
    hold({});
    frame();
    hold({LibHelper::KEY_X, LibHelper::KEY_ESCAPE});
    frame();
    EXPECT_TRUE(bomb->isBombActive());
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(PlayerScene, StoppingInputEndsMovementChargeAndSlow) {
    // 2D mode makes motion2D the one that moves, so the stop can be seen ending an active 2D move.
    handler.set2DMode(true);
    hold({LibHelper::KEY_UP, LibHelper::KEY_LSHIFT, LibHelper::KEY_C});
    frames(2);
    EXPECT_TRUE(motion2D->isMoving());
    // setInputStopped acts at once, without a frame: it ends movement in both motions, the charge
    // and the slow flag.
    keyPlayer->setInputStopped(true);
    EXPECT_TRUE(keyPlayer->isStopped());
    EXPECT_FALSE(motion2D->isMoving());
    EXPECT_FALSE(motion3D->isMoving());
    EXPECT_FALSE(weapon->isCharging());
    EXPECT_FALSE(player->isSlow());
    keyPlayer->setInputStopped(false);
    EXPECT_FALSE(keyPlayer->isStopped());
    handler.set2DMode(false);
}

TEST_F(PlayerScene, TheCompanionsFollowTheKeyControlAction) {
    const auto list = scene->getActions();
    // Finds KeyControlAction by exact type; the event companion and then the player companion must
    // be the next two entries.
    std::size_t at = 0;
    while (typeid(*list[at]) != typeid(act::KeyControlAction)) ++at;
    EXPECT_EQ(list[at + 1], keyEvent);
    EXPECT_EQ(list[at + 2], keyPlayer);
}

}  // namespace
}  // namespace playertest
