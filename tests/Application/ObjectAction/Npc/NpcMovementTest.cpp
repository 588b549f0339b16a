#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/ObjectAction/Npc/NpcMoverController.h"
#include "Application/ObjectAction/Npc/NpcTimeMover.h"
#include "NpcTestSupport.h"

namespace {

using NpcMovement = npctest::NpcFixture;

// A motion table with a standby and a walk of a few cells.
obj::GameObjectMotion::MotionTable walkingTable() {
    obj::GameObjectMotion::MotionTable table(2);
    for (auto& m : table) {
        m.cellCount = 4;
        m.ticksPerCell = 5;
        m.loop = true;
        m.frames[0] = {1, 2, 3, 4};
    }
    return table;
}

TEST_F(NpcMovement, ALookAroundNpcIsOnItsSpotAfterEveryBehaviourUpdate) {
    obj::GOCNpc& n = place(1);
    // Decisions on frames 0, 120, 123, 180, 242, 360 and 480; every choice, then 4s.
    delays = {0, 3, 60, 1, 0};
    choices = {0, 1, 2, 3, 4, 4, 4};
    const Vec3 home(100, 0, 100);
    std::vector<int> directions;
    for (int frame = 0; frame < 600; ++frame) {
        const int before = delayDraws;
        npcs->update();
        const bool decided = delayDraws != before;
        const float off = std::hypot(n.getX() - home.x, n.getZ() - home.z);
        if (decided) {
            directions.push_back(n.getDirection());
            // A turn shows as one step until the next update; the draw 4 does not step.
            EXPECT_NEAR(off, directions.size() < 5 ? 3.2f : 0.0f, 1e-3f) << "frame " << frame;
        } else {
            EXPECT_TRUE(LibHelper::equals(n.getPosition(), home)) << "frame " << frame;
        }
        EXPECT_EQ(n.getMotion()->getMotion(), 0);
    }
    // Right, up, left, down, then the draw 4 keeps facing down.
    EXPECT_EQ(directions, (std::vector<int>{0, 2, 4, 6, 6, 6, 6}));
}

TEST_F(NpcMovement, ALookAroundTurnIsAStepOfOneFrameThatTheNextUpdateTakesBack) {
    obj::GOCNpc& n = place(1);
    choices = {0};
    npcs->update();
    EXPECT_NEAR(n.getX(), 103.2f, 1e-4f);
    EXPECT_FLOAT_EQ(n.getZ(), 100.0f);
    npcs->update();
    EXPECT_TRUE(LibHelper::equals(n.getPosition(), Vec3(100, 0, 100)));
}

TEST_F(NpcMovement, DecisionsComeOnFrameZeroAndThenAfter120PlusTheDelay) {
    place(2);
    delays = {7, 30, 0};
    std::vector<int> decisionFrames;
    for (int frame = 0; frame < 400; ++frame) {
        const int before = delayDraws;
        npcs->update();
        if (delayDraws != before) decisionFrames.push_back(frame);
    }
    // A multiple of 127, then of 150, then of 120.
    EXPECT_EQ(decisionFrames, (std::vector<int>{0, 127, 150, 240, 360}));
}

TEST_F(NpcMovement, WalkersFarFromHomeTurnBackWhateverTheDraw) {
    struct Case {
        int moveType;
        Vec3 offset;  // from home
        int draw;
        bool up, down, right, left;
    } cases[] = {
        {2, {-250, 0, 0}, 2, false, false, true, false},   // sent right
        {2, {250, 0, 0}, 1, false, false, false, true},    // sent left
        {2, {-150, 0, 0}, 2, false, false, false, true},   // follows the draw: left
        {2, {-150, 0, 0}, 3, false, false, false, false},  // 3 stops
        {3, {0, 0, -250}, 0, true, false, false, false},   // sent up
        {3, {0, 0, 250}, 1, false, true, false, false},    // sent down
        {3, {0, 0, 199}, 1, true, false, false, false},    // follows the draw: up
        {4, {300, 0, 300}, 0, false, true, false, false},  // along z first
        {4, {300, 0, 10}, 0, false, false, false, true},   // then along x
        {4, {-300, 0, 0}, 2, false, false, true, false},
        {4, {0, 0, 0}, 3, false, false, true, false},      // the draw: right
        {4, {0, 0, 0}, 4, false, false, false, true},      // the draw: left
    };
    for (const Case& c : cases) {
        npcs->loadStageNpcs();
        obj::GOCNpc& n = place(c.moveType);
        n.setPosition(LibHelper::add(n.getListPosition(), c.offset));
        n.setFrameCount(0);
        choices = {c.draw};
        npcs->update();
        const auto& controller = *mover(n.getIndex()).getController();
        EXPECT_EQ(controller.isUp(), c.up) << c.moveType << " " << c.offset.x << "," << c.offset.z;
        EXPECT_EQ(controller.isDown(), c.down) << c.moveType << " " << c.offset.x << "," << c.offset.z;
        EXPECT_EQ(controller.isRight(), c.right) << c.moveType << " " << c.offset.x << "," << c.offset.z;
        EXPECT_EQ(controller.isLeft(), c.left) << c.moveType << " " << c.offset.x << "," << c.offset.z;
    }
}

TEST_F(NpcMovement, ADrawOfFourKeepsAWalkersFlags) {
    for (int moveType : {2, 3}) {
        npcs->loadStageNpcs();
        obj::GOCNpc& n = place(moveType);
        auto& controller = *mover(n.getIndex()).getController();
        controller.set(moveType == 3, false, moveType == 2, false);
        choices = {4};
        const Vec3 before = n.getPosition();
        npcs->update();
        EXPECT_EQ(controller.isRight(), moveType == 2);
        EXPECT_EQ(controller.isUp(), moveType == 3);
        // It steps in the frame of its decision.
        EXPECT_NEAR(std::hypot(n.getX() - before.x, n.getZ() - before.z), 3.2f, 1e-3f);
    }
}

TEST_F(NpcMovement, AHorizontalWalkerKeepsItsZAndComesBack) {
    obj::GOCNpc& n = place(2);
    // Always "left" when free to choose: it walks off, is sent back past 200, and so on.
    for (int i = 0; i < 40; ++i) choices.push_back(2);
    float farthest = 0.0f;
    for (int frame = 0; frame < 1200; ++frame) {
        npcs->update();
        EXPECT_FLOAT_EQ(n.getZ(), 100.0f);
        farthest = std::max(farthest, std::fabs(n.getX() - 100.0f));
    }
    // 120 frames of 3.2 at most past the 200 mark.
    EXPECT_GT(farthest, 200.0f);
    EXPECT_LE(farthest, 200.0f + 121 * 3.2f);
}

TEST_F(NpcMovement, ATimedMoveMakesNMinusOneStepsThenFaces) {
    obj::GOCNpc& n = place(0);
    const auto table = walkingTable();
    n.getMotion()->setMotionTable(&table);
    mover(n.getIndex()).getTimeMover()->start(1, 2, 30);
    std::vector<int> motions;
    for (int frame = 0; frame < 29; ++frame) {
        npcs->update();
        motions.push_back(n.getMotion()->getMotion());
    }
    // A step is carried out by the NPC's update of the next frame.
    EXPECT_NEAR(n.getZ() - 100.0f, 28 * 3.2f, 1e-3f);
    EXPECT_EQ(motions, std::vector<int>(29, 1));
    npcs->update();
    EXPECT_NEAR(n.getZ() - 100.0f, 92.8f, 1e-3f);
    EXPECT_EQ(n.getDirection(), 2);
    EXPECT_EQ(n.getMotion()->getMotion(), 0);
    EXPECT_FALSE(mover(n.getIndex()).getTimeMover()->isRunning());
    for (int frame = 0; frame < 10; ++frame) npcs->update();
    EXPECT_NEAR(n.getZ() - 100.0f, 92.8f, 1e-3f);
}

TEST_F(NpcMovement, ATimedMoveWithoutAWalkMotionStepsInTheMotionSetBefore) {
    obj::GOCNpc& n = place(0);  // the unloaded table has no motions
    act::NpcMover& m = mover(n.getIndex());
    m.getTimeMover()->start(1, 4, 5);
    EXPECT_EQ(m.getMoveMotion(), 0);
    for (int frame = 0; frame < 5; ++frame) npcs->update();
    EXPECT_NEAR(n.getX() - 100.0f, -12.8f, 1e-3f);
    EXPECT_EQ(n.getDirection(), 4);

    auto table = walkingTable();
    table[1].cellCount = 0;  // a walk record without frames does not count
    n.getMotion()->setMotionTable(&table);
    m.setMoveMotion(1);
    EXPECT_EQ(m.getMoveMotion(), 0);
    m.setMoveMotion(2);
    EXPECT_EQ(m.getMoveMotion(), 0);
}

TEST_F(NpcMovement, OneFrameOrLessOnlyFacesAndARestartReplacesTheMove) {
    obj::GOCNpc& n = place(0);
    act::NpcMover& m = mover(n.getIndex());
    for (int frames : {1, 0, -3}) {
        m.getTimeMover()->start(1, 6, frames);
        npcs->update();
        EXPECT_TRUE(LibHelper::equals(n.getPosition(), Vec3(100, 0, 100))) << frames;
        EXPECT_EQ(n.getDirection(), 6);
        m.face(0, 0);
    }
    m.getTimeMover()->start(1, 0, 50);
    for (int frame = 0; frame < 10; ++frame) npcs->update();
    EXPECT_NEAR(n.getX(), 128.8f, 1e-3f);
    m.getTimeMover()->start(1, 4, 3);  // the new direction, counted from 0
    for (int frame = 0; frame < 3; ++frame) npcs->update();
    EXPECT_NEAR(n.getX(), 125.6f, 1e-3f);
    EXPECT_EQ(n.getDirection(), 4);
    for (int frame = 0; frame < 60; ++frame) npcs->update();
    EXPECT_NEAR(n.getX(), 125.6f, 1e-3f);
}

}  // namespace
