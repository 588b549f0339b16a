/*
 * Builds and refreshes reference meshes, the polygon and vertex lists of a whole model, one frame
 * or one mesh, in local or world space. resolveScope turns a handle, frame and mesh into a Scope,
 * Scope::slot picks one cached list, and updateReference builds that list once with buildList and,
 * for world lists, refills positions, normals and boxes from the current frame and skin matrices.
 * recomputeWorld must walk frames, meshes and lists in the exact order buildList appended
 * vertices, since it writes by running index. Refreshing a world list invalidates the scope's
 * collision grid.
 */
#include "Model/ModelCollision.h"
#include "Model/ModelRuntime.h"
#include "Model/ModelScope.h"

#include <cstring>

namespace mv1 {

// A mesh index counts from the frame's first mesh when the frame is valid, otherwise it is
// absolute: frame 2 with firstMesh 5 and mesh 1 resolves to mesh 6, while frame -1 with mesh 6
// names mesh 6 directly. Negative frame and mesh give the whole model.
bool resolveScope(int handle, int frame, int mesh, Scope& s) {
    Model* m = MV1GetModel(handle);
    if (!m) return false;
    s.model = m;
    const int frames = int(m->frames.size());
    const bool validFrame = frame >= 0 && frame < frames;
    if (mesh >= 0) {
        const FileData& f = m->base->file;
        if (validFrame) {
            if (mesh >= f.frames[frame].meshCount) return false;
            mesh += f.frames[frame].firstMesh;
        } else if (mesh >= int(m->meshes.size())) {
            return false;
        }
        s.kind = Scope::Mesh;
        s.mesh = mesh;
        s.frame = f.meshes[mesh].frame;
        return true;
    }
    if (frame < 0) {
        s.kind = Scope::Whole;
        return true;
    }
    if (!validFrame) return false;
    s.kind = Scope::Frame;
    s.frame = frame;
    return true;
}

// Index world*2+positionsOnly: 0 local, 1 local positions only, 2 world, 3 world positions only; a
// mesh scope has only local and world slots.
RefSlot& Scope::slot(bool world, bool positionsOnly) const {
    switch (kind) {
        case Whole: return model->ref[world * 2 + positionsOnly];
        case Frame: return model->frames[frame].ref[world * 2 + positionsOnly];
        default: return model->meshes[mesh].ref[world ? 1 : 0];
    }
}

CollisionBlock& Scope::collision() const {
    switch (kind) {
        case Whole: return model->collision;
        case Frame: return model->frames[frame].collision;
        default: return model->meshes[mesh].collision;
    }
}

namespace {

// The frames of a scope, each with the meshes of it that belong to the scope.
template <class Fn>
void forEachFrame(const Scope& s, Fn fn) {
    const FileData& f = s.model->base->file;
    if (s.kind == Scope::Mesh) {
        fn(s.frame, s.mesh, 1);
    } else if (s.kind == Scope::Frame) {
        fn(s.frame, f.frames[s.frame].firstMesh, f.frames[s.frame].meshCount);
    } else {
        for (size_t i = 0; i < f.frames.size(); ++i) fn(int(i), f.frames[i].firstMesh, f.frames[i].meshCount);
    }
}

// The matrix that moves a vertex with these weights; `frameOut` the frame that
// moves it (for a skinned vertex the frame of its heaviest bone).
Matrix43 vertexMatrix(const Model& m, int frame, const BoneWeight* w, int n, int& frameOut) {
    // Without weights the frame's world matrix is used; a first weight of exactly 1.0 uses that
    // bone's skin matrix alone; otherwise matrices are summed by weight, so 0.7 on bone A and 0.3
    // on B gives 0.7A + 0.3B and reports A's frame. Weight bone numbers index the frame's
    // useBones.
    frameOut = frame;
    if (n == 0 || w[0].bone < 0) return m.frames[frame].world;
    const ModelBase& base = *m.base;
    const std::vector<int>& use = base.file.frames[frame].useBones;
    auto boneOf = [&](int k) { return use[w[k].bone]; };
    // A bone no frame owns reports the vertex's own frame.
    auto frameOfBone = [&](int bone) { return base.boneFrame[bone] >= 0 ? base.boneFrame[bone] : frame; };
    if (w[0].weight == 1.0f) {
        frameOut = frameOfBone(boneOf(0));
        return m.skinMatrices[boneOf(0)];
    }
    Matrix43 sum;
    std::memset(sum.m, 0, sizeof sum.m);
    float heaviest = -1;
    for (int k = 0; k < n && w[k].bone >= 0; ++k) {
        sum = addScaled(sum, m.skinMatrices[boneOf(k)], w[k].weight);
        // The strict comparison keeps the first bone on a tie.
        if (w[k].weight > heaviest) {
            heaviest = w[k].weight;
            frameOut = frameOfBone(boneOf(k));
        }
    }
    return sum;
}

// Polygon boxes and the list box come from referenced vertices only, so stray vertices never widen
// the header box; an empty list gets -1e13 for both corners.
void computeBoxes(ReferenceMesh& list) {
    list.header.polygonCount = int(list.polygons.size());
    list.header.vertexCount = int(list.vertices.size());
    if (list.polygons.empty()) {
        list.header.min = list.header.max = {-1e13f, -1e13f, -1e13f};
        return;
    }
    list.header.min = list.header.max = list.vertices[list.polygons[0].vertex[0]].position;
    for (auto& p : list.polygons) {
        p.min = p.max = list.vertices[p.vertex[0]].position;
        for (int k = 1; k < 3; ++k) {
            const Float3& v = list.vertices[p.vertex[k]].position;
            p.min = {std::min(p.min.x, v.x), std::min(p.min.y, v.y), std::min(p.min.z, v.z)};
            p.max = {std::max(p.max.x, v.x), std::max(p.max.y, v.y), std::max(p.max.z, v.z)};
        }
        Float3& lo = list.header.min;
        Float3& hi = list.header.max;
        lo = {std::min(lo.x, p.min.x), std::min(lo.y, p.min.y), std::min(lo.z, p.min.z)};
        hi = {std::max(hi.x, p.max.x), std::max(hi.y, p.max.y), std::max(hi.z, p.max.z)};
    }
}

// Positions-only lists get one polygon per face indexing the frame's shared positions, appended
// after its meshes; full lists append, per triangle list, its polygons and then its own vertices.
// A world list is left with default positions and no boxes until recomputeWorld fills them.
std::unique_ptr<ReferenceMesh> buildList(const Scope& s, bool world, bool positionsOnly) {
    const ModelBase& base = *s.model->base;
    const FileData& f = base.file;
    auto list = std::make_unique<ReferenceMesh>();
    forEachFrame(s, [&](int frame, int firstMesh, int meshCount) {
        const FrameBase& fr = f.frames[frame];
        // Captured before the frame's positions are appended at the end of this frame, so face
        // indices land on them.
        const int32_t vbase = int32_t(list->vertices.size());
        for (int mi = firstMesh; mi < firstMesh + meshCount; ++mi) {
            const MeshBase& mesh = f.meshes[mi];
            ReferencePolygon poly;
            poly.frame = uint16_t(frame);
            poly.mesh = uint16_t(mi);
            poly.material = uint16_t(mesh.material);
            if (positionsOnly) {
                for (const Face& face : mesh.faces) {
                    for (int k = 0; k < 3; ++k) poly.vertex[k] = vbase + mesh.vertices[face.vertex[k]].positionIndex;
                    list->polygons.push_back(poly);
                }
                continue;
            }
            for (int l = mesh.firstTriList; l < mesh.firstTriList + mesh.triListCount; ++l) {
                const TriangleListBase& t = f.triangleLists[l];
                const int32_t lbase = int32_t(list->vertices.size());
                // A trailing group of fewer than three indices is ignored.
                for (size_t k = 0; k + 2 < t.polygonIndices.size(); k += 3) {
                    for (int j = 0; j < 3; ++j) poly.vertex[j] = lbase + t.polygonIndices[k + j];
                    list->polygons.push_back(poly);
                }
                for (size_t k = 0; k < t.vertexIndices.size(); ++k) {
                    const MeshVertex& mv = mesh.vertices[t.vertexIndices[k]];
                    ReferenceVertex v;
                    if (!world) {
                        v.position = base.lists[l].vertices[k].position;
                        v.normal = base.lists[l].vertices[k].normal;
                    }
                    // The flat uv array holds up to two sets, [0],[1] for set 0 and [2],[3] for
                    // set 1; with three entries only set 0 is filled.
                    for (int set = 0; set < 2 && 2 * set + 1 < int(mv.uv.size()); ++set) {
                        v.uv[set][0] = mv.uv[2 * set];
                        v.uv[set][1] = mv.uv[2 * set + 1];
                    }
                    v.diffuse = mv.diffuse;
                    v.specular = mv.specular;
                    list->vertices.push_back(v);
                }
            }
        }
        if (positionsOnly) {
            for (const Float3& p : fr.positions) {
                ReferenceVertex v;
                if (!world) v.position = p;
                list->vertices.push_back(v);
            }
        }
    });
    if (!world) computeBoxes(*list);
    return list;
}

void recomputeWorld(const Scope& s, ReferenceMesh& list, bool positionsOnly) {
    const Model& m = *s.model;
    const ModelBase& base = *m.base;
    const FileData& f = base.file;
    size_t at = 0;
    forEachFrame(s, [&](int frame, int firstMesh, int meshCount) {
        const FrameBase& fr = f.frames[frame];
        if (positionsOnly) {
            // A frame without weights passes no weights, so its positions move with the frame's
            // world matrix.
            const int B = fr.weights.empty() ? 0 : fr.maxBones;
            for (size_t p = 0; p < fr.positions.size(); ++p) {
                int moved = frame;
                const Matrix43 mat = vertexMatrix(m, frame, B ? &fr.weights[p * B] : nullptr, B, moved);
                list.vertices[at].position = transformPoint(mat, fr.positions[p]);
                list.vertices[at].frame = moved;
                ++at;
            }
            return;
        }
        for (int mi = firstMesh; mi < firstMesh + meshCount; ++mi) {
            const MeshBase& mesh = f.meshes[mi];
            for (int l = mesh.firstTriList; l < mesh.firstTriList + mesh.triListCount; ++l) {
                const ListVertices& lv = base.lists[l];
                for (size_t k = 0; k < lv.vertices.size(); ++k) {
                    int moved = frame;
                    const int n = lv.bonesPerVertex;
                    const Matrix43 mat = vertexMatrix(m, frame, n ? &lv.bones[k * n] : nullptr, n, moved);
                    ReferenceVertex& v = list.vertices[at++];
                    v.position = transformPoint(mat, lv.vertices[k].position);
                    v.normal = transformDirection(mat, lv.vertices[k].normal);
                    v.frame = moved;
                }
            }
        }
    });
}

}  // namespace

int updateReference(const Scope& s, bool world, bool positionsOnly) {
    // Mesh scopes have no positions-only list.
    if (s.kind == Scope::Mesh) positionsOnly = false;
    // Frame matrices are brought current first, since world vertices are computed from them.
    MV1UpdateFrameMatrices(*s.model);
    RefSlot& slot = s.slot(world, positionsOnly);
    if (!slot.list) {
        slot.list = buildList(s, world, positionsOnly);
        // A fresh list is marked stale so that a world list gets its first fill below.
        slot.upToDate = false;
    }
    if (slot.upToDate) return 0;
    slot.upToDate = true;
    // Only world lists are recomputed; a local list's data and boxes come from buildList.
    if (world) {
        // Moved world positions invalidate the collision grid built over them.
        s.collision().gridValid = false;
        recomputeWorld(s, *slot.list, positionsOnly);
        computeBoxes(*slot.list);
    }
    if (slot.list->polygons.empty()) slot.list->header.min = slot.list->header.max = {-1e13f, -1e13f, -1e13f};
    return 0;
}

int MV1BuildReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return -1;
    return updateReference(s, world != 0, positionsOnly != 0);
}

