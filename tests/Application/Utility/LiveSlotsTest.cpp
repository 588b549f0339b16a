/*
 * Checks app::LiveSlots, whose next(from) returns the lowest marked slot at or after from, or -1
 * when none remains. The walk helper collects every marked slot by calling next(i + 1) until the
 * result turns negative.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Application/Utility/LiveSlots.h"

namespace {

std::vector<int> walk(const app::LiveSlots& slots) {
    std::vector<int> out;
    for (int i = slots.next(0); i >= 0; i = slots.next(i + 1)) out.push_back(i);
    return out;
}

TEST(LiveSlots, WalksMarkedSlotsInOrderAcrossWords) {
    app::LiveSlots slots(200);
    EXPECT_EQ(slots.next(0), -1);
    // Marking 64 twice still yields it only once in the walk.
    for (int s : {199, 64, 0, 63, 130, 64}) slots.mark(s);
    EXPECT_EQ(walk(slots), (std::vector<int>{0, 63, 64, 130, 199}));
    // A negative from starts at 0, a from equal to a marked slot returns that slot, and a from at
    // or past the size 200 gives -1.
    const struct {
        int from, next;
    } rows[] = {{-5, 0}, {1, 63}, {64, 64}, {65, 130}, {131, 199}, {199, 199}, {200, -1}, {1000, -1}};
    for (const auto& r : rows) EXPECT_EQ(slots.next(r.from), r.next) << r.from;
    slots.unmark(63);
    // Unmarking a slot that was never marked leaves the walk unchanged.
    slots.unmark(62);
    EXPECT_FALSE(slots.marked(63));
    EXPECT_EQ(walk(slots), (std::vector<int>{0, 64, 130, 199}));
}

// A slot marked ahead of the walk during it is reached; one behind it waits for the next walk.
TEST(LiveSlots, AWalkSeesSlotsMarkedAheadOfIt) {
    app::LiveSlots slots(128);
    slots.mark(10);
    std::vector<int> seen;
    for (int i = slots.next(0); i >= 0; i = slots.next(i + 1)) {
        seen.push_back(i);
        if (i == 10) slots.mark(100), slots.mark(5), slots.mark(11);
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 100}));
}

}  // namespace
