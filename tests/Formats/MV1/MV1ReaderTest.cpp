// Reading model files: round trips through the writer, vertex formats,
// weights, key data and a table of malformed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Formats/MV1/MV1Format.h"
#include "Formats/MV1/MV1Reader.h"
#include "LzEncoder.h"
#include "MV1Dump.h"
#include "MV1Writer.h"

using namespace tools::mv1w;
namespace fmt = mv1::fmt;

namespace {

// Reads with default options; the error text is copied out only when a string is passed.
mv1::ReadStatus readBytes(const std::vector<uint8_t>& file, mv1::FileData& out, std::string* err = nullptr) {
    std::string e;
    const auto st = mv1::readModelFile(file.data(), file.size(), {}, out, e);
    if (err) *err = e;
    return st;
}

mv1::FileData readOk(const Model& m) {
    mv1::FileData d;
    std::string err;
    // EXPECT rather than ASSERT, so the caller still gets whatever was read and the error text is
    // printed.
    EXPECT_EQ(readBytes(writeFile(m), d, &err), mv1::ReadStatus::Ok) << err;
    return d;
}

// Packs a decoded body (positions 0-3 unused) into a whole file.
std::vector<uint8_t> pack(const std::vector<uint8_t>& body) {
    // The first four body bytes are replaced by the magic, so every offset inside the body keeps
    // its value in the whole file.
    std::vector<uint8_t> file(fmt::kMagic, fmt::kMagic + 4);
    const auto packed = tools::lzEncode(body.data() + 4, body.size() - 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

template <class T>
void poke(std::vector<uint8_t>& b, size_t off, T v) {
    // memcpy allows any offset, aligned or not, and writes in host byte order.
    std::memcpy(&b[off], &v, sizeof v);
}
template <class T>
T peek(const std::vector<uint8_t>& b, size_t off) {
    T v;
    std::memcpy(&v, &b[off], sizeof v);
    return v;
}

// Every vertex of the writer's model, seen through the tree the reader built.
void expectSameGeometry(const Model& m, const mv1::FileData& d, float tol, float normalTol) {
    // The reader keeps all meshes in one flat array; meshIndex walks it frame by frame, so the
    // writer's meshes must come out in frame order.
    ASSERT_EQ(d.frames.size(), m.frames.size());
    int meshIndex = 0;
    for (size_t f = 0; f < m.frames.size(); ++f) {
        const auto& fr = d.frames[f];
        EXPECT_EQ(fr.name, m.frames[f].name);
        EXPECT_EQ(fr.parent, m.frames[f].parent);
        ASSERT_EQ(fr.meshCount, int(m.frames[f].meshes.size()));
        for (const Mesh& wm : m.frames[f].meshes) {
            const auto& rm = d.meshes[meshIndex++];
            EXPECT_EQ(rm.material, wm.material);
            ASSERT_EQ(rm.vertices.size(), wm.vertices.size());
            for (size_t v = 0; v < wm.vertices.size(); ++v) {
                // Positions and normals live per frame and are reached through each vertex's
                // indices.
                const auto& p = fr.positions[rm.vertices[v].positionIndex];
                EXPECT_NEAR(p.x, wm.vertices[v].pos[0], tol);
                EXPECT_NEAR(p.y, wm.vertices[v].pos[1], tol);
                EXPECT_NEAR(p.z, wm.vertices[v].pos[2], tol);
                const auto& n = fr.normals[rm.vertices[v].normalIndex].normal;
                EXPECT_NEAR(n.x, wm.vertices[v].normal[0], normalTol);
                EXPECT_NEAR(n.y, wm.vertices[v].normal[1], normalTol);
                EXPECT_NEAR(n.z, wm.vertices[v].normal[2], normalTol);
                ASSERT_GE(rm.vertices[v].uv.size(), 2u);
                EXPECT_NEAR(rm.vertices[v].uv[0], wm.vertices[v].uv[0], 1e-4);
                EXPECT_NEAR(rm.vertices[v].uv[1], wm.vertices[v].uv[1], 1e-4);
            }
            // Each face must repeat the writer's index triple in the same corner order.
            ASSERT_EQ(rm.faces.size() * 3, wm.indices.size());
            for (size_t t = 0; t < rm.faces.size(); ++t)
                for (int k = 0; k < 3; ++k) EXPECT_EQ(uint32_t(rm.faces[t].vertex[k]), wm.indices[3 * t + k]);
        }
    }
}

}  // namespace

TEST(MV1Reader, TexturedQuadReadsBackToTheSameTree) {
    const Model quad = quadModel(2.0f, "quad.png");
    const mv1::FileData d = readOk(quad);
    // Zero tolerances: the plain format is expected to store floats exactly.
    expectSameGeometry(quad, d, 0.0f, 0.0f);
    // The dump pins every counted field at once, so any change in what the reader fills in shows
    // here.
    EXPECT_EQ(tools::dumpModelTree(d),
              "model frames 1 meshes 1 lists 1 materials 1 textures 1 skinbones 0 polygons 2 utf8 1 materialorder 0\n"
              "frame 0 \"quad\" parent -1 meshes 1 positions 4 normals 4 order 0 flags 0x0 nocull 0\n"
              "  translate (0, 0, 0) scale (1, 1, 1) rotate (0, 0, 0)\n"
              "  mesh 0 material 0 vertices 4 faces 2 lists 1 visible 1 cull 1 uvsets 1\n"
              "    list 0 type 0 vertices 4 indices 6\n"
              "material 0 \"quad\" diffuse (1, 1, 1, 1) blend 1/255 layers 1 [texture 0]\n"
              "texture 0 \"quad\" colour \"quad.png\" alpha \"\" flags 0x0\n");
}

TEST(MV1Reader, FrameTreeAndTransformsSurvive) {
    Model m = roomModel(10, 2, 2);
    Frame child;
    child.name = "child";
    child.parent = 0;
    child.translate[1] = 3;
    child.scale[0] = 2;
    child.rotate[2] = 0.5f;
    child.rotateOrder = 4;
    // Setting a pre-rotation makes the reader add kFramePreRotate to the stored
    // kFrameIgnoreParent, as checked below.
    child.hasPre = true;
    child.pre[0] = 0.25f;
    child.flags = fmt::kFrameIgnoreParent;
    child.noCulling = 1;
    m.frames.push_back(child);
    const mv1::FileData d = readOk(m);
    expectSameGeometry(m, d, 0.0f, 0.0f);
    const auto& c = d.frames[1];
    EXPECT_EQ(d.frames[0].firstChild, 1);
    EXPECT_EQ(c.translate.y, 3.0f);
    EXPECT_EQ(c.scale.x, 2.0f);
    EXPECT_EQ(c.rotate.z, 0.5f);
    EXPECT_EQ(c.rotateOrder, 4);
    EXPECT_EQ(c.preRotate.x, 0.25f);
    EXPECT_EQ(c.flags, fmt::kFrameIgnoreParent | fmt::kFramePreRotate);
    EXPECT_EQ(c.noCulling, 1);
    // Only the root has no parent, so one top frame.
    EXPECT_EQ(d.topFrameCount, 1);
}

TEST(MV1Reader, EveryVertexFormatReadsBack) {
    struct Case {
        const char* name;
        void (*set)(Options&);
        float tol, normalTol;
    } cases[] = {
        {"plain", [](Options&) {}, 0.0f, 0.0f},
        {"quantised", [](Options& o) { o.quantisedPositions = true; }, 2e-4f, 0.0f},
        {"normals s8", [](Options& o) { o.normalFormat = 1; }, 0.0f, 1e-2f},
        {"normals s16", [](Options& o) { o.normalFormat = 2; }, 0.0f, 1e-4f},
        {"tangents", [](Options& o) { o.tangents = true; }, 0.0f, 0.0f},
        {"byte indices", [](Options& o) { o.meshIndexWidth = 1, o.listIndexWidth = 0, o.polygonIndexWidth = 0; }, 0, 0},
        {"u16 indices", [](Options& o) { o.meshIndexWidth = 2, o.listIndexWidth = 1; }, 0.0f, 0.0f},
        {"u16 uv", [](Options& o) { o.uvU16 = true; }, 0.0f, 0.0f},
        {"shared colour", [](Options& o) { o.sharedColour = true; }, 0.0f, 0.0f},
        {"toon bits", [](Options& o) { o.toonBits = true; }, 0.0f, 0.0f},
        {"two uv sets", [](Options& o) { o.uvSets = 2; }, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = roomModel(8, 3, 3);
        // Each case turns on one writer option for a fresh room, and the tolerances widen only
        // where the format stores less precision, such as 1e-2 for 8-bit normals.
        c.set(m.options);
        const mv1::FileData d = readOk(m);
        expectSameGeometry(m, d, c.tol, c.normalTol);
    }
}

TEST(MV1Reader, GeneratedNormalsPointOutOfTheFacesAndSkipZeroAreaFaces) {
    Model m = quadModel(2, "");
    // Format 0 stores no normals, so the reader has to make them from the faces.
    m.options.normalFormat = 0;
    // A third triangle with two coincident corners.
    m.frames[0].meshes[0].indices.insert(m.frames[0].meshes[0].indices.end(), {0, 0, 1});
    const mv1::FileData d = readOk(m);
    for (const auto& n : d.frames[0].normals) {
        // The quad lies flat, so every normal is exactly up; had the degenerate triangle counted,
        // its normal would be undefined and could spoil this value or the tangents.
        EXPECT_FLOAT_EQ(n.normal.y, 1.0f);
        EXPECT_TRUE(std::isfinite(n.tangent.x) && std::isfinite(n.binormal.x));
    }
    EXPECT_TRUE(d.frames[0].flags & fmt::kFrameTangentsValid);
}

TEST(MV1Reader, StoredTangentsStayAsStored) {
    // Values no tangent pass would give for this quad, so a rebuild shows.
    Model m = quadModel(2, "");
    m.options.tangents = true;
    for (auto& v : m.frames[0].meshes[0].vertices) {
        // The two vectors are unit length and at right angles, so they read back exactly when
        // passed through unchanged.
        v.tangent[0] = 0.0f, v.tangent[1] = 0.6f, v.tangent[2] = 0.8f;
        v.binormal[0] = -0.8f, v.binormal[1] = 0.0f, v.binormal[2] = 0.6f;
    }
    const mv1::FileData stored = readOk(m);
    ASSERT_FALSE(stored.frames[0].normals.empty());
    for (const auto& n : stored.frames[0].normals) {
        EXPECT_EQ(n.tangent.x, 0.0f);
        EXPECT_EQ(n.tangent.y, 0.6f);
        EXPECT_EQ(n.tangent.z, 0.8f);
        EXPECT_EQ(n.binormal.x, -0.8f);
        EXPECT_EQ(n.binormal.y, 0.0f);
        EXPECT_EQ(n.binormal.z, 0.6f);
    }
    EXPECT_TRUE(stored.frames[0].flags & fmt::kFrameTangentsValid);

    // Stored normals without tangents: none are made up.
    m.options.tangents = false;
    // Same model with the tangents option off: the reader must leave tangents and binormals zero
    // and the flag clear.
    const mv1::FileData plain = readOk(m);
    for (const auto& n : plain.frames[0].normals) {
        EXPECT_EQ(n.tangent.x, 0.0f);
        EXPECT_EQ(n.tangent.y, 0.0f);
        EXPECT_EQ(n.tangent.z, 0.0f);
        EXPECT_EQ(n.binormal.x, 0.0f);
        EXPECT_EQ(n.binormal.y, 0.0f);
        EXPECT_EQ(n.binormal.z, 0.0f);
    }
    EXPECT_FALSE(plain.frames[0].flags & fmt::kFrameTangentsValid);
}

TEST(MV1Reader, QuantisedPositionEdges) {
    // 60000 gives minimum + range exactly; 65535 lies beyond it.
    Model m = quadModel(2, "");
    m.options.quantisedPositions = true;
    auto body = writeBody(m);
    const uint32_t frame = peek<uint32_t>(body, fmt::kFirstFrame);
    // Frame offset 196 holds the vertex data offset; the quantised data starts with a minimum and
    // a range for x, and the first position's x code is at offset 24.
    const uint32_t data = peek<uint32_t>(body, frame + 196);
    const float minX = peek<float>(body, data), rangeX = peek<float>(body, data + 4);
    poke<uint16_t>(body, data + 24, 60000);
    // Six bytes on is the next position's x code, three 16-bit codes per position.
    poke<uint16_t>(body, data + 24 + 6, 65535);
    mv1::FileData d;
    ASSERT_EQ(readBytes(pack(body), d), mv1::ReadStatus::Ok);
    EXPECT_FLOAT_EQ(d.frames[0].positions[0].x, minX + rangeX);
    // 65535 is not clamped: it reads past minimum + range.
    EXPECT_GT(d.frames[0].positions[1].x, minX + rangeX);
}

TEST(MV1Reader, BoneWeightsFollowTheShortfallRule) {
    Model m = quadModel(2, "");
    m.skinBones.resize(4);
    for (auto& b : m.skinBones) b.frame = 0;
    Frame& fr = m.frames[0];
    fr.useBones = {0, 1, 2, 3};
    // Four weight slots per position: 4 positions give the 16 entries checked below.
    fr.maxBones = 4;
    auto& v = fr.meshes[0].vertices;
    v[0].bones = {{0, 0.5f}};                                    // alone: kept
    v[1].bones = {{1, 0.5f}, {2, 0.3f}};                         // shortfall to the last
    v[2].bones = {{0, 0.25f}, {1, 0.25f}, {2, 0.25f}, {3, 0.25f}};  // four pairs, no end mark
    v[3].bones = {{3, 1.0f}};
    const mv1::FileData d = readOk(m);
    const auto& w = d.frames[0].weights;
    ASSERT_EQ(w.size(), 16u);
    // The lone weight keeps 0.5 rather than being scaled up to 1.
    EXPECT_NEAR(w[0].weight, 0.5f, 3e-3);
    EXPECT_EQ(w[1].bone, -1);
    EXPECT_EQ(w[4 + 1].bone, 2);
    // Bone 2 stored 0.3 and gets the 0.2 shortfall, 0.5 in all.
    EXPECT_NEAR(w[4 + 1].weight, 0.5f, 3e-3);
    EXPECT_EQ(w[4 + 2].bone, -1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w[8 + k].bone, k);
    EXPECT_EQ(w[12].bone, 3);  // the fourth position starts right after the third's last weight
    EXPECT_FLOAT_EQ(w[12].weight, 1.0f);
    EXPECT_EQ(d.triangleLists[0].vertexType, fmt::kList4Bones);
    // No bone stored a use list: they are rebuilt from the frames.
    for (int b = 0; b < 4; ++b) {
        ASSERT_EQ(d.skinBones[b].useFrames.size(), 1u);
        // Each bone's rebuilt use entry points at its place in the frame's useBones list.
        EXPECT_EQ(d.skinBones[b].useFrames[0].position, b);
    }
}

TEST(MV1Reader, ScaleHeaders) {
    struct Case {
        uint8_t b0, b1;
        bool ok;
        float base, scale;
    } cases[] = {
        {0x80, 0x11, true, 0, 10},
        {0x41, 0x93, true, -10, 0.3f},
        {0x00, 0x01, true, 1, 1},
        {0x30, 0x01, false, 0, 0},  // bits 4 and 5: past the table
    };
    for (const auto& c : cases) {
        float base = -1, scale = -1;
        // base and scale are compared only when the header is accepted.
        EXPECT_EQ(mv1::decodeScaleHeader(c.b0, c.b1, base, scale), c.ok);
        if (c.ok) {
            EXPECT_FLOAT_EQ(base, c.base);
            EXPECT_FLOAT_EQ(scale, c.scale);
        }
    }
}

namespace {

// Appends one key set with the given flags and data to a body.
std::vector<uint8_t> withKeySet(uint8_t kind, uint8_t target, uint16_t flags, const std::vector<uint8_t>& data) {
    auto body = writeBody(quadModel(2, ""));
    // The data goes after the writer's body and is padded so the key-set record starts at a
    // multiple of 4.
    const uint32_t dataAt = uint32_t(body.size());
    body.insert(body.end(), data.begin(), data.end());
    while (body.size() % 4) body.push_back(0);
    const uint32_t rec = uint32_t(body.size());
    body.resize(body.size() + fmt::kKeySetSize, 0);
    body[rec] = kind;
    body[rec + 1] = target;
    poke<uint16_t>(body, rec + 2, flags);
    poke<uint32_t>(body, rec + 4, dataAt);
    // Count 1 and the first-key-set offset replace whatever key sets the writer stored.
    poke<int32_t>(body, fmt::kKeySetCount, 1);
    poke<uint32_t>(body, fmt::kFirstKeySet, rec);
    return body;
}

}  // namespace

TEST(MV1Reader, KeySets) {
    mv1::FileData d;
    // One key only: no count, no times.
    ASSERT_EQ(readBytes(pack(withKeySet(5, 0, 0x01, {0, 0, 0x80, 0x3f})), d), mv1::ReadStatus::Ok);
    ASSERT_EQ(d.keySets.size(), 1u);
    EXPECT_EQ(d.keySets[0].keyCount, 1);
    EXPECT_EQ(d.keySets[0].startTime, 0.0f);
    EXPECT_EQ(d.keySets[0].values, std::vector<float>{1.0f});
    // Byte count 2, even times from u16 start 0 (bit 5) and u16 step 3, angles by bit 9.
    ASSERT_EQ(readBytes(pack(withKeySet(5, 0, 0x01 << 1 | 0x08 | 0x20 | 0x40 | 0x100 | 0x200,
                                        {2, 3, 0, 0, 0, 0xFF, 0xFF})),
                        d),
              mv1::ReadStatus::Ok);
    EXPECT_EQ(d.keySets[0].keyCount, 2);
    EXPECT_EQ(d.keySets[0].timeStep, 3.0f);
    EXPECT_FLOAT_EQ(d.keySets[0].values[0], -3.14159265f);
    EXPECT_FLOAT_EQ(d.keySets[0].values[1], 3.14159265f);
    // Quantised values through a header: base 0, scale 10, u16 7 reads 70.
    ASSERT_EQ(readBytes(pack(withKeySet(5, 0, 0x01 | 0x100, {0x80, 0x11, 7, 0})), d), mv1::ReadStatus::Ok);
    EXPECT_FLOAT_EQ(d.keySets[0].values[0], 70.0f);
    // Angle bit 10: 65535 maps to 2 pi.
    ASSERT_EQ(readBytes(pack(withKeySet(1, 0, 0x01 | 0x100 | 0x400, {0, 0, 0xFF, 0xFF, 0, 0})), d),
              mv1::ReadStatus::Ok);
    EXPECT_FLOAT_EQ(d.keySets[0].values[1], 6.28318531f);
    // An invalid quantisation header fails the file.
    EXPECT_EQ(readBytes(pack(withKeySet(5, 0, 0x01 | 0x100, {0x30, 0x11, 7, 0})), d), mv1::ReadStatus::Bad);
}

TEST(MV1Reader, LightsAndAnimationRecordsAreKept) {
    auto body = withKeySet(5, 0, 0x01, {0, 0, 0x80, 0x3f});
    const uint32_t keySet = peek<uint32_t>(body, fmt::kFirstKeySet);
    const uint32_t light = uint32_t(body.size()), set = light + fmt::kLightSize, anim = set + fmt::kAnimSetSize;
    body.resize(anim + fmt::kAnimSize, 0);
    // Each byte from 16 up holds its own offset, so the light expectations show which record byte
    // a value came from.
    for (uint32_t k = 16; k < fmt::kLightSize; ++k) body[light + k] = uint8_t(k);
    poke<uint32_t>(body, set + 16, 11);
    poke<uint32_t>(body, set + 20, 22);
    poke<uint32_t>(body, set + 24, anim);
    // 0x05 sets bits 0 and 2, read as the flags 1, 0, 1.
    body[set + 44] = 0x05;
    poke<uint32_t>(body, anim + 4, set);
    for (uint32_t k = 0; k < 3; ++k) poke<uint32_t>(body, anim + 12 + 4 * k, 100 + k);
    // Record offsets are turned into indices: the anim set, the anim and the key set each read
    // back as index 0.
    poke<uint32_t>(body, anim + 24, keySet);
    poke<int32_t>(body, fmt::kLightCount, 1);
    poke<uint32_t>(body, fmt::kFirstLight, light);
    poke<int32_t>(body, fmt::kAnimSetCount, 1);
    poke<uint32_t>(body, fmt::kFirstAnimSet, set);
    poke<int32_t>(body, fmt::kAnimCount, 1);
    poke<int32_t>(body, fmt::kAnimStride, int32_t(fmt::kAnimSize));
    poke<uint32_t>(body, fmt::kFirstAnim, anim);

    mv1::FileData d;
    std::string err;
    ASSERT_EQ(readBytes(pack(body), d, &err), mv1::ReadStatus::Ok) << err;
    ASSERT_EQ(d.lights.size(), 1u);
    EXPECT_EQ(d.lights[0].values[0], 0);  // the index, kept with the values after it
    EXPECT_EQ(d.lights[0].values[4], 16);
    EXPECT_EQ(d.lights[0].values[87], 99);
    ASSERT_EQ(d.animSets.size(), 1u);
    EXPECT_EQ(d.animSets[0].kept[0], 11u);
    EXPECT_EQ(d.animSets[0].kept[1], 22u);
    EXPECT_EQ(d.animSets[0].firstAnim, 0);
    EXPECT_EQ(std::vector<int>(d.animSets[0].flag, d.animSets[0].flag + 3), (std::vector<int>{1, 0, 1}));
    ASSERT_EQ(d.anims.size(), 1u);
    EXPECT_EQ(d.anims[0].animSet, 0);
    EXPECT_EQ(d.anims[0].targetFrame, 0);
    EXPECT_EQ(d.anims[0].kept[2], 102u);
    EXPECT_EQ(d.anims[0].firstKeySet, 0);
    EXPECT_EQ(d.frameAnimTable, std::vector<int>{0});
}

namespace {

// The room (meshes: floor of 9 vertices, walls of 16) with two shapes on its
// frame: "smile" moves 2 wall vertices and 1 floor vertex, "blink" 1 wall
// vertex. Both chains are stored out of index order and shape vertices are 32
// bytes apart. `floorVertexAt` is where the floor vertex's index lies.
std::vector<uint8_t> roomWithShapes(uint32_t& floorVertexAt) {
    auto body = writeBody(roomModel(10, 2, 2));
    const uint32_t frame = peek<uint32_t>(body, fmt::kFirstFrame);
    // A mesh record's word at offset 4 points at the next mesh, here the walls after the floor.
    const uint32_t floor = peek<uint32_t>(body, fmt::kFirstMesh), walls = peek<uint32_t>(body, floor + 4);
    while (body.size() % 4) body.push_back(0);

    // The names go into a copy of the string table with room for them.
    const uint32_t oldTable = peek<uint32_t>(body, fmt::kStringTable);
    const int32_t oldSize = peek<int32_t>(body, fmt::kStringTableSize);
    const std::string names("smile\0blink\0\0\0\0\0", 16);
    // "smile" plus its zero is 6 bytes, so blink's name starts 6 after smile's in the new table.
    const uint32_t table = uint32_t(body.size()), smileName = uint32_t(oldSize), blinkName = smileName + 6;
    body.insert(body.end(), body.begin() + oldTable, body.begin() + oldTable + oldSize);
    body.insert(body.end(), names.begin(), names.end());
    poke<uint32_t>(body, fmt::kStringTable, table);
    poke<int32_t>(body, fmt::kStringTableSize, oldSize + int32_t(names.size()));
    while (body.size() % 4) body.push_back(0);

    // Layout: the frame's shape info (count and first shape, 8 bytes), the block, two shape
    // records, three shape-mesh records, then four vertices 32 bytes apart.
    const uint32_t info = uint32_t(body.size()), block = info + 8, smile = block + fmt::kShapeBlockSize,
                   blink = smile + fmt::kShapeSize, mesh0 = blink + fmt::kShapeSize,
                   mesh1 = mesh0 + fmt::kShapeMeshSize, mesh2 = mesh1 + fmt::kShapeMeshSize,
                   verts = mesh2 + fmt::kShapeMeshSize, stride = 32;
    body.resize(verts + 4 * stride, 0xEE);  // the stride's tail is never read
    // Only the vertex area keeps 0xEE; each vertex writes an index and six floats, 28 bytes,
    // leaving its last 4 as 0xEE.
    std::fill(body.begin() + info, body.begin() + verts, 0);
    poke<int32_t>(body, info, 2);
    poke<uint32_t>(body, info + 4, smile);
    // Frame offset 216 points at the shape info.
    poke<uint32_t>(body, frame + 216, info);
    body[walls + 45] = 1;  // changed by shapes

    poke<uint32_t>(body, fmt::kShapeBlock, block);
    poke<int32_t>(body, block + 8, 2);
    poke<uint32_t>(body, block + 12, blink);  // chain: blink (index 1), then smile (index 0)
    poke<int32_t>(body, block + 16, 3);
    poke<uint32_t>(body, block + 20, mesh2);  // chain: 2, 0, 1
    poke<int32_t>(body, block + 24, 4);
    poke<int32_t>(body, block + 40, 4);
    poke<int32_t>(body, block + 44, int32_t(stride));

    auto shape = [&](uint32_t at, uint32_t next, uint32_t name, int index, int meshes, uint32_t firstMesh) {
        poke<uint32_t>(body, at + 4, next);
        poke<uint32_t>(body, at + 8, name);
        poke<int32_t>(body, at + 12, index);
        poke<uint32_t>(body, at + 16, frame);
        poke<int32_t>(body, at + 20, meshes);
        poke<uint32_t>(body, at + 24, firstMesh);
    };
    shape(blink, smile, blinkName, 1, 1, mesh2);
    shape(smile, 0, smileName, 0, 2, mesh0);

    uint32_t nextVertex = verts;
    // Each call claims the next vertices; a vertex's six floats are its index plus 0.25 * k, so
    // the test can recompute position and normal from the index.
    auto shapeMesh = [&](uint32_t at, uint32_t next, int index, uint32_t mesh, std::vector<int32_t> vertices) {
        poke<uint32_t>(body, at + 4, next);
        poke<int32_t>(body, at + 8, index);
        poke<uint32_t>(body, at + 12, mesh);
        poke<int32_t>(body, at + 20, int32_t(vertices.size()));
        poke<uint32_t>(body, at + 24, nextVertex);
        for (int32_t v : vertices) {
            poke<int32_t>(body, nextVertex, v);
            for (int k = 0; k < 6; ++k) poke<float>(body, nextVertex + 4 + 4 * k, float(v) + 0.25f * float(k));
            nextVertex += stride;
        }
    };
    shapeMesh(mesh2, mesh0, 2, walls, {3});
    shapeMesh(mesh0, mesh1, 0, walls, {15, 0});
    // Taken before the floor mesh is written, this is where vertex 8's index lands.
    floorVertexAt = nextVertex;
    shapeMesh(mesh1, 0, 1, floor, {8});
    return body;
}

}  // namespace

TEST(MV1Reader, ShapesKeepTheirFieldsAndLinks) {
    uint32_t floorVertexAt = 0;
    auto body = roomWithShapes(floorVertexAt);
    mv1::FileData d;
    std::string err;
    ASSERT_EQ(readBytes(pack(body), d, &err), mv1::ReadStatus::Ok) << err;

    // Shapes and shape meshes come out ordered by their stored index, not by chain order: smile
    // before blink, and meshes 0, 1, 2.
    EXPECT_EQ(d.frames[0].shapeCount, 2);
    EXPECT_EQ(d.frames[0].firstShape, 0);
    EXPECT_EQ(d.meshes[0].hasShape, 0);
    EXPECT_EQ(d.meshes[1].hasShape, 1);
    EXPECT_EQ(d.shapeInstanceVertices, 4);
    ASSERT_EQ(d.shapes.size(), 2u);
    struct ShapeWant {
        const char* name;
        int meshCount, firstMesh;
    } shapes[] = {{"smile", 2, 0}, {"blink", 1, 2}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.shapes[i].index, i);
        EXPECT_EQ(d.shapes[i].name, shapes[i].name);
        EXPECT_EQ(d.shapes[i].frame, 0);
        EXPECT_EQ(d.shapes[i].meshCount, shapes[i].meshCount);
        EXPECT_EQ(d.shapes[i].firstMesh, shapes[i].firstMesh);
    }
    ASSERT_EQ(d.shapeMeshes.size(), 3u);
    struct MeshWant {
        int mesh;
        std::vector<int32_t> vertices;
    } meshes[] = {{1, {15, 0}}, {0, {8}}, {1, {3}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& sm = d.shapeMeshes[i];
        EXPECT_EQ(sm.index, i);
        EXPECT_EQ(sm.mesh, meshes[i].mesh);
        ASSERT_EQ(sm.vertices.size(), meshes[i].vertices.size());
        for (size_t k = 0; k < sm.vertices.size(); ++k) {
            const auto& v = sm.vertices[k];
            const float b = float(meshes[i].vertices[k]);
            EXPECT_EQ(v.meshVertex, meshes[i].vertices[k]);
            EXPECT_EQ(std::vector<float>({v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z}),
                      std::vector<float>({b, b + 0.25f, b + 0.5f, b + 0.75f, b + 1.0f, b + 1.25f}));
        }
    }

    // A vertex index is checked against its own mesh: 9 is a wall vertex but not a floor one.
    for (int32_t bad : {9, -1}) {
        SCOPED_TRACE(bad);
        // -1 is also outside any mesh.
        poke<int32_t>(body, floorVertexAt, bad);
        EXPECT_EQ(readBytes(pack(body), d, &err), mv1::ReadStatus::Bad);
        EXPECT_NE(err.find("shape vertex"), std::string::npos) << err;
    }
}

TEST(MV1Reader, MalformedFilesFailCleanly) {
    const auto good = writeBody(roomModel(10, 2, 2));
    const uint32_t frame = peek<uint32_t>(good, fmt::kFirstFrame);
    const uint32_t mesh = peek<uint32_t>(good, fmt::kFirstMesh);
    const uint32_t list = peek<uint32_t>(good, fmt::kFirstTriList);
    const uint32_t listData = peek<uint32_t>(good, list + 24);
    // Each case patches one field of a copy of a good body; every one must fail with a message.
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> patch;
    } cases[] = {
        {"frame count huge", [](auto& b) { poke<int32_t>(b, fmt::kFrameCount, 0x7FFFFFFF); }},
        {"frame count negative", [](auto& b) { poke<int32_t>(b, fmt::kFrameCount, -1); }},
        {"first frame past the end", [](auto& b) { poke<uint32_t>(b, fmt::kFirstFrame, 0xFFFFFFF0u); }},
        {"frame chain loops", [&](auto& b) { poke<int32_t>(b, fmt::kFrameCount, 2); poke<uint32_t>(b, frame + 4, frame); }},
        {"name outside the strings", [&](auto& b) { poke<uint32_t>(b, frame + 8, 0x10000000u); }},
        {"string table past the end", [](auto& b) { poke<int32_t>(b, fmt::kStringTableSize, 0x40000000); }},
        {"parent names no frame", [&](auto& b) { poke<uint32_t>(b, frame + 56, 12345); }},
        {"frame meshes past the array", [&](auto& b) { poke<int32_t>(b, frame + 148, 99); }},
        {"position count huge", [&](auto& b) { poke<int32_t>(b, frame + 188, 0x20000000); }},
        {"normal count huge", [&](auto& b) { poke<int32_t>(b, frame + 192, 0x20000000); }},
        {"vertex data past the end", [&](auto& b) { poke<uint32_t>(b, frame + 196, uint32_t(b.size() - 8)); }},
        {"fill past its table", [&](auto& b) { poke<int32_t>(b, frame + 44, 1000); }},
        {"change word past its array", [&](auto& b) { poke<int32_t>(b, frame + 32, 77); }},
        {"mesh vertex count huge", [&](auto& b) { poke<int32_t>(b, mesh + 64, 0x10000000); }},
        {"mesh names no frame", [&](auto& b) { poke<uint32_t>(b, mesh + 12, 0); }},
        {"uv sets huge", [&](auto& b) { b[mesh + 58] = 255; }},
        {"polygon index past the list", [&](auto& b) { poke<uint16_t>(b, list + 22, 3); b[listData + 4 * peek<uint16_t>(b, list + 20)] = 200; }},
        {"polygon count not whole triangles", [&](auto& b) { poke<uint16_t>(b, list + 22, 4); }},
        {"unknown vertex type", [&](auto& b) { poke<uint16_t>(b, list + 16, 9); }},
        {"unknown index width", [&](auto& b) { poke<uint16_t>(b, list + 18, 3); }},
        {"header totals too small", [](auto& b) { poke<int32_t>(b, fmt::kTotalFaces, 1); }},
        {"material count huge", [](auto& b) { poke<int32_t>(b, fmt::kMaterialCount, 1 << 20); }},
        {"texture chain ends early", [](auto& b) { poke<int32_t>(b, fmt::kTextureCount, 1); }},
        {"skin reference to no bone", [](auto& b) { poke<int32_t>(b, fmt::kSkinRefCount, 1); poke<uint32_t>(b, fmt::kSkinRefTable, 8); }},
        {"key sets past the end", [](auto& b) { poke<int32_t>(b, fmt::kKeySetCount, 3); poke<int32_t>(b, fmt::kKeySetStride, 20); poke<uint32_t>(b, fmt::kFirstKeySet, uint32_t(b.size() - 4)); }},
        {"shape block past the end", [](auto& b) { poke<uint32_t>(b, fmt::kShapeBlock, uint32_t(b.size())); }},
        {"physics block past the end", [](auto& b) { poke<uint32_t>(b, fmt::kPhysicsBlock, 0xFFFFFFFFu); }},
        {"truncated header", [](auto& b) { b.resize(100); }},
        {"truncated body", [](auto& b) { b.resize(b.size() / 2); }},
    };
    mv1::FileData d;
    // d first holds a good read, so the empty frames below show that a failed read clears the
    // earlier result.
    ASSERT_EQ(readBytes(pack(good), d), mv1::ReadStatus::Ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto body = good;
        c.patch(body);
        std::string err;
        EXPECT_EQ(readBytes(pack(body), d, &err), mv1::ReadStatus::Bad);
        EXPECT_FALSE(err.empty());
        EXPECT_TRUE(d.frames.empty());
    }

    // The container itself.
    auto file = pack(good);
    // A bad prefix and an empty input are not models at all; a file with the expected magic but a
    // broken stream is a bad model.
    EXPECT_EQ(readBytes({'M', 'V', '1', '0', 0, 0}, d), mv1::ReadStatus::NotModel);
    EXPECT_EQ(readBytes({}, d), mv1::ReadStatus::NotModel);
    auto truncated = file;
    // Cutting 10 bytes ends the LZ stream early.
    truncated.resize(truncated.size() - 10);
    EXPECT_EQ(readBytes(truncated, d), mv1::ReadStatus::Bad);
    auto liar = file;
    // Offset 4 of the file is the LZ stream's decoded-size field, right after the magic.
    poke<uint32_t>(liar, 4, 0x7FFFFFF0u);  // decoded size far beyond what the stream can hold
    EXPECT_EQ(readBytes(liar, d), mv1::ReadStatus::Bad);
    EXPECT_EQ(readBytes({'M', 'V', '1', '1', 1, 2}, d), mv1::ReadStatus::Bad);
}
