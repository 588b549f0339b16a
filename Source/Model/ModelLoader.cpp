/*
 * Turns a model file image into a ModelBase: buildModelBase reads the file tree, loads every
 * texture's images, maps each skin bone to the frame that owns it, then fills derived data in
 * three passes over the shared base. Order matters, since the transparency pass reads the loaded
 * textures' alpha flags. A read or texture failure returns null after one log line; a file that is
 * not a model only sets `notModel`.
 */
#include "Model/ModelLoader.h"

#include <cmath>

#include "Common/Log.h"
#include "Formats/MV1/MV1Format.h"

namespace mv1 {

namespace {

// A component counts as one only inside the narrow band 0.9999999 to 1.0000001, so a mirror scale
// of -1 or a 1.001 stretch marks the frame as scaled.
bool scaleNotOne(const Float3& s) {
    auto off = [](float v) { return v < 0.9999999f || v > 1.0000001f; };
    return off(s.x) || off(s.y) || off(s.z);
}

}  // namespace

// Per frame, matrixKind records how much the local matrix does: 2 for rotation, pre/post rotation
// or scale, 1 for translation only, 0 for none. The default matrix chains each local matrix onto
// its parent's default, which is why frames are visited in file order.
void MV1SetupFrameLocalMatrices(ModelBase& base) {
    const auto& frames = base.file.frames;
    base.frames.assign(frames.size(), FrameBaseExtra{});
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameBase& f = frames[i];
        FrameBaseExtra& x = base.frames[i];
        x.scaleNotOne = scaleNotOne(f.scale) ? 1 : 0;
        // -0.0 compares equal to 0, so either sign of zero counts as no rotation.
        const bool rotated = f.rotate.x != 0 || f.rotate.y != 0 || f.rotate.z != 0;
        // Pre/post rotation flags force a full matrix even when all rotation angles are zero.
        const bool prePost = f.flags & (fmt::kFramePreRotate | fmt::kFramePostRotate);
        if (prePost || rotated || x.scaleNotOne) {
            x.matrixKind = 2;
            x.local = toCompact(buildFrameMatrix((f.flags & fmt::kFramePreRotate) ? &f.preRotate : nullptr, f.rotate,
                                                 (f.flags & fmt::kFramePostRotate) ? &f.postRotate : nullptr, f.scale,
                                                 f.translate, nullptr, f.rotateOrder));
        } else if (f.translate.x != 0 || f.translate.y != 0 || f.translate.z != 0) {
            x.matrixKind = 1;
            x.local = toCompact(translationMatrix(f.translate));
        } else {
            x.matrixKind = 0;
            x.local = Matrix43{};
        }
        // A parent that does not precede its child is not a supported layout:
        // the child then sees the parent's matrix as far as it was computed.
        x.defaultMatrix = f.parent >= 0 ? multiply(x.local, base.frames[f.parent].defaultMatrix) : x.local;
        x.defaultInverse = toCompact(inverse(toFull(x.defaultMatrix)));
    }
}

// A mesh starts semi-transparent and turns opaque only if every test passes: it has a material,
// blend mode 1 at parameter 255, alpha of exactly one, and a first-layer texture without alpha. A
// diffuse alpha of 0.5 keeps it semi-transparent.
void MV1ComputeMeshSemiTransparent(ModelBase& base) {
    for (auto& mesh : base.file.meshes) {
        mesh.semiTransparent = 1;
        if (mesh.material < 0) continue;
        const MaterialBase& m = base.file.materials[mesh.material];
        if (m.blendMode != 1 || m.blendParam != 255) continue;
        // With per-vertex diffuse the precomputed flag decides; otherwise the material's diffuse
        // alpha does, and a NaN alpha fails the equality, so it counts as not one.
        if (mesh.useVertexDiffuse ? mesh.vertexAlphaNotOne != 0 : !(m.diffuse[3] == 1.0f)) continue;
        if (!m.layers[0].empty() && base.textures[m.layers[0][0].texture].images.hasAlpha) continue;
        mesh.semiTransparent = 0;
    }
}

