#include <gtest/gtest.h>

#include "Application/GameObjects/GONovel/GONovelModel.h"
#include "EventWorld.h"

namespace {

using eventtest::EventWorld;

// A world without areas that runs event files by hand.
struct Scenes : ::testing::Test {
    void SetUp() override {
        world.writeAreas(1, {});
        world.build();
    }
    // Each file under a name of its own: the source cache keeps a path's first text.
    void start(const std::string& body) {
        const std::string name = "e" + std::to_string(files++);
        world.writeEvent(name, body);
        world.areas->runEventScript("/Script/Event/" + name + ".lua", Vec3());
    }
    EventWorld world;
    int files = 0;
};

// Scene(0) arms a 60-frame wait; Scene(1) records its pass.
TEST_F(Scenes, AWaitAdvancesOnItsSixtiethUpdateAndOnlyOnceThatFrame) {
    start("function EventScene()\n Scene(0)\n WaitAndSkip(60)\n Scene(1)\n if IsScene() then one = (one or 0) + 1 end\nend\n");
    world.frames(59);
    EXPECT_EQ(world.counter->getScene(), 0);
    EXPECT_TRUE(world.counter->isAutoSkip());
    world.frame();
    EXPECT_EQ(world.counter->getScene(), 1);
    world.counter->nextScene();  // the talk key later in the same frame
    EXPECT_EQ(world.counter->getScene(), 1);
    EXPECT_FALSE(world.counter->isAutoSkip());
    world.frames(3);
    EXPECT_EQ(world.number("one"), 1);
    world.counter->nextScene();  // a new frame: the key counts again
    EXPECT_EQ(world.counter->getScene(), 2);
}

TEST_F(Scenes, DistanceSkipsAddUpTheirThresholds) {
    start("function EventScene()\n Scene(0)\n DistanceSkip(300)\n Scene(1)\n DistanceSkip(200)\n Scene(2)\nend\n");
    world.frame();
    world.placePlayer(Vec3(301, 0, 0));
    world.frame();
    EXPECT_EQ(world.counter->getScene(), 1);
    struct Step {
        float x;
        int scene;
    } steps[] = {{301, 1}, {500, 1}, {501, 2}};
    for (const Step& s : steps) {
        world.placePlayer(Vec3(s.x, 0, 0));
        world.frame();
        EXPECT_EQ(world.counter->getScene(), s.scene) << s.x;
    }
}

TEST_F(Scenes, ClampedScenesPastTheCountRestartTheCurrentOneAndFrozenCountersIgnoreAll) {
    start("function EventScene()\n Scene(0)\n Scene(1)\n if IsScene() then hits = (hits or 0) + 1 end\n Scene(2)\nend\n");
    world.frame();
    world.counter->nextScene();
    world.frames(2);
    EXPECT_EQ(world.number("hits"), 1);
    world.counter->setSceneClamped(2);  // the count is 2: scenes 0 and 1 only
    EXPECT_EQ(world.counter->getScene(), 1);
    world.frame();
    EXPECT_EQ(world.number("hits"), 2) << "scene 1 ran again";
    world.counter->setSceneClamped(-4);
    EXPECT_EQ(world.counter->getScene(), 0);

    world.counter->setFrozen(true);
    world.counter->setScene(1);
    world.frame();
    world.counter->nextScene();
    EXPECT_EQ(world.counter->getScene(), 0);
    world.counter->waitAndSkip(1);
    world.frames(3);
    EXPECT_EQ(world.counter->getScene(), 0);
    world.counter->setFrozen(false);
    world.frame();
    EXPECT_EQ(world.counter->getScene(), 1);
}

TEST_F(Scenes, TheGateRunsEachSceneOnceFromItsSceneCall) {
    // At program start the bindings' gates are closed: nothing before the first Scene call.
    start("function EventScene()\n NovelModel.setSummon(3)\n Scene(0)\n"
          " if IsScene() then hits = (hits or 0) + 1 end\n NovelModel.setSummon(4)\nend\n");
    world.frame();
    EXPECT_FALSE(world.novel->getModels()[3]->isActive());
    EXPECT_TRUE(world.novel->getModels()[4]->isActive());
    // The gates stay as the last Scene call of a pass left them: open, until the next one.
    world.frames(2);
    EXPECT_TRUE(world.novel->getModels()[3]->isActive());
    EXPECT_EQ(world.number("hits"), 1);
    world.counter->setScene(0);  // restarts the scene
    world.frames(2);
    EXPECT_EQ(world.number("hits"), 2);
}

TEST_F(Scenes, ASecondSceneCallOfTheSameNumberClosesTheGateForGood) {
    start("function EventScene()\n Scene(0)\n Scene(0)\n if IsScene() then hits = (hits or 0) + 1 end\nend\n");
    world.frames(3);
    EXPECT_EQ(world.number("hits"), 0);
}

TEST_F(Scenes, EndEventActsOnlyInsideAnOpenGateOrRightAfterTheLoad) {
    start("function EventScene()\n Scene(0)\n Scene(1)\n EndEvent()\nend\n");
    world.frames(3);
    EXPECT_TRUE(world.areas->isRunning()) << "EndEvent behind a closed gate";
    start("function EventScene()\n EndEvent()\nend\n");
    world.frame();
    EXPECT_FALSE(world.areas->isRunning()) << "the load leaves the gate open";
    EXPECT_EQ(world.areas->getRunningScript(), nullptr);
}

TEST_F(Scenes, EachEventCountsItsOwnScenes) {
    start("function EventScene()\n Scene(0)\n Scene(7)\nend\n");
    world.frame();
    EXPECT_EQ(world.counter->getSceneCount(), 7);
    start("function EventScene()\n Scene(0)\n Scene(3)\nend\n");
    world.frame();
    EXPECT_EQ(world.counter->getSceneCount(), 3);
    world.counter->setSceneClamped(5);
    EXPECT_EQ(world.counter->getScene(), 0) << "no scene the event lacks";
}

TEST_F(Scenes, AReplacedScriptLeavesTheNewOneWhole) {
    start("function EventScene()\n Scene(0)\nend\n");
    world.frame();
    world.writeEvent("f", "function EventScene()\n Scene(0)\n SetStoryNumber(3)\n EndEvent()\nend\n");
    world.areas->runEventScript("/Script/Event/f.lua", Vec3());
    world.frames(2);
    EXPECT_EQ(world.handler.getStoryNumber(), 3);
    EXPECT_FALSE(world.areas->isRunning());
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(Scenes, EventFuncWithoutAnEventDoesNothing) {
    start("function EventScene()\n Scene(0)\n EndEvent()\nend\n");
    world.frame();
    ASSERT_FALSE(world.areas->isRunning());
    world.handler.setStoryNumber(1);
    world.run("EventFunc(5, 13)");  // the story-number code, after the event
    EXPECT_EQ(world.handler.getStoryNumber(), 1);
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(Scenes, AMenuOpenerWhoseMenuIsAbsentLeavesTheCounterRunning) {
    start("function EventScene()\n Scene(0)\n OpenSaveMenu()\n OpenItemShop()\n WaitAndSkip(2)\n Scene(1)\nend\n");
    world.frames(3);
    EXPECT_FALSE(world.counter->isStopped());
    EXPECT_EQ(world.counter->getScene(), 1);
}

// A menu opened in an event's first frame stops the counter before it has run once; the key
// that closes the menu must still move that event on, whatever scene the last event ended on.
TEST_F(Scenes, TheKeyThatClosesAMenuMovesANewEventOnAfterAnEventThatEndedFurther) {
    start("function EventScene()\n Scene(0)\n WaitAndSkip(1)\n Scene(1)\n WaitAndSkip(1)\n Scene(2)\n EndEvent()\nend\n");
    world.frames(6);
    ASSERT_FALSE(world.areas->isRunning());
    ASSERT_EQ(world.counter->getScene(), 2);
    start("function EventScene()\n Scene(0)\n Scene(1)\n EndEvent()\nend\n");
    world.counter->setStopped(true);
    world.frame();
    world.counter->setStopped(false);
    world.counter->nextScene();
    EXPECT_EQ(world.counter->getScene(), 1);
    world.frame();
    EXPECT_FALSE(world.areas->isRunning());
}

TEST_F(Scenes, StoryNumbersOnlyRiseAndTheEventPointFollowsTheFixedAxes) {
    world.handler.setStoryNumber(4);
    world.placePlayer(Vec3(7, 0, 9));
    start("function EventScene()\n Scene(0)\n SetStoryNumber(2)\n x0 = getEventAxisX()\n"
          " setFixAxisX(true)\n x1 = getEventAxisX()\n z1 = getEventAxisZ()\nend\n");
    world.frame();
    EXPECT_EQ(world.handler.getStoryNumber(), 4);
    EXPECT_EQ(world.number("x0"), 7.0) << "no area runs: the player's point";
    EXPECT_EQ(world.number("x1"), 7.0);
    EXPECT_EQ(world.number("z1"), 9.0);
}

}  // namespace
