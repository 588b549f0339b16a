/*
 * Works out what a model instance draws and in what order. Visibility, opacity and the 16 colour
 * scales flow from the model's root values down the frame tree into each frame's and mesh's
 * inherited values. They are recomputed lazily when drawChange bits in drawDirty are set, and bit
 * 0 of word 0 marks the whole tree as stale. Semi-transparency is cached per mesh and cleared
 * whenever that mesh's inherited values change. Rendering updates frame matrices, builds the
 * ordered mesh list with view culling, then hands each mesh to the host's draw hooks.
 */
#include "Model/ModelDraw.h"

#include <algorithm>
#include <cstring>

#include "Model/ModelHost.h"
#include "Model/ModelRuntime.h"

namespace mv1 {

namespace {

// Combines a parent's inherited values with a node's own. Visibility is an AND and opacity a
// product, so parent 0.5 and own 0.4 give 0.2. Colour scales multiply element by element only when
// both sides are set; otherwise whichever side is set is copied. When neither is set, own's values
// are copied with the flag left clear.
void inherit(const DrawValues& parent, const DrawValues& own, DrawValues& out) {
    out.visible = own.visible && parent.visible;
    out.opacity = own.opacity * parent.opacity;
    if (!parent.colourScaleSet) {
        std::memcpy(out.colourScale, own.colourScale, sizeof out.colourScale);
        out.colourScaleSet = own.colourScaleSet;
    } else if (own.colourScaleSet) {
        for (int k = 0; k < 16; ++k) out.colourScale[k] = own.colourScale[k] * parent.colourScale[k];
        out.colourScaleSet = 1;
    } else {
        std::memcpy(out.colourScale, parent.colourScale, sizeof out.colourScale);
        out.colourScaleSet = 1;
    }
}

// Top frames, whose parent is below zero, inherit from the model's root draw values.
const DrawValues& parentValues(const Model& m, int frame) {
    const int parent = m.base->file.frames[frame].parent;
    return parent >= 0 ? m.frames[parent].inherited : m.draw;
}

bool bitSet(const Model& m, const ChangeInfo& c) { return m.drawDirty[c.targetWord] & c.checkBit; }

// A frame, then its meshes, then its children's subtrees, depth first.
void recomputeSubtree(Model& m, int top) {
    const FileData& f = m.base->file;
    // A frame is handled when popped, after its parent, so parentValues always reads an ancestor
    // that is already current.
    std::vector<int> stack{top};
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ModelFrame& fr = m.frames[i];
        inherit(parentValues(m, i), fr.own, fr.inherited);
        for (int k = 0; k < f.frames[i].meshCount; ++k) {
            ModelMesh& mesh = m.meshes[f.frames[i].firstMesh + k];
            inherit(fr.inherited, mesh.own, mesh.inherited);
            // The inherited values just changed, so the cached semi-transparency must be decided
            // again.
            mesh.semiDecided = 0;
        }
        // Children are pushed in reverse so the first child pops first and sibling order is kept.
        for (auto it = fr.children.rbegin(); it != fr.children.rend(); ++it) stack.push_back(*it);
    }
}

}  // namespace

void MV1UpdateFrameDrawState(Model& m, int frame) {
    const FileData& f = m.base->file;
    // When the whole tree is stale every frame is recomputed, and zeroing all words clears every
    // per-frame and per-mesh bit at once.
    if (m.drawDirty[0] & 1) {
        // The whole tree is stale: recompute it from the top frames.
        for (int top : m.topFrames) recomputeSubtree(m, top);
        std::fill(m.drawDirty.begin(), m.drawDirty.end(), 0u);
        return;
    }
    int highest = frame;
    // Climbs while each parent's bit is set, so recomputation starts at the top of an unbroken
    // dirty chain. For example, with frame 5 under 3 under 1, where 3 is dirty and 1 is clean,
    // highest becomes 3.
    for (int p = f.frames[frame].parent; p >= 0 && bitSet(m, f.frames[p].drawChange); p = f.frames[p].parent) highest = p;
    MV1ClearChangeBits(f.frames[highest].drawChange, m.drawDirty, f.drawFill);
    recomputeSubtree(m, highest);
}

void MV1UpdateMeshDrawState(Model& m, int mesh) {
    const FileData& f = m.base->file;
    ModelMesh& mm = m.meshes[mesh];
    // Reads the frame's inherited values as they stand, so the frame must already be current;
    // drawList refreshes a frame before its meshes.
    inherit(m.frames[f.meshes[mesh].frame].inherited, mm.own, mm.inherited);
    MV1ClearChangeBits(f.meshes[mesh].drawChange, m.drawDirty, f.drawFill);
    mm.semiDecided = 0;
}