void MV1FillTriangleListVertices(ModelBase& base) {
    const FileData& f = base.file;
    base.lists.assign(f.triangleLists.size(), ListVertices{});
    for (size_t li = 0; li < f.triangleLists.size(); ++li) {
        const TriangleListBase& t = f.triangleLists[li];
        const MeshBase& mesh = f.meshes[t.mesh];
        const FrameBase& fr = f.frames[mesh.frame];
        ListVertices& out = base.lists[li];
        const int B = fr.maxBones;
        const bool weighted = t.vertexType != fmt::kListRigid && B > 0 && !fr.weights.empty();
        if (weighted) {
            // A 4-bone list on a frame with maxBones 6 stores 4 weights per vertex, and on a frame
            // with maxBones 2 stores 2; any other weighted type stores maxBones.
            const int cap = t.vertexType == fmt::kList4Bones ? 4 : t.vertexType == fmt::kList8Bones ? 8 : B;
            out.bonesPerVertex = std::min(cap, B);
        }
        out.vertices.resize(t.vertexIndices.size());
        // Unused slots stay {-1, 0}; copying stops at the first negative bone, so a vertex with
        // two bones in a 4-slot list ends with two -1 markers.
        out.bones.assign(out.vertices.size() * out.bonesPerVertex, BoneWeight{-1, 0});
        for (size_t k = 0; k < t.vertexIndices.size(); ++k) {
            const MeshVertex& mv = mesh.vertices[t.vertexIndices[k]];
            out.vertices[k].position = fr.positions[mv.positionIndex];
            out.vertices[k].normal = fr.normals[mv.normalIndex].normal;
            for (int b = 0; b < out.bonesPerVertex; ++b) {
                // The frame's weights are laid out per position with stride maxBones, not the
                // list's possibly narrower stride.
                const BoneWeight& w = fr.weights[size_t(mv.positionIndex) * B + b];
                if (w.bone < 0) break;
                out.bones[k * out.bonesPerVertex + b] = w;
            }
        }
    }
}

std::shared_ptr<ModelBase> buildModelBase(const std::vector<uint8_t>& bytes, const BaseRequest& req, bool* notModel) {
    if (notModel) *notModel = false;
    auto base = std::make_shared<ModelBase>();
    std::string error;
    switch (readModelFile(bytes.data(), bytes.size(), req.options, base->file, error)) {
        case ReadStatus::NotModel:
            if (notModel) *notModel = true;
            return nullptr;
        case ReadStatus::Bad:
            kwlog::write(kwlog::Level::Error, kwlog::Area::Model,
                         "Model File Open Error : " + req.path + " : " + error);
            return nullptr;
        case ReadStatus::Ok: break;
    }
    base->name = req.name;
    base->path = req.path;
    base->folder = req.folder;
    // A folder such as models becomes models/, so texture paths can be appended directly; an empty
    // folder stays empty.
    if (!base->folder.empty() && base->folder.back() != '/' && base->folder.back() != '\\') base->folder += "/";

    base->textures.resize(base->file.textures.size());
    for (size_t i = 0; i < base->file.textures.size(); ++i) {
        TextureBase& t = base->file.textures[i];
        TextureRequest r;
        if (!t.colourPath.empty()) r.colourPath = base->folder + t.colourPath;
        if (!t.alphaPath.empty()) r.alphaPath = base->folder + t.alphaPath;
        r.bump = t.bump != 0;
        r.bumpScale = t.bumpScale;
        r.reverse = t.flags & fmt::kTexReverse;
        r.maxTextureSize = req.maxTextureSize;
        TextureEntry& e = base->textures[i];
        if (loadTextureImages(r, e.images) != 0) {
            kwlog::write(kwlog::Level::Error, kwlog::Area::Model,
                         "MV1 LoadModel Error : Txture Load Error : " + t.name);
            return nullptr;
        }
        if (e.images.fallbackUsed) t.colourPath.clear();  // forget what was not loaded
        e.width = e.images.pixels.width;
        e.height = e.images.pixels.height;
    }
    base->meshes.resize(base->file.meshes.size());
    base->boneFrame.assign(base->file.skinBones.size(), -1);
    for (const FrameBase& fr : base->file.frames)
        for (int b = 0; b < fr.skinBoneCount; ++b) base->boneFrame[fr.firstSkinBone + b] = fr.index;
    MV1SetupFrameLocalMatrices(*base);
    MV1ComputeMeshSemiTransparent(*base);
    MV1FillTriangleListVertices(*base);
    return base;
}

}  // namespace mv1
