/*
 * Checks frame-driven helpers: Tween ramps, Invoker delayed calls, Shake random offsets, and text
 * swapped with uuid placeholders. Each helper moves on only when update() is called, once per
 * frame, so the tests count updates to fix exactly when a value changes or a call runs. The
 * finished flag of a Tween stays set until it is taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Application/Utility/Invoker.h"
#include "Application/Utility/Shake.h"
#include "Common/Tween.h"
#include "Application/Utility/Uuids.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

struct TweenCase {
    const char* name;
    int frames;
    float target;
    std::vector<float> values;  // getValue after each update
    float after;                // getValue once finished
};

// Each update moves the value by |target| / frames: 255 / 4 = 63.75. A negative target ramps down
// from |target| to 0. With zero or negative frames, the tween is not running after start, and one
// update sets the end value, |target| going up or 0 going down.
TEST(Tween, RampsUpOrDownAndZeroFramesFinishAtOnce) {
    const TweenCase cases[] = {
        {"up", 4, 255, {63.75f, 127.5f, 191.25f, 255}, 255},
        {"down", 4, -255, {191.25f, 127.5f, 63.75f, 0}, 0},
        {"one frame", 1, 100, {100}, 100},
        {"zero frames up", 0, 255, {}, 255},
        {"zero frames down", 0, -255, {}, 0},
        {"negative frames", -3, 80, {}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::Tween t;
        t.start(c.frames, c.target);
        for (float v : c.values) {
            EXPECT_TRUE(t.isRunning());
            t.update();
            EXPECT_FLOAT_EQ(t.getValue(), v);
        }
        // isFinished only reads the flag, and takeFinished reads and clears it.
        EXPECT_FALSE(t.isRunning());
        EXPECT_TRUE(t.isFinished());
        EXPECT_TRUE(t.isFinished());  // reading keeps the flag
        t.update();
        EXPECT_FLOAT_EQ(t.getValue(), c.after);
        EXPECT_TRUE(t.takeFinished());
        EXPECT_FALSE(t.isFinished());
    }
}

// A start during a run is ignored, so the first 2-frame run still ends at 10. A start after
// finishing works. A zero target counts as up, so it ramps from 10 to 0 in two updates.
TEST(Tween, StartWhileRunningChangesNothing) {
    app::Tween t;
    t.start(2, 10);
    EXPECT_FLOAT_EQ(t.getValue(), 0.0f);  // the old value until the first update
    t.update();
    t.start(100, -500);
    t.update();
    EXPECT_FLOAT_EQ(t.getValue(), 10.0f);
    EXPECT_TRUE(t.isFinished());
    t.start(2, 0);  // a zero target keeps the direction: up to 0
    EXPECT_FALSE(t.isFinished());
    t.update();
    t.update();
    EXPECT_FLOAT_EQ(t.getValue(), 0.0f);
}

// finish jumps to the target and sets the flag, and reset clears the value to 0 and the flag. A
// new Tween reads 0 and is not finished.
TEST(Tween, ResetAndFinish) {
    app::Tween t;
    t.start(10, 50);
    t.update();
    t.finish();
    EXPECT_FALSE(t.isRunning());
    EXPECT_TRUE(t.isFinished());
    EXPECT_FLOAT_EQ(t.getValue(), 50.0f);
    t.reset();
    EXPECT_FALSE(t.isFinished());
    EXPECT_FLOAT_EQ(t.getValue(), 0.0f);
    EXPECT_FALSE(app::Tween().isFinished());
    EXPECT_FLOAT_EQ(app::Tween().getValue(), 0.0f);
}

struct InvokerCase {
    const char* name;
    int frames;
    int runsOnUpdate;  // 0: never within 50 updates
};

// Started with n frames, the call runs in update n + 1, and zero or negative frames run it in
// update 1. The lambda reads update by reference, so it records the loop count at the moment it
// runs. A start while a call is pending is dropped.
TEST(Invoker, RunsOnceInTheUpdateAfterItsFrames) {
    const InvokerCase cases[] = {{"thirty", 30, 31}, {"zero", 0, 1}, {"negative runs at once", -5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::Invoker inv;
        std::vector<int> calls;
        int update = 0;
        inv.start([&] { calls.push_back(update); }, c.frames);
        EXPECT_TRUE(inv.isActive());
        inv.start([&] { calls.push_back(-1); }, 0);  // ignored while pending
        for (update = 1; update <= 50; ++update) inv.update();
        EXPECT_EQ(calls, std::vector<int>{c.runsOnUpdate});
        EXPECT_FALSE(inv.isActive());
    }
}

// Cancel after one update drops the call, and a later start works as new. A null function started
// with 0 frames is cleared after one update without calling anything.
TEST(Invoker, CancelDropsThePendingCallAndEmptyFunctionsAreHarmless) {
    app::Invoker inv;
    int calls = 0;
    inv.start([&] { ++calls; }, 2);
    inv.update();
    inv.cancel();
    for (int i = 0; i < 5; ++i) inv.update();
    EXPECT_EQ(calls, 0);
    inv.start([&] { ++calls; }, 1);
    inv.update();
    inv.update();
    EXPECT_EQ(calls, 1);
    inv.start(nullptr, 0);
    inv.update();
    EXPECT_FALSE(inv.isActive());
}

TEST(Shake, OffsetsForItsFramesThenRest) {
    LibHelper::resetRandomForTesting();
    std::vector<float> expected;
    // Replays the generator after reset: per update one draw for x, then one for y, each scaled to
    // −50..50.
    for (int i = 0; i < 6; ++i) expected.push_back(static_cast<float>(LibHelper::random(10000) * 50 * 2 / 10000.0 - 50));
    LibHelper::resetRandomForTesting();
    app::Shake s;
    s.start(250, 3);  // 250 mod 200: offsets within -50..50
    for (int i = 0; i < 3; ++i) {
        s.update();
        EXPECT_FLOAT_EQ(s.getX(), expected[2 * i]);
        EXPECT_FLOAT_EQ(s.getY(), expected[2 * i + 1]);
    }
    s.update();
    EXPECT_EQ(s.getX(), 0.0f);
    EXPECT_EQ(s.getY(), 0.0f);
    EXPECT_FALSE(s.isActive());

    // 400 mod 200 is 0, so the amplitude is 0 and every offset stays 0.
    s.start(400, 5);
    for (int i = 0; i < 5; ++i) {
        s.update();
        EXPECT_EQ(s.getX(), 0.0f);
        EXPECT_EQ(s.getY(), 0.0f);
    }
}

// With the default table, uuid[0] swaps with its text both ways; an index with no entry, and any
// text when the table is empty, stay as they are. Encoding replaces each table text with its
// index. An empty entry never matches, so "xx" encodes to two uuid[1].
TEST(Uuids, PlaceholdersSwapWithTheirTexts) {
    EXPECT_EQ(app::replaceUuids("可uuid[0]性とuuid[0]力"), "可能性と能力");
    EXPECT_EQ(app::encodeUuids("可能性と能力"), "可uuid[0]性とuuid[0]力");
    EXPECT_EQ(app::replaceUuids("plain text"), "plain text");
    EXPECT_EQ(app::replaceUuids("uuid[1] stays"), "uuid[1] stays");

    const std::vector<std::string_view> none;
    EXPECT_EQ(app::replaceUuids("uuid[0]", none), "uuid[0]");
    EXPECT_EQ(app::encodeUuids("能", none), "能");
    const std::vector<std::string_view> two = {"A", "B"};
    EXPECT_EQ(app::encodeUuids("BAAB", two), "uuid[1]uuid[0]uuid[0]uuid[1]");
    EXPECT_EQ(app::replaceUuids("uuid[1]uuid[0]uuid[0]uuid[1]", two), "BAAB");
    const std::vector<std::string_view> withEmpty = {"", "x"};
    EXPECT_EQ(app::encodeUuids("xx", withEmpty), "uuid[1]uuid[1]");
}

}  // namespace
