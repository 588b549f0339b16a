// The stage model object on generated stage models: boxes per mesh, culling
// against the camera, the distant view and the scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOStageObjectsModel/GOStageObjectsModel.h"
#include "Application/Vocabulary/StageModelPaths.h"
#include "MV1Writer.h"
#include "Model/ModelRuntime.h"
#include "Resource/Model/MapModel.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperModel.h"

namespace {

using namespace tools::mv1w;

// A closed box standing on y = 0 at (cx, cz), 200 across and 200 high.
Mesh boxMesh(float cx, float cz, int material) {
    // Eight corners, bottom four then top four, joined by 12 triangles; for example, cx = -1000
    // spans x from -1100 to -900.
    Mesh m;
    m.material = material;
    const float x0 = cx - 100, x1 = cx + 100, z0 = cz - 100, z1 = cz + 100, h = 200;
    const float corners[8][3] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1},
                                 {x0, h, z0}, {x1, h, z0}, {x1, h, z1}, {x0, h, z1}};
    for (const auto& c : corners) {
        Vertex v;
        v.pos[0] = c[0], v.pos[1] = c[1], v.pos[2] = c[2];
        m.vertices.push_back(v);
    }
    // Two triangles per face: bottom, top, then the four sides in corner order.
    m.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    return m;
}

// One frame per box, mesh i in frame i, material i.
Model boxesModel(const std::vector<float>& xs) {
    // Frame i, named "part" plus i, holds one box at xs[i] with material i; for example, {-1000,
    // 0, 1000} gives three boxes centred at those x values.
    Model m;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        Frame f;
        f.name = "part" + std::to_string(i);
        f.meshes.push_back(boxMesh(xs[i], 0, static_cast<int>(i)));
        m.frames.push_back(f);
        Material mat;
        mat.name = "m" + std::to_string(i);
        m.materials.push_back(mat);
    }
    return m;
}

// The paths run in model number order from 1.
const StageModelPath& pathsOf(int number) { return STAGE_MODEL_PATHS[static_cast<std::size_t>(number - 1)]; }

// The two constants are stage model numbers that select entries in STAGE_MODEL_PATHS.
struct StageModel : ::testing::Test {
    static constexpr int kOwnDistant = 4;   // model, distant view and collision apart
    static constexpr int kSelfDistant = 2;  // the model is its own distant view

    kwtest::ScratchDir dir;
    std::shared_ptr<res::ResourceLoader> loader;
    std::unique_ptr<GameMasterHandler> handler;
    res::MapModel* maps = nullptr;

    // Serialises the model with writeFile and stores the bytes under resource/model/ in the
    // scratch directory.
    void write(std::string_view path, const Model& m) {
        const auto bytes = writeFile(m);
        dir.write("resource/model/" + std::string(path), std::string(bytes.begin(), bytes.end()));
    }
    // The files are written before the loader exists: each model has a visual model of three
    // boxes, two distant boxes at x = ±3000 when a distant path is given, and one collision box at
    // the origin. Near and far are set to 100 and 27000, so every box in these tests lies within
    // that depth range.
    void SetUp() override {
        for (int n : {kOwnDistant, kSelfDistant}) {
            const StageModelPath& p = pathsOf(n);
            write(p.model, boxesModel({-1000, 0, 1000}));
            if (!p.distant.empty()) write(p.distant, boxesModel({-3000, 3000}));
            write(p.collision, boxesModel({0}));
        }
        loader = std::make_shared<res::ResourceLoader>();
        handler = std::make_unique<GameMasterHandler>(loader);
        maps = loader->getResourceList()->at<res::MapModel>(res::SLOT_MAP_MODEL);
        maps->loadStageModels({kOwnDistant, kSelfDistant});
        ASSERT_GT(maps->getVisual(kOwnDistant), 0);
        ASSERT_NE(maps->getDistant(kOwnDistant), maps->getVisual(kOwnDistant));
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
    }
    // Deletes every loaded model so the next test loads its own files.
    void TearDown() override { LibHelper::deleteAllModels(); }

    // Activates the object, then sets the index and size before setupModel, which builds the
    // boxes.
    std::unique_ptr<obj::GOStageObjectsModel> object(int number, float size = 1.0f) {
        auto o = std::make_unique<obj::GOStageObjectsModel>(handler.get());
        o->activate();
        o->setIndex(number);
        o->setSize(size);
        o->setupModel();
        return o;
    }
    // Reads the runtime mesh's own visible flag directly, the flag culling writes.
    static bool meshVisible(int model, int mesh) {
        return mv1::MV1GetModel(model)->meshes[static_cast<std::size_t>(mesh)].own.visible != 0;
    }
    std::vector<bool> visibility(int model) {
        std::vector<bool> out;
        for (int i = 0; i < LibHelper::getMeshCount(model); ++i) out.push_back(meshVisible(model, i));
        return out;
    }
};