int MV1DecideMeshSemiTransparent(Model& m, int mesh) {
    const FileData& f = m.base->file;
    // Refreshing first may reset semiDecided, so the cached answer below is only read after this.
    if (bitSet(m, f.meshes[mesh].drawChange)) MV1UpdateMeshDrawState(m, mesh);
    ModelMesh& mm = m.meshes[mesh];
    if (mm.semiDecided) return mm.semiTransparent;
    const MeshBase& mb = f.meshes[mesh];
    // A mesh without a material is counted as semi-transparent.
    bool opaque = mb.material >= 0;
    if (opaque) {
        const ModelMaterial& mat = m.materials[mb.material];
        const MaterialBase& matBase = f.materials[mb.material];
        // Only blend mode 1 with the full parameter 255 can be opaque.
        opaque = mat.blendMode == 1 && mat.blendParam == 255;
        // With vertex diffuse the per-vertex alpha flag decides. Otherwise the material's diffuse
        // alpha and, when set, element 3 of the inherited colour scale must both be exactly 1.
        if (mb.useVertexDiffuse) opaque = opaque && mb.vertexAlphaNotOne == 0;
        else
            opaque = opaque && matBase.diffuse[3] == 1.0f &&
                     (!mm.inherited.colourScaleSet || mm.inherited.colourScale[3] == 1.0f);
        opaque = opaque && mm.inherited.opacity == 1.0f;
        // Only the first texture of layer 0 is checked for an alpha channel.
        if (!matBase.layers[0].empty()) opaque = opaque && !m.base->textures[matBase.layers[0][0].texture].images.hasAlpha;
    }
    mm.semiTransparent = opaque ? 0 : 1;
    mm.semiDecided = 1;
    return mm.semiTransparent;
}

void MV1ComputeBaseBounds(Model& m) {
    ModelBase& base = *m.base;
    // Runs once per base and later instances reuse the boxes, so the whole-model box reflects the
    // pose of the model passed on the first call.
    if (base.boundsComputed) return;
    // World and skin matrices must be current before the vertices are transformed below.
    MV1UpdateFrameMatrices(m);
    const FileData& f = base.file;
    // Boxes start inverted so the first grown point sets them. A box that stays inverted, such as
    // one whose meshes hold no vertices, is what frameOutOfView skips.
    const Float3 lo{1e8f, 1e8f, 1e8f}, hi{-1e8f, -1e8f, -1e8f};
    base.boxMin = lo, base.boxMax = hi;
    auto grow = [](Float3& mn, Float3& mx, const Float3& p) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
    };
    for (size_t i = 0; i < f.frames.size(); ++i) {
        FrameBaseExtra& fx = base.frames[i];
        fx.boxMin = lo, fx.boxMax = hi;
        // A frame without meshes gets a zero-size box at its origin instead of an inverted one.
        if (f.frames[i].meshCount == 0) fx.boxMin = fx.boxMax = {0, 0, 0};
        for (int k = 0; k < f.frames[i].meshCount; ++k) {
            const int mi = f.frames[i].firstMesh + k;
            MeshBaseExtra& mx = base.meshes[mi];
            mx.boxMin = lo, mx.boxMax = hi;
            const MeshBase& mesh = f.meshes[mi];
            for (int l = mesh.firstTriList; l < mesh.firstTriList + mesh.triListCount; ++l) {
                const ListVertices& lv = base.lists[l];
                for (size_t v = 0; v < lv.vertices.size(); ++v) {
                    const Float3& p = lv.vertices[v].position;
                    // The mesh box uses the stored positions, untransformed, while only the
                    // whole-model box uses transformed ones.
                    grow(mx.boxMin, mx.boxMax, p);
                    Matrix43 mat = m.frames[i].world;
                    // A vertex whose first bone is -1 is treated as rigid and uses the frame's
                    // world matrix.
                    if (lv.bonesPerVertex && lv.bones[v * lv.bonesPerVertex].bone >= 0) {
                        const BoneWeight* w = &lv.bones[v * lv.bonesPerVertex];
                        const auto& use = f.frames[i].useBones;
                        // useBones maps the list's bone index to a skin matrix. A single full
                        // weight uses that matrix directly; otherwise the matrices are summed by
                        // weight, stopping at bonesPerVertex or the first -1 bone.
                        if (w[0].weight == 1.0f) {
                            mat = m.skinMatrices[use[w[0].bone]];
                        } else {
                            std::memset(mat.m, 0, sizeof mat.m);
                            for (int b = 0; b < lv.bonesPerVertex && w[b].bone >= 0; ++b)
                                mat = addScaled(mat, m.skinMatrices[use[w[b].bone]], w[b].weight);
                        }
                    }
                    grow(base.boxMin, base.boxMax, transformPoint(mat, p));
                }
            }
            // The frame box grows from the mesh box's two corners, so it stays in the same stored
            // coordinates as the mesh boxes.
            grow(fx.boxMin, fx.boxMax, mx.boxMin);
            grow(fx.boxMin, fx.boxMax, mx.boxMax);
        }
        fx.boxComputed = true;
    }
    base.boundsComputed = true;
}

