/*
 * Tests of PlayerAction and the actions that sit beside it in the scene: their order, both
 * characters' starting status, changing, unlocking and locking types, status reset, blinking,
 * ranges and aim point by mode, saved position, the 2D entry move, the 2D sprite direction tables,
 * 2D step speeds and the common data points. Each test works through the PlayerScene fixture's
 * members and reads results back off the character and the status. A frame() runs the whole scene,
 * while the direct calls to a mover's update apply only the step just requested.
 */
#include <cmath>
#include <typeindex>
#include <vector>

#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "PlayerTestSupport.h"

namespace playertest {
namespace {

// The scene's action list must hold the PlayerAction itself, followed right after it by each
// companion in exactly this order.
TEST_F(PlayerScene, TheNineCompanionsFollowThePlayerActionInOrder) {
    const std::vector<std::type_index> expected = {
        typeid(act::PlayerAction),          typeid(act::PlayerDictionaryAction), typeid(act::PlayerCommonDataAction),
        typeid(act::Player2DMotionAction),  typeid(act::Player3DMotionAction),   typeid(act::Player3DTimeMoverAction),
        typeid(act::Player3DShootAngleAction), typeid(act::PlayerDamageAction), typeid(act::PlayerExperienceAction),
        typeid(act::PlayerMoveSpeedAction), typeid(act::PlayerWeaponAction)};
    // The search starts from wherever the PlayerAction sits, so actions placed before it do not
    // matter.
    const auto list = scene->getActions();
    std::size_t at = 0;
    while (list[at] != player) ++at;
    // typeid on the dereferenced pointer gives each entry's dynamic type, not the declared base
    // type.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::type_index(typeid(*list[at + i])), expected[i]) << i;
}

TEST_F(PlayerScene, StartSetsBothCharactersUp) {
    const auto players = dictionary->getPlayers();
    // The dictionary holds one player per type, 0 and 1.
    ASSERT_EQ(players.size(), 2u);
    struct Row {
        int level, hp, bom, shot, melee;
        float slow, normal;
    };
    // The expected starting values for each type, indexed by type: level, hp, bom, shot power,
    // melee power, then slow and normal speed.
    const Row rows[] = {{1, 12, 300, 8, 11, 4.8f, 14.4f}, {6, 8, 250, 12, 23, 4.2f, 14.4f}};
    for (int type = 0; type < 2; ++type) {
        SCOPED_TRACE(type);
        auto& p = *players[static_cast<std::size_t>(type)];
        const auto& s = *p.getStatus();
        EXPECT_EQ(p.getIndex(), type);
        EXPECT_TRUE(p.isActive());
        EXPECT_FLOAT_EQ(p.getSize(), 2.0f);
        const Row& r = rows[type];
        EXPECT_EQ(s.getLevel(), r.level);
        // Old level equals level at the start, so no level-up is pending.
        EXPECT_EQ(s.getOldLevel(), r.level);
        EXPECT_EQ(s.getHp(), r.hp);
        EXPECT_EQ(s.getHpMax(), r.hp);
        EXPECT_EQ(s.getBomTime(), r.bom);
        EXPECT_EQ(s.getBomCooldownTime(), r.bom);
        EXPECT_EQ(s.getShotPower(), r.shot);
        EXPECT_EQ(s.getMeleePower(), r.melee);
        // In the getSpeeds pair, first is the slow speed and second is the normal speed.
        EXPECT_FLOAT_EQ(dictionary->getSpeeds(type).first, r.slow);
        EXPECT_FLOAT_EQ(dictionary->getSpeeds(type).second, r.normal);
    }
    EXPECT_EQ(dictionary->getCurrentType(), 0);
    // setSpeeds takes (normal, slow): the move speed holds type 0's pair the right way round.
    EXPECT_FLOAT_EQ(moveSpeed->getBaseSlowSpeed(), 4.8f);
    EXPECT_FLOAT_EQ(moveSpeed->getBaseNormalSpeed(), 14.4f);
}

TEST_F(PlayerScene, ChangeTypeMovesTheCurrentIndexOnly) {
    // The position is set before the change so the checks can show that the new character takes it
    // over.
    character().setPosition(Vec3(300, 0, -200));
    dictionary->changeType(1);
    EXPECT_EQ(dictionary->getCurrentType(), 1);
    EXPECT_EQ(dictionary->getPreviousType(), 0);
    // After the change, character() refers to type 1's player.
    EXPECT_EQ(character().getIndex(), 1);
    EXPECT_FLOAT_EQ(character().getX(), 300.0f);
    EXPECT_FLOAT_EQ(character().getZ(), -200.0f);
    // The move speed now holds type 1's slow speed, 4.2.
    EXPECT_FLOAT_EQ(moveSpeed->getBaseSlowSpeed(), 4.2f);
    // Type 2 and a negative type name no character: nothing changes.
    for (int type : {2, -1}) {
        SCOPED_TRACE(type);
        dictionary->changeType(type);
        // Neither the current type nor the previous type moves on an unknown type.
        EXPECT_EQ(dictionary->getCurrentType(), 1);
        EXPECT_EQ(dictionary->getPreviousType(), 0);
    }
    // The character stands where the other one stood, also after a frame.
    frame();
    // The inherited position survives a full frame as well.
    EXPECT_FLOAT_EQ(character().getX(), 300.0f);
    EXPECT_FLOAT_EQ(character().getZ(), -200.0f);
}

TEST_F(PlayerScene, UnlockAndLockTypes) {
    // At the start only type 0 is unlocked.
    EXPECT_EQ(dictionary->getUnlockedTypes(), std::vector<int>{0});
    dictionary->unlockType(1);
    dictionary->unlockType(1);
    // Unlocking type 1 a second time does not add a duplicate.
    EXPECT_EQ(dictionary->getUnlockedTypes(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(dictionary->isUnlocked(1));
    dictionary->changeType(1);
    dictionary->lockType(1);  // back to type 0, which also becomes the previous type
    EXPECT_EQ(dictionary->getUnlockedTypes(), std::vector<int>{0});
    EXPECT_EQ(dictionary->getCurrentType(), 0);
    EXPECT_EQ(dictionary->getPreviousType(), 0);
    dictionary->lockType(0);  // max(-1, 0) = 0
    // Locking the last type leaves the list empty, while the current type stays at 0.
    EXPECT_TRUE(dictionary->getUnlockedTypes().empty());
    EXPECT_EQ(dictionary->getCurrentType(), 0);
    EXPECT_EQ(dictionary->getPreviousType(), 0);
}

TEST_F(PlayerScene, AStatusResetOfAnUnknownTypeChangesNothing) {
    status().setLevel(9);
    // Types 5 and -1 name no character, so the level set to 9 survives.
    dictionary->resetStatus(5);
    dictionary->resetStatus(-1);
    EXPECT_EQ(status().getLevel(), 9);
    dictionary->resetStatus(0);
    // Resetting type 0 restores its starting level of 1.
    EXPECT_EQ(status().getLevel(), 1);
}

TEST_F(PlayerScene, BlinkShowsThreeFramesOfSix) {
    player->setBlink(true);
    std::vector<bool> shown;
    for (int counter = 0; counter < 12; ++counter) {
        shown.push_back(player->isShownThisFrame());
        frame();
    }
    // The pattern repeats every 6 counters: three hidden, then three shown, starting hidden.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true, true, false, false, false, true, true, true}));
    player->setBlink(false);
    // With blinking off, the character is shown on every frame.
    EXPECT_TRUE(player->isShownThisFrame());
}

TEST_F(PlayerScene, RadiiAndAimPointFollowTheMode) {
    handler.set2DMode(true);
    character().setPosition(Vec3(500, 600, 0));
    frame();
    // In 2D the graze range is 60 and the hit range 2.5; in 3D they become 225 and 3.75.
    EXPECT_FLOAT_EQ(player->getGrazeRange(), 60.0f);
    EXPECT_FLOAT_EQ(player->getHitRange(), 2.5f);
    EXPECT_FLOAT_EQ(player->getAimPoint().x, 500.0f);
    // In 2D the aim point follows the character, 40 above it (600 becomes 560).
    EXPECT_FLOAT_EQ(player->getAimPoint().y, 560.0f);
    handler.set2DMode(false);
    frame();
    EXPECT_FLOAT_EQ(player->getGrazeRange(), 225.0f);
    EXPECT_FLOAT_EQ(player->getHitRange(), 3.75f);
    // In 3D the aim point is 960, 450 even though the character still stands at 500, 600.
    EXPECT_FLOAT_EQ(player->getAimPoint().x, 960.0f);
    EXPECT_FLOAT_EQ(player->getAimPoint().y, 450.0f);
}

TEST_F(PlayerScene, SaveAndRestorePosition) {
    character().setPosition(Vec3(1, 2, 3));
    player->savePosition();
    character().setPosition(Vec3(9, 9, 9));
    player->restorePosition();
    // Only z is checked after the restore: it returns to 3.
    EXPECT_FLOAT_EQ(character().getZ(), 3.0f);
    player->setSavedPosition(Vec3(4, 0, 5));
    // setSavedPosition replaces the stored point directly.
    EXPECT_FLOAT_EQ(player->getSavedPosition().x, 4.0f);
}

// The 2D entry: from y 1230 up to 930 (front view) or 540 (turned view) in 60
// frames; a held key meanwhile turns the sprite but does not move it.
TEST_F(PlayerScene, TheEntryMoveArrivesOnFrame60AndIgnoresMoves) {
    // View 0 is the front view and view 1 the turned view. Each starts from its own x and target
    // height.
    for (int view : {0, 1}) {
        SCOPED_TRACE(view);
        handler.set2DMode(true);
        handler.set2DDirection(view);
        // The entry starts at x 960 (front) or 640 (turned), both at y 1230.
        player->resetPosition2D();
        const float x = view == 1 ? 640.0f : 960.0f, target = view == 1 ? 540.0f : 930.0f;
        EXPECT_FLOAT_EQ(character().getX(), x);
        EXPECT_FLOAT_EQ(character().getY(), 1230.0f);
        hold({LibHelper::KEY_LEFT});
        frame();  // the key asks for a move, the mover is locked
        // Left faces 4 in the front view and 0 in the turned view, the same as the moveAngle180
        // row in the direction table.
        EXPECT_EQ(character().getDirection(), view == 1 ? 0 : 4);
        for (int f = 2; f < 60; ++f) frame();
        // On frame 59 the character is still more than 1 unit above the target.
        EXPECT_GT(character().getY(), target + 1.0f);
        EXPECT_FLOAT_EQ(character().getX(), x);
        frame();  // frame 60: arrived
        EXPECT_NEAR(character().getY(), target, 0.01f);
        EXPECT_FLOAT_EQ(character().getX(), x);
        frame();  // now the held key moves it
        // The first frame after arrival takes one normal step of 14.4 to the left.
        EXPECT_NEAR(character().getX(), x - 14.4f, 0.01f);
        hold({});
        // Releasing the key and running a frame leaves the second view with no held key.
        frame();
    }
}

TEST_F(PlayerScene, TheSpriteDirectionTables) {
    handler.set2DMode(true);
    using Step = void (act::Player2DMotionAction::*)();
    struct Row {
        Step step;
        int front, right;
    };
    // Each row pairs a step method with the direction it must show in the front view and in the
    // right (turned) view.
    const Row rows[] = {{&act::Player2DMotionAction::moveAngle0, 0, 0},
                        {&act::Player2DMotionAction::moveAngle315, 0, 2},
                        {&act::Player2DMotionAction::moveAngle270, 2, 2},
                        {&act::Player2DMotionAction::moveAngle225, 4, 2},
                        {&act::Player2DMotionAction::moveAngle180, 4, 0},
                        {&act::Player2DMotionAction::moveAngle135, 4, 6},
                        {&act::Player2DMotionAction::moveAngle90, 2, 6},
                        {&act::Player2DMotionAction::moveAngle45, 0, 6}};
    for (int view : {0, 1}) {
        handler.set2DDirection(view);
        for (const Row& r : rows) {
            (motion2D->*r.step)();
            // The direction is checked right after the call, with no frame in between.
            EXPECT_EQ(character().getDirection(), view == 1 ? r.right : r.front) << view;
            EXPECT_EQ(motion(), view) << view;  // the front or the right flying record
        }
        motion2D->stop();
        motion2D->update();  // idle
        // Stopping and then updating gives the idle facing: 2 in the front view and 0 in the
        // turned view.
        EXPECT_EQ(character().getDirection(), view == 1 ? 0 : 2);
    }
}

TEST_F(PlayerScene, TwoDStepsMoveBySpeedAlongTheAngle) {
    handler.set2DMode(true);
    character().setPosition(Vec3(960, 540, 0));
    motion2D->moveAngle90();  // down the screen
    character().getMover2D()->update();
    // moveAngle90 moves down the screen, so y grows by one normal step of 14.4.
    EXPECT_NEAR(character().getY(), 540.0f + 14.4f, 0.01f);
    player->setSlow(true);
    motion2D->moveAngle180();
    character().getMover2D()->update();
    // Slow speed makes the moveAngle180 step 4.8 to the left; only x is checked here.
    EXPECT_NEAR(character().getX(), 960.0f - 4.8f, 0.01f);
}

TEST_F(PlayerScene, CommonDataPoints) {
    // The common data starts at 52 points.
    EXPECT_EQ(common->getPoint(), 52);
    common->setPoint(999995);
    common->addPoint(10);
    // 999995 + 10 is held at 999999.
    EXPECT_EQ(common->getPoint(), 999999);
    common->setPoint(30);
    common->subPoint(100);
    // 30 - 100 is held at 0.
    EXPECT_EQ(common->getPoint(), 0);
    common->setPoint(-5);
    // setPoint stores -5 as it is.
    EXPECT_EQ(common->getPoint(), -5);
    common->subPoint(1);
    // Subtracting 1 from -5 gives 0, not -6.
    EXPECT_EQ(common->getPoint(), 0);
    common->setPoint(2000000);
    common->addPoint(0);
    // After setting 2000000, even addPoint(0) brings the value down to 999999.
    EXPECT_EQ(common->getPoint(), 999999);
    EXPECT_NE(common->getSavedItemList(), nullptr);
    EXPECT_NE(common->getSavedEventData(), nullptr);
    // All three saved-data pointers are present after start.
    EXPECT_NE(common->getSavedNpcData(), nullptr);
}

}  // namespace
}  // namespace playertest
