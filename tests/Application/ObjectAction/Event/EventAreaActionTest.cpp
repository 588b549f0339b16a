/*
 * Tests event areas through an EventWorld harness. Each area holds a script list; entering its
 * radius starts the next script, and the saved event data keeps a call count for each area. The
 * fixture writes three recording scripts that append their names to the global "ran", so the order
 * of runs reads back as a string. The cases cover progression modes, save and load, clamped
 * counts, story unlocks, one start per frame, cooldowns and invalid ids. A last test checks the
 * cooldown table alone.
 */
#include <gtest/gtest.h>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedEventData.h"
#include "Application/ObjectAction/Event/EventAreaCooldownAction.h"
#include "Common/Log.h"
#include "EventWorld.h"

namespace {

using eventtest::AreaRecord;
using eventtest::EventWorld;
using eventtest::recordingEvent;

// One area at the origin with scripts s0, s1, s2; each trigger runs one and ends it.
struct Progression : ::testing::Test {
    void SetUp() override {
        for (const char* name : {"s0", "s1", "s2"}) world.writeEvent(name, recordingEvent(name));
    }
    // Walks in, lets the event start, run and end, steps out: one trigger.
    void trigger() { triggerIn(world); }
    // Entering at the origin puts the player in every 100-radius area there. Two frames let the
    // event start and then run to its end. Moving 5000 away for a frame leaves the area, so the
    // next call counts as a new entry.
    static void triggerIn(EventWorld& w) {
        w.placePlayer(Vec3(0, 0, 0));
        w.frames(2);
        w.placePlayer(Vec3(5000, 0, 0));
        w.frame();
    }
    EventWorld world;
};

// Four triggers on a three-script list. A once area stops after s2, a loop area wraps to s0, and
// an area with neither flag runs s2 again.
TEST_F(Progression, OnceLoopAndRepeatLastRunThroughTheList) {
    struct Case {
        bool once, loop;
        const char* ran;
    } cases[] = {{true, false, "s0,s1,s2,"}, {false, true, "s0,s1,s2,s0,"}, {false, false, "s0,s1,s2,s2,"}};
    for (const Case& c : cases) {
        EventWorld w;
        for (const char* name : {"s0", "s1", "s2"}) w.writeEvent(name, recordingEvent(name));
        // The area fields, as these tests use them, are id, position, once, loop, unlock story,
        // cooldown frames, radius and script list.
        w.writeAreas(1, {{0, Vec3(), c.once, c.loop, 0, 0, 100.0f, {"s0", "s1", "s2"}}});
        w.build();
        for (int i = 0; i < 4; ++i) triggerIn(w);
        EXPECT_EQ(w.global("ran"), c.ran) << c.once << c.loop;
        EXPECT_TRUE(w.errors().empty());
    }
}

// Two triggers leave the count at 2. The JSON copy carries that count into a fresh world, so only
// s2 runs there before the once area is spent.
TEST_F(Progression, AOneShotAreaStaysSpentAcrossASaveAndLoad) {
    world.writeAreas(1, {{0, Vec3(), true, false, 0, 0, 100.0f, {"s0", "s1", "s2"}}});
    world.build();
    trigger();
    trigger();
    const nlohmann::json saved = world.common->getSavedEventData()->toJson();

    EventWorld loaded;
    for (const char* name : {"s0", "s1", "s2"}) loaded.writeEvent(name, recordingEvent(name));
    loaded.writeAreas(1, {{0, Vec3(), true, false, 0, 0, 100.0f, {"s0", "s1", "s2"}}});
    loaded.build();
    ASSERT_TRUE(loaded.common->getSavedEventData()->fromJson(saved));
    triggerIn(loaded);
    triggerIn(loaded);
    EXPECT_EQ(loaded.global("ran"), "s2,");
}

// Area 0 has no scripts, so entering it starts no event.
TEST_F(Progression, AnEmptyListStartsNothingAndAStaleIndexIsClamped) {
    world.writeAreas(1, {{0, Vec3(), false, false, 0, 0, 100.0f, {}},
                         {1, Vec3(0, 0, 1000), false, false, 0, 0, 100.0f, {"s0", "s1", "s2"}},
                         {2, Vec3(0, 0, 2000), false, true, 0, 0, 100.0f, {"s0", "s1", "s2"}}});
    world.build();
    trigger();
    EXPECT_FALSE(world.areas->isRunning());
    EXPECT_EQ(world.global("ran"), "");
    // An older save reached index 7 of lists that now hold three scripts.
    world.common->getSavedEventData()->setCallCount(1, 1, 7);
    world.common->getSavedEventData()->setCallCount(1, 2, 7);
    world.placePlayer(Vec3(0, 0, 1000));
    world.frames(2);
    world.placePlayer(Vec3(0, 0, 2000));
    world.frames(2);
    EXPECT_EQ(world.global("ran"), "s2,s0,") << "the last without loop, the first with it";
    // The stored counts read 2 and 1 afterwards: the next index each list will run.
    EXPECT_EQ(world.common->getSavedEventData()->getCallCount(1, 1), 2);
    EXPECT_EQ(world.common->getSavedEventData()->getCallCount(1, 2), 1);
}

// Area 0 unlocks at story 2, so at story 1 only areas 1 and 2 qualify. One start per frame means
// area 2 fires only after area 1's event ends. Raising the story to 2 then lets area 0 fire.
TEST_F(Progression, AreasFireFromTheirUnlockStoryAndOnlyOneAFrame) {
    world.writeAreas(1, {{0, Vec3(), false, true, 2, 600, 100.0f, {"s0"}},
                         {1, Vec3(), false, true, 0, 600, 100.0f, {"s1"}},
                         {2, Vec3(), false, true, 0, 600, 100.0f, {"s2"}}});
    world.build();
    world.handler.setStoryNumber(1);
    world.placePlayer(Vec3(0, 0, 0));
    world.frame();
    ASSERT_TRUE(world.areas->isRunning());
    EXPECT_EQ(world.areas->getRunningArea(), 1) << "area 0 is locked, area 2 waits its turn";
    world.frames(3);
    EXPECT_EQ(world.global("ran"), "s1,s2,");
    world.handler.setStoryNumber(2);
    world.frames(2);
    EXPECT_EQ(world.global("ran"), "s1,s2,s0,");
}

// Area 0 cools for 120 frames after its event. 200 frames of 2D play leave all 120 still to go.
// Back in 3D, 119 frames do not refire it. Area 1 has cooldown 0.
TEST_F(Progression, CooldownsCountOnlyIn3DFramesWithoutAnEvent) {
    world.writeAreas(1, {{0, Vec3(), false, true, 0, 120, 100.0f, {"s0"}}, {1, Vec3(0, 0, 1000), false, true, 0, 0, 100.0f, {"s1"}}});
    world.build();
    world.placePlayer(Vec3(0, 0, 0));
    world.frame();  // starts
    world.frame();  // runs and ends
    EXPECT_FALSE(world.areas->isRunning());
    EXPECT_TRUE(world.areas->getCooldownTable()->isCooling(0));
    world.handler.set2DMode(true);
    world.frames(200);
    EXPECT_EQ(world.areas->getCooldownTable()->getFramesLeft(0), 120) << "2D play does not count";
    world.handler.set2DMode(false);
    world.frames(119);
    EXPECT_EQ(world.global("ran"), "s0,");
    world.frame();
    EXPECT_TRUE(world.areas->isRunning()) << "fires in the 120th counted frame";

    // A cooldown of 0 fires in the first frame after the event ended.
    world.frame();
    world.placePlayer(Vec3(0, 0, 1000));
    world.frames(2);
    EXPECT_EQ(world.global("ran"), "s0,s0,s1,");
    world.frame();
    EXPECT_TRUE(world.areas->isRunning());
}

// Ids -1 and 5000 fall outside the saved table. Build drops both and logs a line naming each, so
// only the area with id 3 remains.
TEST_F(Progression, AreaIdsOutsideTheSavedTableAreSkippedWithALogLine) {
    world.writeAreas(1, {{-1, Vec3(), false, true, 0, 0, 100.0f, {"s0"}},
                         {5000, Vec3(), false, true, 0, 0, 100.0f, {"s1"}},
                         {3, Vec3(), false, true, 0, 0, 100.0f, {"s2"}}});
    kwlog::takeForTesting();
    world.build();
    ASSERT_EQ(world.areas->getAreas().size(), 1u);
    EXPECT_EQ(world.areas->getAreas()[0]->getId(), 3);
    EXPECT_TRUE(kwlog::containsForTesting("id -1")) << "skipped with a log line";
    EXPECT_TRUE(kwlog::containsForTesting("id 5000"));
}

// A table of size 0 ignores set. A non-empty table grows to hold the id, so id 5 makes size 6. A
// cooldown of 2 still cools after one tick and is done after two. Ids past the end read as not
// cooling.
TEST(EventAreaCooldown, GrowsOnSetOnlyWhenNotEmptyAndTicksToZero) {
    act::EventAreaCooldownAction empty(0);
    empty.set(3, 10);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_FALSE(empty.isCooling(3));
    act::EventAreaCooldownAction table(2);
    table.set(5, 2);
    EXPECT_EQ(table.size(), 6);
    EXPECT_TRUE(table.isCooling(5));
    table.tick();
    EXPECT_TRUE(table.isCooling(5));
    table.tick();
    EXPECT_FALSE(table.isCooling(5));
    EXPECT_FALSE(table.isCooling(99));
}

}  // namespace
