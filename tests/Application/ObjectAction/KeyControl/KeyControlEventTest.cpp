/*
 * Drives the event key companion inside a built event world. SetUp starts the key-control action
 * and whatever it appended, waits out the opening fade, runs a three-scene event script and fills
 * both text windows. Each test then feeds Z presses one frame at a time. The first test checks the
 * order in which one press is spent: the typing text window, then the typing overlay, then the
 * next scene. The second checks the states in which a press does nothing.
 */
#include <gtest/gtest.h>

#include "../Event/EventWorld.h"
#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// The event companion: with an event running, a shot press reveals the text
// window, else the overlay, else advances the scene.
struct EventKeys : ::testing::Test {
    void SetUp() override {
        LibHelper::clearInputForTesting();
        // The key input is one shared instance reached through app::keyInput(), so each test
        // starts from the default mapping and cleared keys rather than what the previous test
        // left.
        app::keyInput().setDefaults(0);
        world.writeAreas(1, {});
        world.writeEvent("talk", "function EventScene()\n    Scene(0)\n    Scene(1)\n    Scene(2)\nend\n");
        world.build();
        // Only the entries appended by addAction<KeyControlAction> (the action and the companions
        // it adds) are started; entries already in the list before this index are left as they
        // were.
        const std::size_t before = world.component().size();
        world.component().addAction<act::KeyControlAction>();
        const auto list = world.component().getActions();
        for (std::size_t i = before; i < list.size(); ++i) list[i]->start();
        frames(40);  // the scene's opening fade
        // Running the script is what makes isEventRunning true with scene 0 current, so both tests
        // start from scene 0.
        world.areas->runEventScript("/Script/Event/talk.lua", Vec3());
        novel().getText()->setLine(0, "abcdef");
        novel().getOverRayText()->setLine(0, "ghijkl");
    }
    void TearDown() override { LibHelper::clearInputForTesting(); }
    act::NovelAction& novel() { return *world.novel; }
    int scene() { return world.counter->getScene(); }
    // Keyboard state is read first, then the key input derives this frame's state, then the world
    // runs, so actions in world.frame see the key as of this frame.
    void frame() {
        app::keyInput().updateKeyboard();
        app::keyInput().update();
        world.frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A release frame, then a press frame.
    void press() {
        LibHelper::setKeyForTesting(LibHelper::KEY_Z, false);
        frame();
        LibHelper::setKeyForTesting(LibHelper::KEY_Z, true);
        frame();
    }
    eventtest::EventWorld world;
};

TEST_F(EventKeys, RevealTextThenOverlayThenNextScene) {
    ASSERT_TRUE(world.areas->isEventRunning());
    novel().getText()->activate();
    novel().getOverRayText()->activate();
    frame();  // both start typing
    ASSERT_TRUE(novel().getText()->isTyping());
    ASSERT_TRUE(novel().getOverRayText()->isTyping());
    press();
    // The first press only reveals the typing text window; the overlay keeps typing and the scene
    // stays 0.
    EXPECT_EQ(scene(), 0);
    frames(3);  // the reveal ends the typing at the next step
    EXPECT_FALSE(novel().getText()->isTyping());
    EXPECT_TRUE(novel().getOverRayText()->isTyping());
    press();
    frames(3);
    EXPECT_FALSE(novel().getOverRayText()->isTyping());
    EXPECT_EQ(scene(), 0);
    // With neither window typing, the press finally advances the scene from 0 to 1.
    press();
    EXPECT_EQ(scene(), 1);
    frame();  // held, not pressed
    EXPECT_EQ(scene(), 1);
}

TEST_F(EventKeys, NothingWhileSkippingFadingOrWaitingOnAMenuOrWithoutAnEvent) {
    // While the counter waits and skips, a press leaves the scene at 0; clear() ends that state
    // before the fade check.
    world.counter->waitAndSkip(100);
    press();
    EXPECT_EQ(scene(), 0);
    world.counter->clear();
    // A 30-frame fade-out also swallows the press; the 60 frames let it finish, and a 1-frame
    // fade-in returns the fader to inactive before the stopped-counter check.
    world.fader->fadeOut(30, 255);
    press();
    EXPECT_EQ(scene(), 0);
    frames(60);
    world.fader->fadeIn(1, 255);
    frames(5);
    ASSERT_FALSE(world.fader->isActive());
    world.counter->setStopped(true);  // an event's shop or difficulty menu is open
    press();
    EXPECT_EQ(scene(), 0);
    world.counter->setStopped(false);
    press();
    EXPECT_EQ(scene(), 1);
    // Once the event has ended, a press no longer moves the scene, even though it did one step
    // earlier.
    world.areas->endEvent();
    press();
    EXPECT_EQ(scene(), 1);
}

}  // namespace
