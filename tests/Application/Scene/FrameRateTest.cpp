#include <gtest/gtest.h>

#include "Application/Scene/FrameRateController.h"
#include "TestSupport.h"

namespace {

struct Paced {
    kwtest::FakeClock clock{5000};
    app::FrameRateController frc{nullptr, 60};
    Paced() { app::FrameRateController::resetForTesting(); }
    // One frame: work takes workMs, then the controller waits.
    void frame(int workMs) {
        clock.advance(workMs);
        frc.wait();
    }
};

}  // namespace

TEST(FrameRate, FirstFrameSleepsNothingThenFollowsTheCycleTargets) {
    Paced p;
    p.frame(0);
    EXPECT_TRUE(p.clock.sleeps().empty());  // the very first frame sleeps 0 ms
    const int64_t start = p.clock.now();
    for (int i = 1; i < 60; ++i) p.frame(5);
    // Frame i of the cycle ends at start + (int)(1000 / 60 * i): 16 or 17 ms apart.
    EXPECT_EQ(p.clock.now(), start + static_cast<int64_t>(1000.0 / 60 * 59));
    ASSERT_EQ(p.clock.sleeps().size(), 59u);
    EXPECT_EQ(p.clock.sleeps()[0], 11);
    // Frame 0 of the next cycle ends one second after the cycle start.
    p.frame(1);
    EXPECT_EQ(p.clock.now(), start + 1000);
}

TEST(FrameRate, ALateFrameDoesNotSleepAndLaterTargetsKeepTheCycleStart) {
    Paced p;
    p.frame(0);
    const int64_t start = p.clock.now();
    p.frame(40);  // target 16 already passed
    EXPECT_TRUE(p.clock.sleeps().empty());
    p.frame(0);  // target of frame 2 is start + 33: already passed too (start + 40)
    p.frame(0);  // frame 3: start + 50
    EXPECT_EQ(p.clock.now(), start + 50);
}

TEST(FrameRate, NeverSleepsLongerThanTwoFrameSlots) {
    Paced p;
    p.frame(0);
    p.frame(0);
    // The clock jumps back (a wrap or a bad timer): the target lies far ahead.
    p.clock.advance(-100000);
    p.frame(0);
    ASSERT_FALSE(p.clock.sleeps().empty());
    for (int s : p.clock.sleeps()) EXPECT_LE(s, 33);
}

TEST(FrameRate, AverageAfterAFullCycle) {
    Paced p;
    for (int i = 0; i < 59; ++i) p.frame(1);
    EXPECT_EQ(p.frc.getAverage(), 0.0f);
    p.frame(1);
    // The first duration is the whole clock value, so the first figure is far off.
    EXPECT_GT(p.frc.getAverage(), 50.0f);
    for (int i = 0; i < 60; ++i) p.frame(1);
    EXPECT_NEAR(p.frc.getAverage(), 1000.0f / 60, 0.5f);
}
