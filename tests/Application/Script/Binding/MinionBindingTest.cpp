/*
 * Tests the Lua minion binding against the scene's minion pool: the generated text and its order,
 * story-scaled spawning, the vertical axis in 2D and 3D, clearing, the free-slot stack, movers and
 * drop items. Scripts pick a minion either through spawn_minion, which writes its slot to the
 * global index, or through Minion.getX(slot), after which later setters in the same run act on
 * that slot. The free stack holds the slots still open for reservation. The tests count it
 * directly to show that summoning, flagging and clearing keep it free of live minions and of
 * duplicates.
 */
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/Script/Binding/GOMinionScript.h"
#include "BindingScene.h"

namespace {

class MinionBinding : public bindingtest::BindingScene {
protected:
    // Takes a signed slot as the scripts do; callers only pass slots from 0 up.
    obj::GOCEMinion& minion(int i) { return *minions->getMinions()[static_cast<std::size_t>(i)]; }
    // Counts free-stack slots whose minion is live; the test expects 0 once summon and
    // setFlag(true) have run.
    int liveSlotsOnTheFreeStack() {
        int n = 0;
        for (int slot : minions->getFreeSlots().slots()) n += minion(slot).isActive() ? 1 : 0;
        return n;
    }
};

TEST_F(MinionBinding, TextOrderAndTheBlankInTheVerticalAxisCode) {
    const std::string text = script::GOMinionScript(minions).getText();
    // The second space before "= 9" belongs to the row name itself, as the constant table test
    // shows with its trailing blank.
    EXPECT_NE(text.find("local FUNC_MINION_VERT_AXIS  = 9\n"), std::string::npos);
    const auto codes = text.find("local FUNC_MINION_CLEAR_ALL = 28\n");
    const auto prelude = text.find("minion_number = -1\n");
    const auto kinds = text.find("MINION_REIBOU = 0\n");
    // Codes precede the prelude, and the prelude precedes the kind constants, so the prelude's
    // functions can see the local codes, which Lua scopes from their declaration on.
    EXPECT_LT(codes, prelude);
    EXPECT_LT(prelude, kinds);
    EXPECT_EQ(eval("MINION_TOSORUN_Z"), "4");
    EXPECT_EQ(eval("sp_3d(4)"), "8");
}

TEST_F(MinionBinding, SpawnScalesHitPointsByTheStoryAndWritesTheGlobalIndex) {
    struct Case {
        int story;
        int hp;
    } cases[] = {{0, 10}, {2, 20}, {5, 35}, {7, 48}};
    for (const Case& c : cases) {
        handler.setStoryNumber(c.story);
        run("spawn_minion(10, 100, 200, MINION_TOSORUN, 0, 3)");
        // index holds the spawned slot as a Lua float; stoi reads "499.0" as 499.
        const int slot = std::stoi(eval("index"));
        obj::GOCEMinion& m = minion(slot);
        EXPECT_TRUE(m.isActive());
        EXPECT_EQ(m.getHealthPoint()->getHp(), c.hp) << c.story;
        EXPECT_EQ(m.getHealthPoint()->getHpMax(), c.hp);
        // The spawn leaves both patterns unset at -1, stores the kind constant as model index 1
        // and takes its speed of 3 from the last argument.
        EXPECT_EQ(m.getMovePattern(), -1);
        EXPECT_EQ(m.getBulletPattern(), -1);
        EXPECT_EQ(m.getIndex(), 1);
        EXPECT_FLOAT_EQ(m.getSpeed(), 3.0f);
        EXPECT_TRUE(LibHelper::equals(m.getPosition(), Vec3(100, 200, 0)));
    }
    // Four spawns pop slots 499, 498, 497 and 496 in turn, so index ends at 496.
    EXPECT_EQ(eval("index"), "496.0");  // 499 first, as a Lua float
}

TEST_F(MinionBinding, SummonIn3DLiftsToHeightAndVertAxisReadsByMode) {
    handler.set2DMode(false);
    // setZ in the same run acts on the slot just spawned, 499.
    run("spawn_minion(10, 100, 200, MINION_REIBOU, 0, 0) Minion.setZ(-40)");
    // The 3D spawn lifts y from the given 200 to 280.
    EXPECT_FLOAT_EQ(minion(499).getY(), 280.0f);
    // In 3D the vertical axis reads z, -40; in 2D the same call reads y, 280.
    EXPECT_EQ(eval("Minion.getVertAxis(499)"), "-40.0");
    EXPECT_EQ(eval("MinionFunc(499, true, 9)"), "-40.0");  // the flag is not read
    handler.set2DMode(true);
    EXPECT_EQ(eval("Minion.getVertAxis(499)"), "280.0");
}

TEST_F(MinionBinding, ClearTwiceBreaksOnceAndFreesTheSlotOnce) {
    run("spawn_minion(10, 100, 200, MINION_REIBOU, 0, 0)");
    stopAllSe();
    // Clearing a live minion plays effect 10, deactivates it and returns slot 499 to the free
    // stack.
    run("Minion.clear(499)");
    EXPECT_TRUE(sePlaying(10));
    EXPECT_FALSE(minion(499).isActive());
    const std::size_t effectsAfterOne = effects->getEffects().size();
    stopAllSe();
    // A second clear on the now inactive slot plays nothing, adds no effect and does not push the
    // slot again, so the stack stays at 500 rather than 501.
    run("Minion.clear(499)");
    EXPECT_FALSE(sePlaying(10));
    EXPECT_EQ(effects->getEffects().size(), effectsAfterOne);
    EXPECT_EQ(minions->getFreeSlots().size(), 500u);
}

TEST_F(MinionBinding, AFullPoolSpawnsNothing) {
    // 500 spawns take every slot of the pool.
    for (int i = 0; i < 500; ++i) run("spawn_minion(1, 10, 10, MINION_REIBOU, 0, 0)");
    EXPECT_EQ(minions->getFreeSlots().size(), 0u);
    run("spawn_minion(1, 777, 10, MINION_REIBOU, 0, 0)");
    EXPECT_EQ(eval("index"), "-1.0");
    // No minion got x 777, so the failed spawn wrote into no slot.
    for (const auto& m : minions->getMinions()) EXPECT_NE(m->getX(), 777.0f);
}

TEST_F(MinionBinding, TheFreeStackFollowsSummonAndFlag) {
    // Summoning slot 5 directly and flagging slot 7 must both take their slot off the free stack,
    // leaving 498 free slots.
    run("Minion.summon(5)");  // never reserved
    run("Minion.getX(7) Minion.setFlag(true)");
    EXPECT_EQ(liveSlotsOnTheFreeStack(), 0);
    // Each search yields an inactive slot, which the loop then summons, so 498 rounds empty the
    // stack.
    for (int i = 0; i < 498; ++i) {
        const int slot = std::stoi(eval("Minion.searchIndex()"));
        ASSERT_GE(slot, 0);
        EXPECT_FALSE(minion(slot).isActive()) << slot;
        minions->summon(slot);
    }
    EXPECT_EQ(eval("Minion.searchIndex()"), "-1.0");
    // Clearing the flag on slot 5 pushes it back once.
    run("Minion.getX(5) Minion.setFlag(false)");
    run("Minion.getX(5) Minion.setFlag(false)");  // not pushed twice
    EXPECT_EQ(minions->getFreeSlots().size(), 1u);
    EXPECT_EQ(eval("Minion.searchIndex()"), "5.0");
}

TEST_F(MinionBinding, MovesStartTheirMovers) {
    // The move targets x 200 over 10 frames, so 10 updates bring the minion from 100 to 200.
    run("spawn_minion(10, 100, 200, MINION_REIBOU, 0, 0) Minion.setMove2D(200, 200, 10)");
    EXPECT_TRUE(minion(499).getMover2D()->isMoving());
    for (int i = 0; i < 10; ++i) minion(499).update();
    EXPECT_NEAR(minion(499).getX(), 200.0f, 0.01f);

    run("Minion.setMove3D(300, 50, 5)");
    EXPECT_TRUE(minion(499).getMover3D()->isMoving());

    // The fifth argument is the distance; the move takes one frame.
    run("Minion.getX(499) Minion.setX(960) Minion.setY(540) Minion.setRandomMove2D(0, 0, 1920, 1080, 30)");
    EXPECT_FLOAT_EQ(minion(499).getMover2D()->getDistance(), 30.0f);
    EXPECT_EQ(minion(499).getMover2D()->getFrames(), 1);
    EXPECT_TRUE(minion(499).getMover2D()->isMoving());

    // A distance of 100000 still starts the move, and the frame count is the last argument, 8.
    run("Minion.setRandomMove3D(100000, 40, 8)");
    EXPECT_TRUE(minion(499).getMover3D()->isMoving());
    EXPECT_EQ(minion(499).getMover3D()->getFrames(), 8);
}

TEST_F(MinionBinding, DropItemIsStoredAfterTheSpawnAndMaxHpIsReadOnly) {
    // dropItem in the same run applies to the spawned slot 499 and stores type 3 for ITEM_POINT,
    // count 3 and no tool.
    run("spawn_minion(10, 100, 200, MINION_REIBOU, 0, 0) Minion.dropItem(ITEM_POINT, 3, false)");
    const obj::GOCEMinionDropItem drop = minion(499).getDropItem();
    EXPECT_TRUE(drop.set);
    EXPECT_EQ(drop.type, 3);
    EXPECT_EQ(drop.count, 3);
    EXPECT_FALSE(drop.tool);
    // Code 17 with the set flag returns its code as an integer, and the maximum stays at 10, so
    // that code writes nothing.
    EXPECT_EQ(eval("MinionFunc(5, 499, true, 17)"), "17");
    EXPECT_EQ(eval("Minion.getHpMax(499)"), "10.0");
    // Slot 500 is past the pool, so nothing is pushed and the call returns its code 16 from the
    // top of the stack.
    EXPECT_EQ(eval("Minion.getHp(500)"), "16");
}

TEST_F(MinionBinding, ClearAllBreaksEveryLiveMinion) {
    run("spawn_minion(1, 10, 10, MINION_REIBOU, 0, 0) spawn_minion(1, 20, 10, MINION_REIBOU, 0, 0)");
    // clearAll deactivates both spawned minions and returns their slots, restoring all 500.
    run("Minion.clearAll()");
    for (const auto& m : minions->getMinions()) EXPECT_FALSE(m->isActive());
    EXPECT_EQ(minions->getFreeSlots().size(), 500u);
}

}  // namespace
