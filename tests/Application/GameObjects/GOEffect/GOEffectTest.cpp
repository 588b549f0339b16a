/*
 * Tests the effect object. It counts frames only while active and reports finished once the count
 * reaches its duration in seconds at 60 frames per second. Its alpha, angle, scale and follow
 * target are plain values that can be set directly.
 */
#include <gtest/gtest.h>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"

namespace {

TEST(GOEffect, FinishedOnceItsDurationInSecondsHasBeenCounted) {
    GameMasterHandler handler(nullptr);
    struct Case {
        int duration;
        int frames;
        bool finished;
    };
    // Two seconds is 120 frames, so 119 frames is not finished and 120 is; a duration of 0 is
    // finished at once.
    const Case cases[] = {{2, 0, false}, {2, 119, false}, {2, 120, true}, {2, 500, true}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s, " << c.frames << " frames");
        obj::GOEffect e(&handler);
        e.setDuration(c.duration);
        e.activate();
        for (int i = 0; i < c.frames; ++i) e.update();
        EXPECT_EQ(e.getFrameCount(), c.frames);
        EXPECT_EQ(e.isFinished(), c.finished);
    }
}

TEST(GOEffect, StartsOpaqueAndUnturnedAndTakesValuesUnchecked) {
    GameMasterHandler handler(nullptr);
    obj::GOEffect e(&handler);
    EXPECT_EQ(e.getAlpha(), 255);
    EXPECT_EQ(e.getBlendMode(), 0);
    EXPECT_EQ(e.getAngle(), 0.0f);
    EXPECT_EQ(e.getSize(), 1.0f);
    EXPECT_EQ(e.getFollowTarget(), nullptr);
    e.addAlpha(10);
    // Alpha is not clamped: 255 + 10 reads back as 265.
    EXPECT_EQ(e.getAlpha(), 265);
    e.setAngle(1.0f);
    e.addAngle(0.5f);
    EXPECT_FLOAT_EQ(e.getAngle(), 1.5f);
    // The effect keeps its own angle, separate from the GameObject angle reached through the
    // base-class cast.
    EXPECT_EQ(static_cast<obj::GameObject&>(e).getAngle(), 0.0f);  // the object's own angle is apart
    e.addScale(-1.5f);
    // The scale 1.0 - 1.5 is -0.5, which reads back as 0.
    EXPECT_EQ(e.getSize(), 0.0f);  // a negative scale reads as 0
    Vec3 followed(1, 2, 3);
    e.setFollowTarget(&followed);
    EXPECT_EQ(e.getFollowTarget(), &followed);
}

TEST(GOEffect, InactiveEffectsDoNotCount) {
    GameMasterHandler handler(nullptr);
    obj::GOEffect e(&handler);
    e.update();
    EXPECT_EQ(e.getFrameCount(), 0);
}

}  // namespace