namespace {

// True when no part of the frame's box can be seen. The corners go through the
// frame's world matrix and the world box round them is tested against the
// view volume, so a box that is partly in view is never culled.
bool frameOutOfView(const Model& m, int frame) {
    const FrameBaseExtra& fx = m.base->frames[frame];
    if (fx.boxMin.x > fx.boxMax.x) return false;  // no vertices: nothing to judge
    Float3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        const Float3 c{i & 1 ? fx.boxMax.x : fx.boxMin.x, i & 2 ? fx.boxMax.y : fx.boxMin.y,
                       i & 4 ? fx.boxMax.z : fx.boxMin.z};
        const Float3 w = transformPoint(m.frames[frame].world, c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    // Without an outsideView hook nothing is culled.
    return MV1Host().outsideView && MV1Host().outsideView(lo, hi);
}

// The meshes to draw in order; the lists are kept from call to call, so drawing allocates nothing.
const std::vector<int>& drawList(Model& m) {
    const FileData& f = m.base->file;
    // The static lists are reused, and the returned reference stays valid only until the next
    // call.
    static std::vector<int> main, semi1, semi2;
    main.clear();
    semi1.clear();
    semi2.clear();
    for (size_t i = 0; i < f.frames.size(); ++i) {
        const FrameBase& fb = f.frames[i];
        if (fb.meshCount == 0) continue;
        // Frame state is refreshed before its visibility is read and before its meshes are
        // refreshed, since MV1UpdateMeshDrawState reads the frame's inherited values.
        if (bitSet(m, fb.drawChange) || (m.drawDirty[0] & 1)) MV1UpdateFrameDrawState(m, int(i));
        if (!m.frames[i].inherited.visible) continue;
        if (fb.noCulling == 0 && frameOutOfView(m, int(i))) continue;
        for (int k = 0; k < fb.meshCount; ++k) {
            const int mi = fb.firstMesh + k;
            if (bitSet(m, f.meshes[mi].drawChange)) MV1UpdateMeshDrawState(m, mi);
            if (!m.meshes[mi].inherited.visible) continue;
            // With materialOrder set, every visible mesh goes into main sorted by material index.
            // Each mesh is inserted before the first with a larger index, so equal materials keep
            // their encounter order; for example, materials 2, 0, 2, 1 come out as 0, 1, 2, 2.
            if (f.materialOrder) {
                auto at = std::find_if(main.begin(), main.end(),
                                       [&](int other) { return f.meshes[other].material > f.meshes[mi].material; });
                main.insert(at, mi);
            } else if (MV1DecideMeshSemiTransparent(m, mi) == 0) {
                main.push_back(mi);
            } else {
                (f.meshes[mi].semiTransparent == 0 ? semi1 : semi2).push_back(mi);
            }
        }
    }
    // Opaque meshes come first, then semi-transparent meshes whose base semiTransparent flag is 0,
    // then the rest.
    main.insert(main.end(), semi1.begin(), semi1.end());
    main.insert(main.end(), semi2.begin(), semi2.end());
    return main;
}

}  // namespace

std::vector<int> MV1DrawList(int handle) {
    Model* m = MV1GetModel(handle);
    if (!m) return {};
    // Matrices are updated first because culling transforms each frame box by the frame's world
    // matrix.
    MV1UpdateFrameMatrices(*m);
    return drawList(*m);
}

int MV1RenderModel(int handle) {
    Model* m = MV1GetModel(handle);
    if (!m) return -1;
    // Only the root's own visibility is checked here; hidden frames and meshes are dropped inside
    // drawList.
    if (!m->draw.visible) return 0;
    const ModelHost& host = MV1Host();
    if (host.flush) host.flush();
    MV1UpdateFrameMatrices(*m);
    const std::vector<int>& meshes = drawList(*m);
    // Missing draw hooks or a failed beginDraw return 0 without drawing, although drawList has
    // already refreshed the draw state.
    if (!host.beginDraw || !host.drawMesh || !host.beginDraw()) return 0;
    for (int mesh : meshes) host.drawMesh(*m, mesh);
    if (host.endDraw) host.endDraw();
    return 0;
}

}  // namespace mv1
