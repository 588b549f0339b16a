/*
 * Checks the stage map resource: which model files a stage number asks for, that a downward
 * directional light comes and goes with the stage models, and that loading the same stages twice
 * from the sample tree reuses what is already there. Each case builds a MapModel and calls init
 * before loadStageModels. Handles are read back through getVisual, getCollision, getDistant and
 * getLight, and after release each of them reads 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Resource/Model/MapModel.h"
#include "Resource/ResourceFiles.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace {

TEST(MapModel, EachNumberAsksForItsModelCollisionAndDistantView) {
    res::MapModel map;
    map.init();
    res::files::Listing listing;
    // Stage 4 has a distant-view file of its own, so it asks for three files in order: the model,
    // its collision and its distant view.
    map.loadStageModels({4});
    ASSERT_EQ(listing.requests().size(), 3u);
    EXPECT_EQ(listing.requests()[0].path, "/model/FewKyoto/BambooForest/bamboo_forest.mv1");
    EXPECT_EQ(listing.requests()[1].path, "/model/FewKyoto/BambooForest/bamboo_forest_collision.mv1");
    EXPECT_EQ(listing.requests()[2].path, "/model/FewKyoto/BambooForest/bamboo_forest_distant.mv1");
    map.loadStageModels({2, 1, 99});  // no distant view: the model serves; 99 is no model
    // Stages 2 and 1 add two requests each, for the model and the collision, and 99 adds none, so
    // the count goes from 3 to 3 + 2 + 2 = 7.
    EXPECT_EQ(listing.requests().size(), 3u + 2 + 2);
    EXPECT_TRUE(map.isLoaded());
}

TEST(MapModel, LightHasADirectionAndIsClearedWithTheStage) {
    kwtest::ScratchDir dir;
    LibHelper::deleteAllLights();
    res::MapModel map;
    map.init();
    map.loadStageModels({2, 1});
    // Stage 2 has no distant file, so its distant handle is the visual handle itself.
    EXPECT_EQ(map.getDistant(2), map.getVisual(2));
    const int light = map.getLight();
    EXPECT_GT(light, 0);
    const auto directions = LibHelper::camera::lightDirections();
    ASSERT_EQ(directions.size(), 1u);
    // The single light's direction is a unit vector, within 1e-5 of length 1.
    EXPECT_NEAR(LibHelper::length(directions[0]), 1.0f, 1e-5f);
    EXPECT_LT(directions[0].y, 0.0f);  // from above
    map.release();
    EXPECT_EQ(map.getLight(), 0);
    EXPECT_EQ(map.getVisual(2), 0);
    map.loadStageModels({2, 1});
    EXPECT_GT(map.getLight(), 0);
    // After release, reloading creates a fresh light handle rather than reusing the old one, and
    // the scene still holds exactly one light.
    EXPECT_NE(map.getLight(), light);
    EXPECT_EQ(LibHelper::camera::lightDirections().size(), 1u);
    map.release();
    // Resets the failed-load record so that whatever this case left there does not reach later
    // cases.
    res::files::clearFailedLoads();
}

TEST(MapModel, StageModelsLoadOnceFromTheSampleTree) {
    kwtest::ScratchDir dir;
    restest::linkSampleTree();
    res::files::clearFailedLoads();
    res::MapModel map;
    map.init();
    map.loadStageModels({4, 1});
    for (int n : {4, 1}) {
        EXPECT_GT(map.getVisual(n), 0) << n;
        EXPECT_GT(map.getCollision(n), 0) << n;
        EXPECT_GT(map.getDistant(n), 0) << n;
    }
    EXPECT_NE(map.getDistant(4), map.getVisual(4));
    EXPECT_EQ(map.getDistant(1), map.getVisual(1));
    EXPECT_GT(LibHelper::getMeshCount(map.getVisual(4)), 1);
    const int visual = map.getVisual(4), light = map.getLight();
    map.loadStageModels({4, 1});  // again without release: nothing new
    EXPECT_EQ(map.getVisual(4), visual);
    EXPECT_EQ(map.getLight(), light);
    EXPECT_EQ(res::files::failedLoads(), std::vector<std::string>{});
    map.release();
    EXPECT_EQ(map.getVisual(4), 0);
    // A mesh count of -1 shows that the old visual handle no longer names a model once release has
    // run.
    EXPECT_EQ(LibHelper::getMeshCount(visual), -1);
}

}  // namespace
