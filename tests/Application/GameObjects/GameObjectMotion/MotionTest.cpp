/*
 * Checks GameObjectMotion as it steps through the cells of res::CharacterMotion records.
 * setMotionTable gives it a pointer to a table, and setMotion picks a record by index. Each update
 * advances one tick and moves to the next cell after ticksPerCell ticks. A looping record wraps
 * back to cell 0. A non-looping one holds its last cell and then reports finished. The tests also
 * show how records with no cells and indices outside the table are handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"

namespace {

// The cells get consecutive handles starting at firstHandle, so a test can tell which record is
// current from frames[0].front().
res::CharacterMotion record(int cells, int ticks, bool loop, int firstHandle) {
    res::CharacterMotion m;
    m.cellCount = cells;
    m.ticksPerCell = ticks;
    m.loop = loop;
    for (int i = 0; i < cells; ++i) m.frames[0].push_back(firstHandle + i);
    return m;
}

// update is the total number of update calls made so far, so the steps must be listed in rising
// order.
struct StepCase {
    int update;
    int frame;
    bool finished;
};

// With 4 cells of 5 ticks, updates 1–5 show cell 0 and cell 1 starts at update 6. Cell 3 runs
// through update 20, and finished turns true on update 21 = 4 × 5 + 1.
TEST(GameObjectMotion, NonLoopingMotionStopsOnItsLastFrame) {
    const std::vector<res::CharacterMotion> table = {record(4, 5, false, 100)};
    obj::GameObjectMotion motion;
    motion.setMotionTable(&table);
    motion.setMotion(0);
    const StepCase steps[] = {{1, 0, false}, {5, 0, false}, {6, 1, false}, {16, 3, false},
                              {20, 3, false}, {21, 3, true},  {40, 3, true}};
    int done = 0;
    for (const auto& s : steps) {
        while (done < s.update) {
            motion.update();
            ++done;
        }
        SCOPED_TRACE(s.update);
        EXPECT_EQ(motion.getFrame(), s.frame);
        EXPECT_EQ(motion.isFinished(), s.finished);
    }
}

TEST(GameObjectMotion, LoopingMotionWrapsAround) {
    const std::vector<res::CharacterMotion> table = {record(3, 2, true, 1)};
    obj::GameObjectMotion motion;
    motion.setMotionTable(&table);
    motion.setMotion(0);
    std::vector<int> frames;
    for (int i = 0; i < 14; ++i) {
        motion.update();
        frames.push_back(motion.getFrame());
    }
    // Each cell shows for two updates, and cell 0 returns after 3 × 2 = 6.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0, 0}));
    EXPECT_FALSE(motion.isFinished());
}

TEST(GameObjectMotion, EmptyRecordFallsBackToTheFirstLoadedOne) {
    const std::vector<res::CharacterMotion> table = {record(0, 1, true, 0), record(7, 8, true, 10),
                                                     record(2, 1, true, 20), record(0, 1, false, 0)};
    obj::GameObjectMotion motion;
    motion.setMotionTable(&table);
    // Index 3 has no cells. getMotion still reports 3, but the current record becomes the first
    // record in the table that has cells, index 1, skipping index 0, which is also empty.
    motion.setMotion(3);
    EXPECT_EQ(motion.getMotion(), 3);
    EXPECT_EQ(motion.getCurrentRecord().cellCount, 7);
    EXPECT_EQ(motion.getCurrentRecord().frames[0].front(), 10);

    const std::vector<res::CharacterMotion> empty = {record(0, 1, true, 0)};
    motion.setMotionTable(&empty);
    // If no record has cells, the empty one stays current, and update neither moves off cell 0 nor
    // finishes.
    motion.setMotion(0);
    EXPECT_EQ(motion.getCurrentRecord().cellCount, 0);
    motion.update();
    EXPECT_EQ(motion.getFrame(), 0);
    EXPECT_FALSE(motion.isFinished());
}

TEST(GameObjectMotion, IndexOutsideTheTableKeepsTheCurrentPictures) {
    const std::vector<res::CharacterMotion> table = {record(2, 1, true, 10), record(3, 1, false, 20)};
    obj::GameObjectMotion motion;
    motion.setMotion(0);  // no table yet
    EXPECT_EQ(motion.getCurrentRecord().cellCount, 0);
    motion.setMotionTable(&table);
    // Record 1 has 3 cells of 1 tick, so two updates leave cell 1.
    motion.setMotion(1);
    motion.update();
    motion.update();
    for (int index : {2, 9, -1}) {
        SCOPED_TRACE(index);
        // getMotion reports the bad index, but the record and the cell are kept, and the next
        // update carries on to cell 2.
        motion.setMotion(index);
        EXPECT_EQ(motion.getMotion(), index);
        EXPECT_EQ(motion.getCurrentRecord().frames[0].front(), 20);
        EXPECT_EQ(motion.getFrame(), 1);
    }
    motion.update();
    EXPECT_EQ(motion.getFrame(), 2);
}

TEST(GameObjectMotion, RecordWithoutCellLengthShowsEachCellOneFrame) {
    // ticksPerCell 0 is handled as one tick per cell. The 3 cells show on updates 1–3, and the 4th
    // update finishes.
    const std::vector<res::CharacterMotion> table = {record(3, 0, false, 1)};
    obj::GameObjectMotion motion;
    motion.setMotionTable(&table);
    motion.setMotion(0);
    for (int i = 0; i < 4; ++i) motion.update();
    EXPECT_EQ(motion.getFrame(), 2);
    EXPECT_TRUE(motion.isFinished());
}

}  // namespace