TEST_F(StageModel, OneBoxPerMeshFromTheFrameOfTheSameNumber) {
    auto o = object(kOwnDistant);
    ASSERT_EQ(o->getModelBoxes().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& box = o->getModelBoxes()[static_cast<std::size_t>(i)];
        EXPECT_EQ(box.mesh, i);
        // Box centres are -1000, 0 and 1000; each spans ±100 in x, its top is at y = 200 and its
        // centre at y = 100.
        const float x = -1000.0f + 1000.0f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(box.lower.x, x - 100);
        EXPECT_FLOAT_EQ(box.upper.x, x + 100);
        EXPECT_FLOAT_EQ(box.upper.y, 200);
        EXPECT_FLOAT_EQ(box.centre.x, x);
        EXPECT_FLOAT_EQ(box.centre.y, 100);
        EXPECT_TRUE(box.visible);
    }
    EXPECT_EQ(o->getDistantBoxes().size(), 2u);
    // Back faces drawn and materials opaque on every mesh.
    for (int model : {maps->getVisual(kOwnDistant), maps->getDistant(kOwnDistant)})
        for (const auto& material : mv1::MV1GetModel(model)->materials) EXPECT_EQ(material.blendMode, 0);

    // Model 2 has no distant file, so it has no distant boxes.
    auto self = object(kSelfDistant);
    EXPECT_EQ(self->getModelBoxes().size(), 3u);
    EXPECT_TRUE(self->getDistantBoxes().empty()) << "the model is its own distant view";
}

TEST_F(StageModel, TurningTheCameraAwayHidesMeshesThatFrameAndBackShowsThem) {
    auto o = object(kOwnDistant);
    const int model = maps->getVisual(kOwnDistant), distant = maps->getDistant(kOwnDistant);
    // Sets the camera, runs one update (which culls) and returns the visual model's visibility per
    // mesh.
    const auto frame = [&](const Vec3& eye, const Vec3& target) {
        LibHelper::setCameraPositionAndTarget(eye, target);
        o->update();
        return visibility(model);
    };
    using V = std::vector<bool>;
    EXPECT_EQ(frame(Vec3(0, 500, -5000), Vec3(0, 0, 0)), (V{true, true, true}));
    // Looking along -z, away from the boxes, hides every mesh, including both distant ones.
    EXPECT_EQ(frame(Vec3(0, 100, -5000), Vec3(0, 100, -6000)), (V{false, false, false}));
    EXPECT_EQ(visibility(distant), (V{false, false}));
    EXPECT_FALSE(o->getModelBoxes()[1].visible);
    // From z = -600 only the middle box is in view; the side boxes at x = ±1000 fall outside the
    // horizontal field.
    EXPECT_EQ(frame(Vec3(0, 100, -600), Vec3(0, 100, 0)), (V{false, true, false}));
    EXPECT_EQ(frame(Vec3(0, 500, -5000), Vec3(0, 0, 0)), (V{true, true, true}));
    EXPECT_EQ(visibility(distant), (V{true, true}));
}

// Culling judges the boxes where the object stands, whether or not a draw has placed the model
// yet (a save point spawned away from the origin, frames that are updated but not drawn).
TEST_F(StageModel, AnUndrawnObjectIsCulledWhereItStands) {
    auto o = object(kOwnDistant);
    const int model = maps->getVisual(kOwnDistant), distant = maps->getDistant(kOwnDistant);
    using V = std::vector<bool>;
    o->setPosition(Vec3(5000, 0, 0));
    LibHelper::setCameraPositionAndTarget(Vec3(5000, 100, -600), Vec3(5000, 100, 0));
    // An update with no draw already moves both models to x = 5000, and culling is judged there.
    o->update();
    EXPECT_EQ(visibility(model), (V{false, true, false})) << "judged at the origin, all three were out of view";
    for (int h : {model, distant}) {
        LibHelper::Matrix m;
        LibHelper::getModelMatrix(h, m);
        EXPECT_EQ(m.m[3][0], 5000.0f);
    }
    // Moved and updated again, still without a draw: the view follows the new place.
    o->setPosition(Vec3(6000, 0, 0));
    o->update();
    // At x = 6000, box 0 sits at world x = 5000, straight ahead of the camera, so it alone is
    // visible.
    EXPECT_EQ(visibility(model), (V{true, false, false}));
}

