#pragma once
// The records behind model handles: a ModelBase holds one loaded file, a Model
// is one drawable instance of it with its own position, scale, matrices,
// visibility and draw state.
#include <memory>
#include <string>
#include <vector>

#include "Formats/MV1/MV1Types.h"
#include "Model/MV1Matrix.h"
#include "Model/ModelTextures.h"
#include "Model/ReferenceMesh.h"

namespace mv1 {

class PhysicsWorld;

struct FrameBaseExtra {
    Matrix43 local;
    int matrixKind = 0;  // 0 identity, 1 translation only, 2 full
    uint8_t scaleNotOne = 0;
    Matrix43 defaultMatrix, defaultInverse;
    Float3 boxMax, boxMin;  // local box of the frame's meshes
    bool boxComputed = false;
};

struct MeshBaseExtra {
    Float3 boxMax, boxMin;
};

// A triangle list's vertices with position and normal resolved from its frame.
struct ListVertices {
    struct Vertex {
        Float3 position, normal;
    };
    std::vector<Vertex> vertices;
    int bonesPerVertex = 0;          // 0 for rigid lists
    std::vector<BoneWeight> bones;   // bonesPerVertex per vertex, ending at bone -1
};

struct TextureEntry {
    TextureImages images;
    int width = 0, height = 0;
    unsigned gpuTexture = 0;  // renderer's texture, 0 none
};

struct ModelBase {
    FileData file;
    std::string name, path, folder;
    std::vector<FrameBaseExtra> frames;
    std::vector<MeshBaseExtra> meshes;
    std::vector<ListVertices> lists;
    std::vector<TextureEntry> textures;
    std::vector<int> boneFrame;  // the frame that carries each skin bone, -1 none
    Float3 boxMax, boxMin;
    bool boundsComputed = false;
    int useCount = 0;
    std::vector<int> instances;       // model handles made from this base
    std::shared_ptr<void> gpu;        // the renderer's buffers
};

struct RefSlot {
    std::unique_ptr<ReferenceMesh> list;
    bool upToDate = false;
};

struct CollisionBlock {
    bool gridValid = false;
    std::unique_ptr<CollisionGrid> grid;
};

struct DrawValues {
    uint8_t visible = 1;
    uint8_t colourScaleSet = 0;
    float colourScale[16];
    float opacity = 1;
    DrawValues() {
        for (float& c : colourScale) c = 1;
    }
};

struct ModelFrame {
    int positionAmongSiblings = 0;
    std::vector<int> children;
    Matrix43 world;
    uint8_t worldHasScale = 0;
    uint8_t drawCopy = 0;  // frame flag bit 0
    DrawValues own, inherited;
    RefSlot ref[4];  // world x 2 + positions-only
    CollisionBlock collision;
};

struct ModelMesh {
    DrawValues own, inherited;
    uint8_t semiDecided = 0, semiTransparent = 0;
    RefSlot ref[2];  // local, world
    CollisionBlock collision;
};

struct ModelMaterial {
    int32_t blendMode = 0, blendParam = 255;
    float diffuse[4] = {1, 1, 1, 1};
};

struct Model {
    int baseHandle = -1;
    std::shared_ptr<ModelBase> base;
    double translate[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    Matrix43 localToWorld;
    uint8_t worldHasScale = 0;
    bool matricesUpToDate = false;
    std::vector<uint32_t> matrixDirty, drawDirty;
    DrawValues draw;  // the root of the draw-state inheritance
    std::vector<ModelFrame> frames;
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<int> topFrames;
    std::vector<Matrix43> skinMatrices;
    RefSlot ref[4];
    CollisionBlock collision;
    std::unique_ptr<PhysicsWorld> physics;
    ~Model();
};

}  // namespace mv1