int MV1UpdateReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh) {
    // Updating is the same call as building: both refresh a stale slot.
    return MV1BuildReferenceMesh(handle, frame, world, positionsOnly, mesh);
}

MV1ReferenceMesh MV1QueryReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return {};
    // Mesh scopes ignore positionsOnly, matching the slot updateReference would use.
    const bool po = s.kind != Scope::Mesh && positionsOnly != 0;
    RefSlot& slot = s.slot(world != 0, po);
    // An existing list is answered as it stands, without an update.
    if (!slot.list && updateReference(s, world != 0, po) != 0) return {};
    return slot.list->header;
}

int MV1FreeReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return -1;
    const bool po = s.kind != Scope::Mesh && positionsOnly != 0;
    RefSlot& slot = s.slot(world != 0, po);
    // The grid links into the world positions-only list: it goes with it.
    if (world && (po || s.kind == Scope::Mesh)) {
        s.collision().grid.reset();
        s.collision().gridValid = false;
    }
    // Marking the slot stale makes the next build start from a new list.
    slot.list.reset();
    slot.upToDate = false;
    return 0;
}

// Returns the cached list or null; it never builds one.
const ReferenceMesh* MV1GetReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return nullptr;
    return s.slot(world != 0, s.kind != Scope::Mesh && positionsOnly != 0).list.get();
}

}  // namespace mv1