TEST_F(StageModel, InactiveObjectNeitherCullsNorDraws) {
    auto o = std::make_unique<obj::GOStageObjectsModel>(handler.get());
    o->setIndex(kOwnDistant);
    o->setupModel();
    o->setPosition(Vec3(500, 0, 0));
    const int model = maps->getVisual(kOwnDistant);
    LibHelper::setCameraPositionAndTarget(Vec3(0, 100, -5000), Vec3(0, 100, -6000));
    // Inactive: update leaves every mesh visible although the camera looks away, and draw leaves
    // the translation at 0.
    o->update();
    EXPECT_EQ(visibility(model), (std::vector<bool>{true, true, true}));
    o->draw();
    LibHelper::Matrix m;
    LibHelper::getModelMatrix(model, m);
    EXPECT_EQ(m.m[3][0], 0.0f) << "draw places the model; an inactive one is not drawn";

    o->activate();
    o->setIndex(kOwnDistant);
    o->setPosition(Vec3(500, 0, 0));
    o->draw();
    LibHelper::getModelMatrix(model, m);
    EXPECT_EQ(m.m[3][0], 500.0f);
    // With the distant view set, draw places the distant model instead.
    o->setDistantView(true);
    o->draw();
    LibHelper::getModelMatrix(maps->getDistant(kOwnDistant), m);
    EXPECT_EQ(m.m[3][0], 500.0f);
}

TEST_F(StageModel, SizeScalesAllThreeModelsAndTheBoxesStayUnscaled) {
    auto o = object(kOwnDistant, 2.0f);
    o->setPosition(Vec3(100, 0, 50));
    // The collision model gets the same position and a scale of 2, which shows on the matrix
    // diagonal; box 2 keeps its unscaled top x, 1000 + 100 = 1100.
    o->setupCollisionModel();
    EXPECT_FLOAT_EQ(LibHelper::getModelScale(maps->getVisual(kOwnDistant)), 2.0f);
    EXPECT_FLOAT_EQ(LibHelper::getModelScale(maps->getDistant(kOwnDistant)), 2.0f);
    EXPECT_FLOAT_EQ(LibHelper::getModelScale(maps->getCollision(kOwnDistant)), 2.0f);
    EXPECT_EQ(o->getCollisionModel(), maps->getCollision(kOwnDistant));
    LibHelper::Matrix m;
    LibHelper::getModelMatrix(maps->getCollision(kOwnDistant), m);
    EXPECT_EQ(m.m[3][0], 100.0f);
    EXPECT_EQ(m.m[0][0], 2.0f);
    EXPECT_FLOAT_EQ(o->getModelBoxes()[2].upper.x, 1100.0f) << "taken before the scale";

    // Culling goes through the scaled matrix: the side boxes now stand at +-2000,
    // out of this view; at +-1000 they would be in it.
    LibHelper::setCameraPositionAndTarget(Vec3(0, 100, -1200), Vec3(0, 100, 0));
    o->update();
    EXPECT_EQ(visibility(maps->getVisual(kOwnDistant)), (std::vector<bool>{false, true, false}));
}

TEST_F(StageModel, MeshWithoutItsFrameGetsNoBoxAndKeepsItsVisibility) {
    // Three meshes in two frames: mesh 2 has no frame 2 and no material 2.
    Model m = boxesModel({-1000, 0});
    // Mesh 2 is added to frame 1 with material 1, so frame 1's box covers meshes 1 and 2 and
    // reaches x = 1100.
    m.frames[1].meshes.push_back(boxMesh(1000, 0, 1));
    write(pathsOf(kSelfDistant).model, m);
    // Clears the models and reloads only model 2, so the new file is read.
    LibHelper::deleteAllModels();
    maps->init();
    maps->loadStageModels({kSelfDistant});
    const int model = maps->getVisual(kSelfDistant);
    ASSERT_EQ(LibHelper::getMeshCount(model), 3);
    auto o = object(kSelfDistant);
    ASSERT_EQ(o->getModelBoxes().size(), 2u);
    EXPECT_FLOAT_EQ(o->getModelBoxes()[1].upper.x, 1100.0f) << "frame 1 holds two meshes";
    // Mesh 2 has no box, so culling never touches it: hidden by hand, it stays hidden while the
    // other meshes are in view.
    LibHelper::setMeshVisible(model, 2, 0);
    LibHelper::setCameraPositionAndTarget(Vec3(0, 500, -5000), Vec3(0, 0, 0));
    o->update();
    EXPECT_EQ(visibility(model), (std::vector<bool>{true, true, false}));
}

}  // namespace
