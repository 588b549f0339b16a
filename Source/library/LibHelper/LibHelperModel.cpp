/*
 * Wraps the mv1 model library behind LibHelper's own vector, matrix, colour and hit types,
 * converting Vec3 to and from mv1::Float3 on every call. Most functions pass the handle straight
 * through and return the library's result unchanged. Some reorder arguments: the collision calls
 * take the frame before the model. Others add fixed trailing arguments the library expects. The
 * sphere and capsule tests share one function-static hit list, which each test overwrites before
 * copying it out.
 */
#include "library/LibHelper/LibHelperModel.h"

#include "Model/ModelCollision.h"
#include "Model/ModelDraw.h"
#include "Model/ModelRuntime.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Model/ModelRenderer.h"
#include "library/LibHelper/ShaderTable.h"

namespace LibHelper {

namespace {

mv1::Float3 f3(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 vec(const mv1::Float3& v) { return Vec3(v.x, v.y, v.z); }

}  // namespace

void loadModel(const std::string& path, int* handle) {
    // Loading happens only into an empty handle (0) or one a failed load left at -1. Any other
    // value means a model is loaded or still loading, and the call returns without touching it.
    if (!handle || (*handle != 0 && *handle != -1)) return;
    modelgl::installModelHost();
    // A failed asynchronous load leaves -1 behind, so the caller sees it and may try again.
    *handle = mv1::MV1LoadModelFile(resourcePath(path), [handle](int failed) {
        // The callback gets the handle that failed and resets *handle only while it still holds
        // that value, so a handle the caller has since changed is left alone. The lambda keeps the
        // pointer, so the int must outlive the load.
        if (*handle == failed) *handle = -1;
    });
}

int drawModel(int model) { return mv1::MV1RenderModel(model); }

int setModelPosition(int model, const Vec3& position) { return mv1::MV1SetModelPosition(model, f3(position)); }

int setModelScale(int model, const Vec3& scale) { return mv1::MV1SetModelScale(model, f3(scale)); }

float getModelScale(int model) {
    const mv1::Float3 s = mv1::MV1GetModelScale(model);
    // For example, scales (1, 2, 3) give 2.
    return (s.x + s.y + s.z) / 3.0f;
}

Matrix getModelMatrix(int model, Matrix& out) {
    const mv1::Matrix4 m = mv1::MV1GetModelWorldMatrix(model);
    // Copied element by element as row r, column c, so out keeps the library's row and column
    // order.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = m.m[r][c];
    return out;
}

int getMeshCount(int model) { return mv1::MV1GetMeshCount(model); }

ColorF getMeshColorScale(int model, int mesh) {
    float c[4];
    mv1::MV1GetMeshColorScale(model, mesh, c);
    return {c[0], c[1], c[2], c[3]};
}

int setMeshCullMode(int model, int mesh, int mode) { return mv1::MV1SetMeshCullMode(model, mesh, mode); }

int setMaterialBlendMode(int model, int material, int mode) {
    return mv1::MV1SetMaterialBlendMode(model, material, mode);
}

int setMeshVisible(int model, int mesh, unsigned char flag) { return mv1::MV1SetMeshVisibleFlag(model, mesh, flag); }

int buildReferenceMesh(int model, int frame, unsigned char world) {
    return mv1::MV1BuildReferenceMesh(model, frame, world, 0, -1);
}

int freeReferenceMesh(int model, int frame, unsigned char world) {
    return mv1::MV1FreeReferenceMesh(model, frame, world, 0, -1);
}

bool hasReferencePolygons(int model, int frame) {
    // A frame with no reference polygons reports zero vertices, so at least one vertex counts as
    // having polygons.
    return mv1::MV1QueryReferenceMesh(model, frame, 1, 0, -1).vertexCount >= 1;
}

Vec3 getReferenceMin(Vec3& out, int model, int frame) {
    const mv1::Float3 v = mv1::MV1QueryReferenceMesh(model, frame, 1, 0, -1).min;
    out = Vec3(v.x, v.y, v.z);
    return out;
}

Vec3 getReferenceMax(Vec3& out, int model, int frame) {
    const mv1::Float3 v = mv1::MV1QueryReferenceMesh(model, frame, 1, 0, -1).max;
    out = Vec3(v.x, v.y, v.z);
    return out;
}

int buildCollisionGrid(int frame, int divX, int divY, int divZ, int model) {
    return mv1::MV1BuildCollisionGrid(model, frame, divX, divY, divZ, -1);
}

int collideLine(ModelHit& out, int frame, const Vec3& start, const Vec3& end, int model) {
    const mv1::MV1CollisionHit h = mv1::MV1CollideLine(model, frame, f3(start), f3(end), -1);
    // Reset first, so the corners and unused fields, which the line test never fills, are zero
    // rather than left from an earlier call.
    out = ModelHit{};
    out.hit = h.hitFlag;
    out.position = vec(h.hitPosition);
    out.normal = vec(h.normal);
    return out.hit;
}

namespace {

// The checks' hit list, kept so a check allocates nothing once it has grown.
mv1::MV1CollisionHitList& scratchHits() {
    static mv1::MV1CollisionHitList list;
    return list;
}

}  // namespace

int collideSphere(std::vector<ModelHit>& hits, int frame, const Vec3& centre, float radius, int model) {
    mv1::MV1CollisionHitList& list = scratchHits();
    mv1::MV1CollideSphere(list, model, frame, f3(centre), radius, -1);
    // assign both empties the list and sizes it to the hit count with default entries, so hit and
    // the unused fields stay 0.
    hits.assign(size_t(list.hitCount), ModelHit{});
    for (int i = 0; i < list.hitCount; ++i) {
        const mv1::MV1CollisionHit& h = list.hits[size_t(i)];
        hits[size_t(i)].position = vec(h.hitPosition);
        // The sphere test is the only one that copies each polygon's three corners.
        for (int k = 0; k < 3; ++k) hits[size_t(i)].corners[k] = vec(h.corners[k]);
        hits[size_t(i)].normal = vec(h.normal);
    }
    return int(hits.size());
}

int collideCapsule(std::vector<ModelHit>& out, int frame, const Vec3& p1, const Vec3& p2, float radius, int model) {
    mv1::MV1CollisionHitList& list = scratchHits();
    mv1::MV1CollideCapsule(list, model, frame, f3(p1), f3(p2), radius, -1);
    // Only position and normal are copied here; corners stay zeroed from the assign.
    out.assign(size_t(list.hitCount), ModelHit{});
    for (int i = 0; i < list.hitCount; ++i) {
        out[size_t(i)].position = vec(list.hits[size_t(i)].hitPosition);
        out[size_t(i)].normal = vec(list.hits[size_t(i)].normal);
    }
    return int(out.size());
}

int deleteAllModels() { return mv1::MV1DeleteAllModels(); }

int setModelUserShader(unsigned char flag) {
    // Noted for the shader call record before the library setting changes.
    shaders::note("setModelUserShader", flag);
    return mv1::MV1SetUseUserShader(flag);
}

bool modelUserShader() { return mv1::MV1GetUseUserShader(); }

}  // namespace LibHelper
