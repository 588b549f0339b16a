#pragma once
// Writer of model files for tests and the sample data tree: a tree of rigid
// (optionally skinned) frames with meshes, materials and textures.
#include <cstdint>
#include <string>
#include <vector>

namespace tools::mv1w {

struct BoneRef {
    int bone = 0;  // position in the frame's use list
    float weight = 0;
};

struct Vertex {
    float pos[3] = {};
    float normal[3] = {0, 1, 0};
    float tangent[3] = {1, 0, 0};  // stored only with Options::tangents
    float binormal[3] = {0, 0, 1};
    float uv[2] = {};
    uint32_t diffuse = 0xFFFFFFFF;
    uint32_t specular = 0;
    bool outline = false;         // toon outline scale 1
    std::vector<BoneRef> bones;   // skinned frames only
};

struct Mesh {
    int material = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    bool visible = true;
    uint8_t cullMode = 1;
    bool useVertexDiffuse = false;
};

struct Frame {
    std::string name;
    int parent = -1;  // must precede the frame
    float translate[3] = {};
    float scale[3] = {1, 1, 1};
    float rotate[3] = {};
    int rotateOrder = 0;
    uint32_t flags = 0;  // ignore-parent 0x02; pre 0x04 and post 0x08 come from the vectors below
    bool hasPre = false, hasPost = false;
    float pre[3] = {}, post[3] = {};
    int noCulling = 0;
    std::vector<int> useBones;  // skin bones that move this frame's positions
    int maxBones = 0;           // weight pairs per position (skinned frames)
    std::vector<Mesh> meshes;
};

struct Material {
    std::string name = "mat";
    float diffuse[4] = {1, 1, 1, 1};
    int blendMode = 1;
    int blendParam = 255;
    int texture = -1;  // first diffuse layer
};

struct Texture {
    std::string name = "tex";
    std::string colourPath;  // relative to the model's folder
    std::string alphaPath;
    uint32_t flags = 0;
    int bump = 0;
    float bumpScale = 1;
};

struct SkinBone {
    float matrix[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    int frame = -1;  // the frame whose matrix the bone follows
    int translationOnly = 0;
};

// Knobs that pick the stored vertex formats.
struct Options {
    bool quantisedPositions = false;
    int normalFormat = 3;     // 0 none (the reader makes them), 1 s8, 2 s16, 3 f32
    bool tangents = false;    // store tangent and binormal too
    int meshIndexWidth = 3;   // 1 byte, 2 u16, 3 u32 (mesh position and normal indices)
    int listIndexWidth = 2;   // 0 byte, 1 u16, 2 u32 (triangle-list vertex indices)
    int polygonIndexWidth = 1;  // 0 byte, 1 u16
    bool uvU16 = false;
    bool sharedColour = false;
    bool toonBits = false;
    bool wideBoneIndex = false;
    bool wideWeights = false;
    bool materialOrder = false;
    bool utf8 = true;
    int uvSets = 1;
};

struct Model {
    std::vector<Frame> frames;
    std::vector<Material> materials;
    std::vector<Texture> textures;
    std::vector<SkinBone> skinBones;
    Options options;
};

// The decoded body: positions 0-3 stand for the magic, the header follows.
std::vector<uint8_t> writeBody(const Model& model);
// A whole file: magic and the packed body.
std::vector<uint8_t> writeFile(const Model& model);
bool writeFileTo(const Model& model, const std::string& path);

// Ready-made models.
// One textured quad (two triangles) of the given size on the XZ plane at y = 0.
Model quadModel(float size, const std::string& texturePath);
// A floor of n x n cells with walls round it (meshes: floor, walls), `size` across, `height` high.
Model roomModel(float size, float height, int cells);

}  // namespace tools::mv1w
