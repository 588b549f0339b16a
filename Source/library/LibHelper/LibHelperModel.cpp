#include "library/LibHelper/LibHelperModel.h"

#include "Model/ModelRuntime.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace LibHelper {

namespace {

mv1::Float3 f3(const Vec3& v) { return {v.x, v.y, v.z}; }

}  // namespace

void loadModel(const std::string& path, int* handle) {
    if (!handle || (*handle != 0 && *handle != -1)) return;
    // A failed asynchronous load leaves -1 behind, so the caller sees it and may try again.
    *handle = mv1::MV1LoadModelFile(resourcePath(path), [handle](int failed) {
        if (*handle == failed) *handle = -1;
    });
}

int drawModel(int model) { return mv1::MV1GetModel(model) ? 0 : -1; }

int setModelPosition(int model, const Vec3& position) { return mv1::MV1SetModelPosition(model, f3(position)); }

int setModelScale(int model, const Vec3& scale) { return mv1::MV1SetModelScale(model, f3(scale)); }

float getModelScale(int model) {
    const mv1::Float3 s = mv1::MV1GetModelScale(model);
    return (s.x + s.y + s.z) / 3.0f;
}

Matrix getModelMatrix(int model, Matrix& out) {
    const mv1::Matrix4 m = mv1::MV1GetModelWorldMatrix(model);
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

int buildReferenceMesh(int, int, unsigned char) { return -1; }
int freeReferenceMesh(int, int, unsigned char) { return -1; }
bool hasReferencePolygons(int, int) { return false; }

Vec3 getReferenceMin(Vec3& out, int, int) {
    out = Vec3();
    return out;
}

Vec3 getReferenceMax(Vec3& out, int, int) {
    out = Vec3();
    return out;
}

int buildCollisionGrid(int, int, int, int, int) { return -1; }

int collideLine(ModelHit& out, int, const Vec3&, const Vec3&, int) {
    out = ModelHit{};
    return 0;
}

int collideSphere(std::vector<ModelHit>& hits, int, const Vec3&, float, int) {
    hits.clear();
    return 0;
}

int collideCapsule(std::vector<ModelHit>& out, int, const Vec3&, const Vec3&, float, int) {
    out.clear();
    return 0;
}

int deleteAllModels() { return mv1::MV1DeleteAllModels(); }

int setModelUserShader(unsigned char flag) { return mv1::MV1SetUseUserShader(flag); }

bool modelUserShader() { return mv1::MV1GetUseUserShader(); }

}  // namespace LibHelper
