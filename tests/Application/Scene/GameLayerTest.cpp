/*
 * Tests the game scene inside the running game on the sample tree, driven frame by frame through
 * the test frame driver. Entering the scene resets the stage to 1, keeps the story number and
 * builds a component holding as many actions as the standard set. Leaving sets that component back
 * to null, and a forced change on the current scene re-enters it. Each test needs a display and
 * skips without one.
 */
#include <gtest/gtest.h>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "TestSupport.h"

namespace {

// The game scene in the running game: entering builds and starts the standard
// actions on stage 1, frames run through them, leaving drops them.
TEST(GameLayer, EnterBuildsTheStandardActionsAndLeaveDropsThem) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    // Declared before the driver, so the driver is destroyed first and the scratch folder outlives
    // it.
    kwtest::ScratchDir dir;
    restest::linkSampleTree();
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    driver.finishStartupLoading();
    app::SceneController* controller = driver.application().getSceneController();
    GameMasterHandler* handler = controller->getHandler();
    auto* game = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getComponent(), nullptr);

    // Stage 7 and story 4 are set before entry so the checks below show the stage goes back to 1
    // while the story number stays.
    handler->setStage(7);
    handler->setStoryNumber(4);
    driver.enterScene(app::SCENE_GAME);
    EXPECT_EQ(controller->getCurrentIndex(), app::SCENE_GAME);
    EXPECT_EQ(handler->getStage(), 1);
    EXPECT_EQ(handler->getStoryNumber(), 4);
    ASSERT_NE(game->getComponent(), nullptr);
    // A reference component built with the standard set gives the expected action count, so only
    // sizes are compared, not the actions themselves.
    component::ObjectActionComponent standard(handler);
    act::StandardActionSet(&standard);
    EXPECT_EQ(game->getComponent()->size(), standard.size());

    driver.runFrames(3);
    EXPECT_EQ(controller->getCurrentIndex(), app::SCENE_GAME);

    driver.enterScene(app::SCENE_TITLE);
    EXPECT_EQ(controller->getCurrentIndex(), app::SCENE_TITLE);
    // The component is dropped on leave, not merely left idle.
    EXPECT_EQ(game->getComponent(), nullptr);
}

// A forced re-entry (a retry) rebuilds the scene: leave, then enter again.
TEST(GameLayer, ForcedReentryRebuildsTheScene) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::ScratchDir dir;
    restest::linkSampleTree();
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    driver.finishStartupLoading();
    app::SceneController* controller = driver.application().getSceneController();
    auto* game = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get());
    driver.enterScene(app::SCENE_GAME);
    // The entry's stage load holds the scene's updates until it ends.
    for (int i = 0; i < 100 && driver.application().getResourceLoader()->getState() == 1; ++i) {
        driver.finishLoads();
        driver.runFrames(1);
    }
    // Stage 5 is set just before the forced change so that reading 1 afterwards proves the entry
    // ran again within one frame.
    controller->getHandler()->setStage(5);
    controller->forceChange();
    driver.runFrames(1);
    EXPECT_EQ(controller->getCurrentIndex(), app::SCENE_GAME);
    EXPECT_EQ(controller->getHandler()->getStage(), 1);
    EXPECT_NE(game->getComponent(), nullptr);
}

}  // namespace
