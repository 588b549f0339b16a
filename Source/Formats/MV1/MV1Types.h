#pragma once
// The tree of one model file as the reader returns it. Cross references are
// indices into the arrays of the file (-1 for none).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mv1 {

struct Float3 {
    float x = 0, y = 0, z = 0;
};

// Where a frame's or mesh's dirty bits live (see the model's change arrays).
struct ChangeInfo {
    int targetWord = 0;
    uint32_t checkBit = 0;
    int fillStart = -1;  // word index in the fill table of its kind, -1 none
    int fillCount = 0;
};

struct BoneWeight {
    int32_t bone = 0;  // position in the frame's use list, -1 ends the list
    float weight = 0;
};

struct NormalRecord {
    Float3 normal, tangent, binormal;
};

struct FrameBase {
    int index = 0;
    std::string name;
    ChangeInfo drawChange, matrixChange;
    int32_t kept48 = 0, kept52 = 0;
    int parent = -1, firstChild = -1, lastChild = -1, prevSibling = -1, nextSibling = -1;
    Float3 translate, scale{1, 1, 1}, rotate;
    int32_t rotateOrder = 0;
    float quaternion[4] = {0, 0, 0, 1};
    uint32_t flags = 0;
    int32_t noCulling = 0;
    int32_t kept140 = 0, kept144 = 0;
    int meshCount = 0, firstMesh = -1;
    int skinBoneCount = 0, firstSkinBone = -1;
    std::vector<int> useBones;  // skin-bone indices that move this frame's positions
    int light = -1;
    uint16_t vertexFlags = 0;
    uint16_t maxBones = 0;  // B: weight pairs per position
    int32_t kept180 = 0;
    int32_t normalGeneration = 0;  // +184: zero keeps the frame out of normal generation
    int shapeCount = 0, firstShape = -1;
    Float3 preRotate, postRotate;

    std::vector<Float3> positions;
    std::vector<BoneWeight> weights;  // maxBones pairs per position
    std::vector<NormalRecord> normals;

    int polygonCount = 0;  // faces of this frame's meshes
    int vertexCount = 0;   // triangle-list vertices of this frame's meshes
};

struct MeshVertex {
    int32_t positionIndex = 0;
    int32_t normalIndex = 0;
    uint32_t diffuse = 0;   // bytes as stored
    uint32_t specular = 0;
    float toonOutlineScale = 0;
    std::vector<float> uv;  // uvSetCount pairs
};

struct Face {
    uint16_t listType = 0;
    uint16_t listPosition = 0;  // among the mesh's triangle lists
    int32_t vertex[3] = {0, 0, 0};  // mesh vertices
};

struct MeshBase {
    int index = 0;
    int frame = -1;
    int material = -1;
    ChangeInfo drawChange;
    int32_t useVertexDiffuse = 0;
    int32_t useVertexSpecular = 0;
    uint8_t vertexAlphaNotOne = 0;
    uint8_t hasShape = 0;
    int triListCount = 0, firstTriList = -1;
    uint8_t visible = 1;
    uint8_t cullMode = 0;
    uint8_t uvSetCount = 0;
    uint8_t uvValuesPerSet = 2;
    uint32_t vertexFlags = 0;
    std::vector<MeshVertex> vertices;
    std::vector<Face> faces;
    int fileFaceCount = 0;
    uint8_t semiTransparent = 1;
};

struct TriangleListBase {
    int index = 0;
    int mesh = -1;
    uint16_t vertexType = 0;
    uint16_t indexWidths = 0;
    std::vector<uint16_t> boneTable;  // types 1 and 2
    int maxBonesPerVertex = 0;        // type 3
    std::vector<uint32_t> vertexIndices;   // into the mesh's vertices
    std::vector<uint16_t> polygonIndices;  // into this list's vertices, 3 per triangle
    std::vector<uint16_t> toonIndices;     // triangles whose corners all have an outline
};

struct TextureLayer {
    int32_t texture = -1;
    int32_t value = 0;
};

struct ToonValues {
    int32_t kind = 0;
    int32_t texture1 = -1, texture2 = -1;
    int32_t value12 = 2, value16 = 1;
    float value20 = 0;
    float outline[4] = {0, 0, 0, 1};
    float value40 = 0;
    uint8_t hasThird = 0;
    uint8_t thirdValue = 2;
    int16_t thirdTexture = -1;
};

