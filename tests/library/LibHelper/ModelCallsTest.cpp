// The game's model calls on a generated data tree, loading synchronously and
// asynchronously.
#include <gtest/gtest.h>

#include "MV1Writer.h"
#include "Model/ModelRuntime.h"
#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/LibHelperModel.h"
#include "library/LibHelper/LibHelperSystem.h"

using namespace LibHelper;

namespace {

struct ModelCalls : ::testing::Test {
    kwtest::ScratchDir dir;
    void SetUp() override {
        // Before each test the fixture writes a generated room model into a scratch directory.
        // After each test it drains pending asynchronous work, turns asynchronous loading off and
        // deletes all models, so no queued load or live handle carries into the next test.
        auto m = tools::mv1w::roomModel(100, 20, 4);
        const auto bytes = tools::mv1w::writeFile(m);
        // The file goes under "resource/", while the calls below name it "/model/stage/room.mv1",
        // so loads are expected to resolve inside the scratch directory's resource folder.
        dir.write("resource/model/stage/room.mv1", std::string(bytes.begin(), bytes.end()));
    }
    void TearDown() override {
        // Draining comes first so that queued loads finish before asynchronous mode is switched
        // off and the models are deleted.
        async::drain();
        setAsyncLoad(0);
        deleteAllModels();
    }
};

TEST_F(ModelCalls, LoadSynchronously) {
    int model = 0;
    // The handle comes back through the pointer, not as a return value.
    loadModel("/model/stage/room.mv1", &model);
    ASSERT_GT(model, 0);
    EXPECT_EQ(getMeshCount(model), 2);
    int again = model;
    loadModel("/model/stage/room.mv1", &again);  // a live handle is left alone
    EXPECT_EQ(again, model);
    EXPECT_EQ(setModelScale(model, Vec3(1, 2, 3)), 0);
    // With scale (1, 2, 3), the single value read back is expected to be 2, the y component.
    EXPECT_FLOAT_EQ(getModelScale(model), 2.0f);
    EXPECT_EQ(setModelPosition(model, Vec3(10, 20, 30)), 0);
    Matrix m;
    getModelMatrix(model, m);
    // m[1][1] holds the y scale of 2 and m[3][2] the z position of 30, so translation sits in the
    // fourth row.
    EXPECT_EQ(m.m[1][1], 2.0f);
    EXPECT_EQ(m.m[3][2], 30.0f);
    const ColorF c = getMeshColorScale(model, 0);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(setMeshCullMode(model, 1, 0), 0);
    // The model has two meshes, so index 1 is the last valid one and index 2 is rejected with -1.
    EXPECT_EQ(setMeshCullMode(model, 2, 0), -1);
    EXPECT_EQ(setMaterialBlendMode(model, 0, 0), 0);
    // Material 1 is rejected, so only material 0 exists.
    EXPECT_EQ(setMaterialBlendMode(model, 1, 0), -1);
    EXPECT_EQ(setMeshVisible(model, 0, 0), 0);

    int missing = 0;
    loadModel("/model/stage/none.mv1", &missing);
    EXPECT_EQ(missing, -1);

    deleteAllModels();
    // Deleting all models invalidates old handles, which then report -1.
    EXPECT_EQ(getMeshCount(model), -1);
}

TEST_F(ModelCalls, LoadAsynchronously) {
    setAsyncLoad(1);
    int model = 0, missing = -1;
    loadModel("/model/stage/room.mv1", &model);
    loadModel("/model/stage/none.mv1", &missing);
    EXPECT_GT(model, 0);
    // The worker writes the result back through these pointers, so both ints must still exist when
    // async::drain runs.
    EXPECT_GT(missing, 0);  // a handle at once; the failure shows later
    // Until the queued load completes, the handle reads as not loaded.
    EXPECT_EQ(getMeshCount(model), -1);
    EXPECT_GE(async::pendingCount(), 0);
    async::drain();
    EXPECT_EQ(async::pendingCount(), 0);
    EXPECT_EQ(getMeshCount(model), 2);
    // The failed load later overwrote the caller's int with -1.
    EXPECT_EQ(missing, -1);
    // Failed handles are loaded again on the next call.
    const auto quad = tools::mv1w::writeFile(tools::mv1w::quadModel(1, ""));
    dir.write("resource/model/stage/none.mv1", std::string(quad.begin(), quad.end()));
    loadModel("/model/stage/none.mv1", &missing);
    async::drain();
    // quadModel(1, "") is expected to give a single mesh.
    EXPECT_EQ(getMeshCount(missing), 1);
}

}  // namespace
