/*
 * Runs the resource loader's loading phase in a real window through a frame driver, and is skipped
 * where no display exists. getState is 0 before startLoading, 1 while loading and 2 once a poll
 * has ended the phase; that poll returns true so its frame still draws the loading picture.
 * drawLoading cycles ten cells, while drawSceneLoading counts up without wrapping.
 */
#include <gtest/gtest.h>

#include "Application/Application.h"
#include "Resource/Images/LoadingImage.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "TestSupport.h"

namespace {

class LoadingPhase : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips before any window or sample tree is set up.
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        driver = std::make_unique<kwtest::FrameDriver>();
        ASSERT_TRUE(driver->started());
        // The loader belongs to the driver's application and is valid only while the driver lives.
        loader = driver->application().getResourceLoader();
    }

    kwtest::ScratchDir dir;
    std::unique_ptr<kwtest::FrameDriver> driver;
    res::ResourceLoader* loader = nullptr;
};

TEST_F(LoadingPhase, PhaseWithNothingPendingEndsAtTheFirstPoll) {
    EXPECT_EQ(loader->getState(), 0);
    // Polling with no phase started reports nothing to draw.
    EXPECT_FALSE(loader->pollLoading());
    loader->startLoading();
    EXPECT_EQ(loader->getState(), 1);
    EXPECT_FALSE(loader->isLoadFinished());
    EXPECT_TRUE(loader->pollLoading());  // that frame still shows the loading picture
    EXPECT_EQ(loader->getState(), 2);
    EXPECT_TRUE(loader->isLoadFinished());
    EXPECT_FALSE(loader->pollLoading());
    loader->finishLoading();  // the stage loader's extra call changes nothing
    EXPECT_EQ(loader->getState(), 2);
    EXPECT_TRUE(loader->isLoadFinished());
}

TEST_F(LoadingPhase, LoadingCellsCycleAndTheIndicatorKeepsTurning) {
    loader->startLoading();
    for (int frame = 0; frame < 12; ++frame) {
        // Cells wrap after ten: draw calls 10 and 11 show cells 0 and 1.
        EXPECT_EQ(loader->getAnimFrame(), frame % 10);
        loader->drawLoading();
    }
    loader->finishLoading();
    loader->startLoading();  // a new phase starts at cell 0
    EXPECT_EQ(loader->getAnimFrame(), 0);
    for (int frame = 0; frame < 300; ++frame) loader->drawSceneLoading();
    // The scene variant does not wrap: 300 calls leave the counter at 300.
    EXPECT_EQ(loader->getAnimFrame(), 300);
    loader->finishLoading();
    auto* pictures = loader->get<res::LoadingImage>();
    // All fourteen loading pictures hold real handles once the phase ends.
    for (int i = 0; i < 14; ++i) EXPECT_GT(pictures->getHandle(i), 0) << i;
}

}  // namespace
