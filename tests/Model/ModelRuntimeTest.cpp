// The model runtime without a window: loading from a data tree, handles,
// frame matrices, settings and transparency.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Common/Log.h"
#include "Formats/MV1/MV1Format.h"
#include "LzEncoder.h"
#include "MV1Writer.h"
#include "Model/ModelDraw.h"
#include "Model/ModelLoader.h"
#include "Model/ModelPhysics.h"
#include "Model/ModelRuntime.h"
#include "PngWriter.h"
#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/Model/ModelRenderer.h"

using namespace mv1;
using tools::mv1w::Frame;
using tools::mv1w::Material;
using tools::mv1w::Texture;
using tools::mv1w::quadModel;
using tools::mv1w::roomModel;
using tools::mv1w::writeFile;
using FileModel = tools::mv1w::Model;

namespace {

// Copies the bytes unchanged into a string, which is the form the scratch directory's write takes,
// for binary model files as well as text.
std::string asString(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Each test starts with the model host installed and the log emptied. Each ends by draining queued
// loads before turning async off and terminating the runtime, so no load finishes after the
// runtime is gone. The model and base counts that tests check start from an empty runtime.
struct RuntimeFixture : ::testing::Test {
    kwtest::ScratchDir dir;
    void SetUp() override {
        LibHelper::modelgl::installModelHost();
        // Drops log lines left by earlier work so takeLog sees only this test's lines.
        kwlog::takeForTesting();
    }
    void TearDown() override {
        LibHelper::async::drain();
        LibHelper::async::setEnabled(false);
        MV1TerminateModelRuntime();
    }
    // Writes the model under the scratch directory; tests load it back with "./" in front of the
    // same relative path.
    void put(const std::string& rel, const FileModel& m) { dir.write(rel, asString(writeFile(m))); }
};

Float3 apply(const Matrix43& m, Float3 p) { return transformPoint(m, p); }

// Compares each axis within tol; 1e-5 absorbs the rounding of a single-precision quarter turn,
// whose cosine is not exactly zero.
void expectNear(const Float3& a, const Float3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Each call empties the collected log, so a later check sees only lines written since.
std::vector<std::string> takeLog() {
    std::vector<std::string> lines;
    for (kwlog::Line& l : kwlog::takeForTesting()) lines.push_back(std::move(l.text));
    return lines;
}

// Substring match, so text with a prefix or a trailing part still counts.
bool logHas(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

// Worked example for order 0, which applies X, then Y, then Z: (1,2,3) becomes (1,-3,2), then
// (2,-3,-1), then (3,2,-1). Adding the translation gives (13,22,29).
TEST(ModelMatrices, RotateOrdersMatchHandComputedValues) {
    // A quarter turn about each axis moves (1, 2, 3) as follows (row vectors):
    // X: (x, -z, y), Y: (z, y, -x), Z: (-y, x, z).
    const Float3 expected[7] = {{3, 2, -1}, {2, 1, -3}, {-2, 1, 3}, {-1, 3, 2}, {1, -3, 2}, {3, -2, 1}, {1, 2, 3}};
    const float q = 1.57079632679f;
    for (int order = 0; order <= 6; ++order) {
        SCOPED_TRACE(order);
        // Translation is added after the rotation, so each expected point is shifted by (10, 20,
        // 30).
        const Matrix4 m = buildFrameMatrix(nullptr, {q, q, q}, nullptr, {1, 1, 1}, {10, 20, 30}, nullptr, order);
        const Float3 p = transformPoint(toCompact(m), {1, 2, 3});
        expectNear(p, {expected[order].x + 10, expected[order].y + 20, expected[order].z + 30});
    }
    // Scale first, a pre-rotation before the rotation, the post-rotation undone after it.
    const Float3 pre{q, 0, 0}, post{0, 0, q};
    const Matrix4 m = buildFrameMatrix(&pre, {0, q, 0}, &post, {2, 1, 1}, {0, 0, 0}, nullptr, 0);
    // (1,2,3) -> scale (2,2,3) -> X (2,-3,2) -> Y (2,-3,-2) -> Z^-1 (-3,-2,-2)
    expectNear(transformPoint(toCompact(m), {1, 2, 3}), {-3, -2, -2});
}

TEST_F(RuntimeFixture, FrameMatricesOfALoadedModel) {
    FileModel m = quadModel(2, "");
    const float q = 1.57079632679f;
    // The root frame sits at x = 5, turned a quarter about Y.
    m.frames[0].translate[0] = 5;
    m.frames[0].rotate[1] = q;  // Y quarter turn
    Frame child;
    child.name = "child";
    child.parent = 0;
    // One unit along +z in frame 0's space. The Y turn carries it to +x and the parent's 5 is
    // added, giving world (6, 0, 0).
    child.translate[2] = 1;
    m.frames.push_back(child);
    Frame loose = child;
    loose.name = "loose";
    // The same offset with the ignore-parent flag: its world position is its own (0, 0, 1).
    loose.flags = fmt::kFrameIgnoreParent;
    m.frames.push_back(loose);
    Frame plain;
    plain.name = "nearly one";
    // A scale one float step above 1 and a negative-zero angle must both count as no transform.
    plain.scale[0] = 1.00000012f;
    plain.rotate[0] = -0.0f;
    m.frames.push_back(plain);
    Frame scaled = plain;
    // Two float steps above 1 is treated as a real scale.
    scaled.scale[0] = 1.00000024f;
    m.frames.push_back(scaled);
    put("resource/model/frames.mv1", m);

    const int h = MV1LoadModelFile("./resource/model/frames.mv1");
    ASSERT_GE(h, 0);
    Matrix43 w;
    ASSERT_TRUE(MV1GetFrameWorldMatrix(h, 1, w));
    expectNear(apply(w, {0, 0, 0}), {5 + 1, 0, 0});  // the parent's turn carries +z to +x
    ASSERT_TRUE(MV1GetFrameWorldMatrix(h, 2, w));
    expectNear(apply(w, {0, 0, 0}), {0, 0, 1});  // ignores its parent
    const ModelBase* base = MV1GetModelBase(h);
    // Frame 3's tiny scale and -0 rotation are taken as none, while frame 4's scale is kept.
    EXPECT_EQ(base->frames[3].matrixKind, 0);
    EXPECT_EQ(base->frames[3].scaleNotOne, 0);
    EXPECT_EQ(base->frames[4].matrixKind, 2);
    EXPECT_EQ(base->frames[4].scaleNotOne, 1);
    // The default matrix already includes the parent's transform, the same (6, 0, 0) as the world
    // matrix before the model moves.
    expectNear(apply(base->frames[1].defaultMatrix, {0, 0, 0}), {6, 0, 0});

    // Moving and scaling the model moves every frame; the same value twice marks nothing.
    ASSERT_EQ(MV1SetModelPosition(h, {0, 100, 0}), 0);
    ASSERT_EQ(MV1SetModelScale(h, {2, 2, 2}), 0);
    ASSERT_TRUE(MV1GetFrameWorldMatrix(h, 2, w));
    // The model scale comes before the position: frame 2's (0, 0, 1) is doubled to (0, 0, 2), then
    // raised by 100.
    expectNear(apply(w, {0, 0, 0}), {0, 100, 2});
    ASSERT_EQ(MV1SetModelPosition(h, {0, 100, 0}), 0);
    // A setter given the current value leaves the matrices marked up to date.
    EXPECT_TRUE(MV1GetModel(h)->matricesUpToDate);
    const Matrix4 world = MV1GetModelWorldMatrix(h);
    // Row-vector layout: the scale is on the diagonal and the translation in row 3.
    EXPECT_EQ(world.m[0][0], 2.0f);
    EXPECT_EQ(world.m[3][1], 100.0f);
    EXPECT_EQ(world.m[3][3], 1.0f);
    EXPECT_EQ(MV1GetModelScale(h).y, 2.0f);
}

TEST_F(RuntimeFixture, BadHandlesFailWithoutCrashing) {
    put("resource/model/quad.mv1", quadModel(2, ""));
    const int h = MV1LoadModelFile("./resource/model/quad.mv1");
    ASSERT_GE(h, 0);
    // Keeps the handle's value so it can be tried again after deletion.
    const int stale = h;
    ASSERT_EQ(MV1DeleteModel(h), 0);
    // Negative, zero, never issued, deleted, the deleted value with one bit flipped, and a high
    // shifted value: each call must reject all of them.
    for (int bad : {-1, 0, 12345, stale, stale ^ (1 << 18), (13 << 26)}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(MV1SetModelPosition(bad, {1, 2, 3}), -1);
        EXPECT_EQ(MV1SetModelScale(bad, {1, 2, 3}), -1);
        // Getters on a bad handle return neutral values: zero scale and an identity world matrix.
        EXPECT_EQ(MV1GetModelScale(bad).x, 0.0f);
        EXPECT_EQ(MV1GetModelWorldMatrix(bad).m[3][0], 0.0f);
        EXPECT_EQ(MV1GetModelWorldMatrix(bad).m[0][0], 1.0f);
        EXPECT_EQ(MV1GetMeshCount(bad), -1);
        float c[4];
        MV1GetMeshColorScale(bad, 0, c);
        // The colour getter reports failure inside the array, with -1 in its fourth element.
        EXPECT_EQ(c[3], -1.0f);
        EXPECT_EQ(MV1SetMeshCullMode(bad, 0, 0), -1);
        EXPECT_EQ(MV1SetMaterialBlendMode(bad, 0, 0), -1);
        EXPECT_EQ(MV1SetMeshVisibleFlag(bad, 0, 0), -1);
        // Deleting again fails, so the stale handle can't free anything twice.
        EXPECT_EQ(MV1DeleteModel(bad), -1);
    }
    EXPECT_EQ(MV1ModelBaseCount(), 0);  // the only model took its base with it
}

TEST_F(RuntimeFixture, SettingsAndTransparency) {
    // The room here has two meshes, the floor and the walls; mesh 1 gets a second material with
    // half alpha.
    FileModel m = roomModel(4, 1, 1);
    m.materials.push_back(Material{});
    m.materials[1].diffuse[3] = 0.5f;
    m.frames[0].meshes[1].material = 1;
    put("resource/model/room.mv1", m);
    const int h = MV1LoadModelFile("./resource/model/room.mv1");
    const int h2 = MV1LoadModelFile("./resource/model/room.mv1");
    ASSERT_GE(h, 0);
    ASSERT_GE(h2, 0);
    EXPECT_EQ(MV1ModelBaseCount(), 2);  // nothing shared between two loads
    EXPECT_EQ(MV1GetMeshCount(h), 2);
    const ModelBase* base = MV1GetModelBase(h);
    EXPECT_EQ(base->file.meshes[0].semiTransparent, 0);  // mode 1, 255, alpha 1, no texture
    EXPECT_EQ(base->file.meshes[1].semiTransparent, 1);  // alpha 0.5
    float c[4];
    MV1GetMeshColorScale(h, 1, c);
    EXPECT_EQ(c[0], 1.0f);
    MV1GetMeshColorScale(h, 2, c);
    // Index 2 is past the two meshes and answers -1, as a bad handle does.
    EXPECT_EQ(c[0], -1.0f);

    mv1::Model* model = MV1GetModel(h);
    // Clears the draw marks so the checks below see only marks made by the setters.
    std::fill(model->drawDirty.begin(), model->drawDirty.end(), 0u);
    EXPECT_EQ(MV1SetMeshVisibleFlag(h, 1, 1), 0);  // unchanged: marks nothing
    EXPECT_EQ(model->drawDirty[0], 0u);
    EXPECT_EQ(MV1SetMeshVisibleFlag(h, 1, 0), 0);
    // Hiding mesh 1 changes the flag and sets a mark in the first word.
    EXPECT_NE(model->drawDirty[0], 0u);
    EXPECT_EQ(model->meshes[1].own.visible, 0);
    EXPECT_EQ(MV1SetMeshVisibleFlag(h, 2, 0), -1);
    // Only two materials exist, so index 2 is refused.
    EXPECT_EQ(MV1SetMaterialBlendMode(h, 2, 0), -1);
    EXPECT_EQ(MV1SetMaterialBlendMode(h, 0, 0), 0);
    // The blend mode lands in the model's own material copy.
    EXPECT_EQ(model->materials[0].blendMode, 0);
    EXPECT_EQ(MV1SetMeshCullMode(h, 0, 0), 0);
    // The cull mode is written into the loaded base file's mesh instead of the model instance.
    EXPECT_EQ(base->file.meshes[0].cullMode, 0);
}

TEST_F(RuntimeFixture, SemiTransparentMeshesDrawLast) {
    FileModel m = roomModel(4, 1, 1);  // meshes: floor, walls
    m.materials.push_back(Material{});
    m.materials[1].diffuse[3] = 0.5f;
    m.frames[0].meshes[0].material = 1;
    m.frames[0].noCulling = 1;
    put("resource/model/glassfloor.mv1", m);
    const int h = MV1LoadModelFile("./resource/model/glassfloor.mv1");
    ASSERT_GE(h, 0);
    // The opaque walls (1) are drawn before the half-alpha floor (0).
    EXPECT_EQ(MV1DrawList(h), (std::vector<int>{1, 0}));
}

namespace {

// A quad whose file carries a physics block: a box that follows frame 0,
// a falling sphere and a joint between them.
std::vector<uint8_t> quadWithPhysics() {
    // Builds the uncompressed body with the writer, appends a physics block by hand, then packs
    // the body again.
    auto body = tools::mv1w::writeBody(quadModel(2, ""));
    // Stores any 4-byte value bit for bit at a byte offset; the static_assert rejects other sizes,
    // so an int literal and a float literal each keep their own layout.
    auto put32 = [&](size_t at, auto v) {
        static_assert(sizeof v == 4);
        std::memcpy(&body[at], &v, 4);
    };
    uint32_t frame;
    // Reads the offset of the first frame so the box body can point at frame 0.
    std::memcpy(&frame, &body[fmt::kFirstFrame], 4);
    while (body.size() % 4) body.push_back(0);
    // The block header, two rigid bodies and one joint follow each other at the fixed sizes from
    // the format header.
    const uint32_t block = uint32_t(body.size()), box = block + fmt::kPhysicsBlockSize,
                   ball = box + fmt::kRigidBodySize, joint = ball + fmt::kRigidBodySize;
    // Zero-fills the new bytes so every field not set below reads as 0.
    body.resize(joint + fmt::kJointSize, 0);
    // Header: the value 7, two bodies starting at box, and one joint at joint.
    put32(block, 7);
    put32(block + 4, 2);
    put32(block + 8, box);
    put32(block + 12, 1);
    put32(block + 16, joint);
    put32(box + 4, ball);  // the chain: box, then ball
    // The box refers to a frame by file offset; the loader turns it into frame index 0.
    put32(box + 16, frame);
    put32(box + 20, 1);  // box shape, 1 x 1 x 1, mode 0
    for (int k : {1, 2, 3}) put32(box + 20 + 4 * k, 1.0f);
    put32(ball + 12, 1);
    put32(ball + 20 + 4 * 1, 0.5f);  // sphere of radius 0.5, 3 up, mass 2, mode 1
    put32(ball + 20 + 4 * 5, 3.0f);
    put32(ball + 20 + 4 * 10, 2.0f);
    put32(ball + 20 + 4 * 11, std::nanf(""));  // damping no number: kept as it is
    put32(ball + 20 + 4 * 15, 1);
    put32(joint + 16, box);
    put32(joint + 20, ball);
    put32(joint + 24 + 4 * 18, 50.0f);  // a spring
    // The block's offset goes into the header last, once every offset inside it is known.
    std::memcpy(&body[fmt::kPhysicsBlock], &block, 4);
    std::vector<uint8_t> file(fmt::kMagic, fmt::kMagic + 4);
    // The packed data starts at body byte 4, with the magic written in front of it.
    const auto packed = tools::lzEncode(body.data() + 4, body.size() - 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

}  // namespace

TEST_F(RuntimeFixture, PhysicsBlockGoesToTheBulletWorld) {
    dir.write("resource/model/physics.mv1", asString(quadWithPhysics()));
    const int h = MV1LoadModelFile("./resource/model/physics.mv1");
    ASSERT_GE(h, 0);
    const FileData& f = MV1GetModelBase(h)->file;
    EXPECT_TRUE(f.hasPhysicsBlock);
    EXPECT_EQ(f.physicsValue, 7);
    ASSERT_EQ(f.rigidBodies.size(), 2u);
    EXPECT_EQ(f.rigidBodies[0].frame, 0);
    // The ball's frame field was left 0 and reads back as -1, no frame.
    EXPECT_EQ(f.rigidBodies[1].frame, -1);
    EXPECT_EQ(f.rigidBodies[1].values[15], 1u);
    float damping;
    // The raw field is copied into a float to show the NaN damping was kept.
    std::memcpy(&damping, &f.rigidBodies[1].values[11], 4);
    EXPECT_TRUE(std::isnan(damping));
    ASSERT_EQ(f.joints.size(), 1u);
    EXPECT_EQ(f.joints[0].body1, 0);
    // The joint's body offsets are resolved to indices 0 and 1.
    EXPECT_EQ(f.joints[0].body2, 1);
    const Model* m = MV1GetModel(h);
    ASSERT_TRUE(m->physics);
    // The physics world is built from the parsed block: two bodies and one joint.
    EXPECT_EQ(m->physics->bodyCount(), 2);
    EXPECT_EQ(m->physics->jointCount(), 1);

    // Physics mode 1 leaves the block unread.
    MV1LoadParams params = MV1DefaultLoadParams();
    params.physicsMode = 1;
    // Each load has its own base, so the empty body list cannot be left over from the first load.
    const int plain = MV1StartModelLoad(params, "./resource/model/physics.mv1", false);
    ASSERT_GE(plain, 0);
    EXPECT_TRUE(MV1GetModelBase(plain)->file.rigidBodies.empty());
    EXPECT_FALSE(MV1GetModel(plain)->physics);
}

TEST_F(RuntimeFixture, LoadFailuresGiveMinusOneAndALogLine) {
    dir.write("resource/model/notmodel.mv1", "hello, not a model");
    auto bad = writeFile(quadModel(2, ""));
    // Cutting 20 bytes leaves a file with a valid start but a short body.
    bad.resize(bad.size() - 20);
    dir.write("resource/model/broken.mv1", asString(bad));

    EXPECT_EQ(MV1LoadModelFile("./resource/model/missing.mv1"), -1);
    EXPECT_TRUE(logHas(takeLog(), "Model File Open Error : ./resource/model/missing.mv1"));
    EXPECT_EQ(MV1LoadModelFile("./resource/model/notmodel.mv1"), -1);
    // A file without the magic fails without writing a log line.
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(MV1LoadModelFile("./resource/model/broken.mv1"), -1);
    // A truncated file is logged with the same open error as a missing one.
    EXPECT_TRUE(logHas(takeLog(), "Model File Open Error : ./resource/model/broken.mv1"));
    EXPECT_EQ(MV1ModelCount(), 0);
    // Failed loads leave neither a model nor a base behind.
    EXPECT_EQ(MV1ModelBaseCount(), 0);
}

TEST_F(RuntimeFixture, AsynchronousLoads) {
    put("resource/model/quad.mv1", quadModel(2, ""));
    // With async on, a load returns its handle at once and runs when the queue drains.
    LibHelper::async::setEnabled(true);
    int failed = 0;
    // Only a failed load calls the callback, with its handle, so failed stays 0 unless a load
    // fails.
    const int good = MV1LoadModelFile("./resource/model/quad.mv1", [&](int) { ++failed; });
    const int missing = MV1LoadModelFile("./resource/model/none.mv1", [&](int h) { failed = h; });
    ASSERT_GE(good, 0);
    ASSERT_GE(missing, 0);  // the handle comes back at once
    EXPECT_TRUE(MV1IsLoading(good));
    EXPECT_EQ(MV1GetMeshCount(good), -1);  // refused while loading
    LibHelper::async::drain();
    EXPECT_FALSE(MV1IsLoading(good));
    EXPECT_EQ(MV1GetMeshCount(good), 1);
    // Only the missing file's load reported failure, passing its handle.
    EXPECT_EQ(failed, missing);
    EXPECT_EQ(MV1GetMeshCount(missing), -1);
    // The failed handle is gone; only the good load is counted.
    EXPECT_EQ(MV1ModelCount(), 1);

    // A handle deleted while its load runs is simply dropped.
    const int dropped = MV1LoadModelFile("./resource/model/quad.mv1");
    EXPECT_EQ(MV1DeleteModel(dropped), 0);
    LibHelper::async::drain();
    // Deleting before the drain leaves no extra model or base once the load finishes.
    EXPECT_EQ(MV1ModelCount(), 1);
    EXPECT_EQ(MV1ModelBaseCount(), 1);
}

TEST_F(RuntimeFixture, TexturesLoadWithFallbackAndDerivedAlpha) {
    // A 100 x 60 colour image whose bytes are all 200.
    std::vector<uint8_t> rgba(100 * 60 * 4, 200);
    ASSERT_TRUE(tools::writePng("resource/model/tex/wall.png", 100, 60, rgba));
    std::vector<uint8_t> grey(64 * 64 * 4, 128);
    // The alpha image's grey value becomes the texture's alpha.
    ASSERT_TRUE(tools::writePng("resource/model/tex/wall_a.png", 64, 64, grey));
    // PNG data saved under a .bin name, which the model asks for as tex/brick.bmp.
    ASSERT_TRUE(tools::writePng("resource/model/tex/brick.bin", 4, 4, std::vector<uint8_t>(64, 255)));
    FileModel m = quadModel(2, "tex/wall.png");
    m.textures.push_back(Texture{"gone", "tex/gone.png", "", 0, 0, 1});
    m.textures.push_back(Texture{"brick", "tex/brick.bmp", "", 0, 0, 1});
    put("resource/model/tex.mv1", m);
    const int h = MV1LoadModelFile("./resource/model/tex.mv1");
    ASSERT_GE(h, 0);
    const ModelBase* base = MV1GetModelBase(h);
    ASSERT_EQ(base->textures.size(), 3u);
    const TextureEntry& wall = base->textures[0];
    EXPECT_EQ(wall.width, 128);  // 100 x 60 made a power of two
    EXPECT_EQ(wall.height, 64);
    EXPECT_TRUE(wall.images.hasAlpha);  // wall_a.png found by the name rule
    EXPECT_EQ(wall.images.pixels.rgba[3], 128);
    EXPECT_FALSE(wall.images.fallbackUsed);
    EXPECT_TRUE(base->textures[1].images.fallbackUsed);  // missing colour image: no failure
    // The fallback image is 8 pixels wide.
    EXPECT_EQ(base->textures[1].width, 8);
    EXPECT_FALSE(base->textures[2].images.fallbackUsed);  // .bmp read as .bin
    EXPECT_EQ(base->textures[2].width, 4);
    EXPECT_EQ(base->file.meshes[0].semiTransparent, 1);  // its texture has alpha
}

TEST(ModelTextures, ImageRules) {
    struct {
        const char* colour;
        const char* alpha;
    } names[] = {{"name.png", "name_a.png"}, {"dir.x\\name", "dir.x\\name_a"}, {"a\\b.c/tex", "a\\b_a.c/tex"},
                 {"C:name", "C:name_a"}, {"", "_a"}};
    // Only a backslash or a colon ends the folder part; a slash does not. In "a\\b.c/tex" the dot
    // before "c/tex" is taken as the extension and "_a" goes in front of it.
    for (const auto& n : names) EXPECT_EQ(alphaNameOf(n.colour), n.alpha);

    Image img{100, 60, std::vector<uint8_t>(100 * 60 * 4, 7)};
    // Each side is rounded up to a power of two: 100 to 128 and 60 to 64.
    ASSERT_TRUE(toPowerOfTwo(img, 4096));
    EXPECT_EQ(img.width, 128);
    EXPECT_EQ(img.height, 64);
    Image big{3000, 10, std::vector<uint8_t>(3000 * 10 * 4, 7)};
    ASSERT_TRUE(toPowerOfTwo(big, 4096));
    EXPECT_EQ(big.width, 2048);  // half the device's largest side
    // Height 10 still rounds up, to 16.
    EXPECT_EQ(big.height, 16);

    Image r{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    reverseImage(r);
    // Swaps whole pixels, keeping the four bytes of each one in order.
    EXPECT_EQ(r.rgba, (std::vector<uint8_t>{5, 6, 7, 8, 1, 2, 3, 4}));

    Image flat{2, 2, std::vector<uint8_t>(16, 100)};
    ASSERT_TRUE(heightToNormalMap(flat, 1));
    EXPECT_EQ(flat.rgba[0], 127);  // flat: the normal points straight out
    EXPECT_EQ(flat.rgba[2], 255);
    // A flat height map gives x 127, z 255 and alpha 0.
    EXPECT_EQ(flat.rgba[3], 0);
    Image coloured{1, 1, {10, 20, 30, 255}};
    EXPECT_FALSE(heightToNormalMap(coloured, 1));
    // A refused image keeps its bytes untouched.
    EXPECT_EQ(coloured.rgba[0], 10);
}

TEST(ModelPaths, SplitPath) {
    struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {{"./resource/model/stage.mv1", "./resource/model/", "stage"},
                 {"C:model.mv1", "C:/", "model"},
                 {"model.mv1", "", "model"},
                 {"a\\b.c\\x", "a\\b.c\\", "x"}};
    for (const auto& c : cases) {
        std::string folder, name;
        // The folder keeps its trailing separator, "C:" gets "/" added, and the name loses its
        // extension only; a dot inside the folder is not taken as one.
        MV1SplitPath(c.path, folder, name);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
    }
}
