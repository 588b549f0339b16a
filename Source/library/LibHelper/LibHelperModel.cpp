#include "library/LibHelper/LibHelperModel.h"

// Until the model runtime is linked in, every model answers as one that failed to load.
namespace LibHelper {

namespace {
bool g_userShader = false;
}  // namespace

void loadModel(const std::string&, int* handle) {
    if (handle && static_cast<unsigned>(*handle + 1) <= 1u) *handle = -1;
}

int drawModel(int) { return -1; }
int setModelPosition(int, const Vec3&) { return -1; }
int setModelScale(int, const Vec3&) { return -1; }
float getModelScale(int) { return 0.0f; }
Matrix getModelMatrix(int, Matrix& out) {
    out = Matrix{};
    return out;
}
int getMeshCount(int) { return -1; }
ColorF getMeshColorScale(int, int) { return ColorF{}; }
int setMeshCullMode(int, int, int) { return -1; }
int setMaterialBlendMode(int, int, int) { return -1; }
int setMeshVisible(int, int, unsigned char) { return -1; }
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

int deleteAllModels() { return 0; }

int setModelUserShader(unsigned char flag) {
    g_userShader = flag != 0;
    return 0;
}

bool modelUserShader() { return g_userShader; }

}  // namespace LibHelper