struct MaterialBase {
    int index = 0;
    std::string name;
    float diffuse[4] = {1, 1, 1, 1};
    float colour2[4] = {}, colour3[4] = {}, colour4[4] = {};
    float power = 0;
    std::vector<TextureLayer> layers[3];  // diffuse list first
    int32_t kept676[3] = {};
    int32_t blendMode = 0;
    int32_t blendParam = 255;
    ToonValues toon;
};

struct TextureBase {
    int index = 0;
    std::string name;
    std::string colourPath;  // as stored in the file ("" none)
    std::string alphaPath;
    int32_t bump = 0;
    float bumpScale = 0;
    int32_t kept32 = 0, kept36 = 0, kept40 = 0;
    uint32_t flags = 0;
    float uScale = 1, vScale = 1;
};

struct LightBase {
    int index = 0;
    std::string name;
    std::array<uint8_t, 88> values{};  // +12 .. +99 as stored
};

struct UseFrame {
    int32_t frame = 0;
    int32_t position = 0;  // of the bone in that frame's use list
};

struct SkinBoneBase {
    int index = 0;
    int32_t kept12 = 0;
    float matrix[12] = {};  // compact 4x3
    int32_t translationOnly = 0;
    std::vector<UseFrame> useFrames;
};

struct ShapeVertex {
    int32_t meshVertex = 0;
    Float3 position, normal;
};

struct ShapeMeshBase {
    int index = 0;
    int mesh = -1;
    std::vector<ShapeVertex> vertices;
};

struct ShapeBase {
    int index = 0;
    std::string name;
    int frame = -1;
    int meshCount = 0, firstMesh = -1;
};

struct RigidBodyBase {
    int index = 0;
    std::string name;
    int frame = -1;
    std::array<uint32_t, 19> values{};
};

struct JointBase {
    int index = 0;
    std::string name;
    int body1 = -1, body2 = -1;
    std::array<uint32_t, 24> values{};
};

struct KeySet {
    uint8_t kind = 0;
    uint8_t target = 0;
    uint8_t timesExplicit = 0;
    int32_t subIndex = 0;
    int32_t keyCount = 0;
    float timeStep = 1;
    float startTime = 0;
    std::vector<float> times;   // per-key times when explicit
    std::vector<float> values;  // keyCount x values per key
};

struct AnimBase {
    int index = 0;
    int animSet = -1;
    int32_t targetFrame = 0;
    uint32_t kept[3] = {};
    int firstKeySet = -1;
};

struct AnimSetBase {
    int index = 0;
    std::string name;
    uint32_t kept[2] = {};
    int firstAnim = -1;
    uint8_t flag[3] = {};
};

// Everything one file holds.
struct FileData {
    int32_t kept8 = 0, kept164 = 0, kept168 = 0;
    uint8_t materialOrder = 0;
    uint8_t utf8 = 0;
    std::vector<uint32_t> drawFill, matrixFill;
    std::vector<FrameBase> frames;
    int topFrameCount = 0, firstTopFrame = -1, lastTopFrame = -1;
    std::vector<int> skinRefs;  // skin-bone reference table as bone indices
    std::vector<MaterialBase> materials;
    std::vector<TextureBase> textures;
    std::vector<MeshBase> meshes;
    std::vector<LightBase> lights;
    std::vector<SkinBoneBase> skinBones;
    std::vector<UseFrame> useFrameTable;
    std::vector<TriangleListBase> triangleLists;
    std::vector<ShapeBase> shapes;
    std::vector<ShapeMeshBase> shapeMeshes;
    int32_t shapeInstanceVertices = 0;  // shape block +40
    int32_t physicsValue = 0;
    bool hasPhysicsBlock = false;
    std::vector<RigidBodyBase> rigidBodies;
    std::vector<JointBase> joints;
    std::vector<KeySet> keySets;
    std::vector<AnimBase> anims;
    std::vector<AnimSetBase> animSets;
    std::vector<int> frameAnimTable;  // animSet x frameCount, animation index or -1
    int polygonCount = 0;
    int vertexCount = 0;  // triangle-list vertices of the whole model
};

}  // namespace mv1
