#pragma once
// The model calls: loading, drawing, placement, meshes and materials, reference
// polygons, the collision grid and the line, sphere and capsule tests.
// A frame index of -1 means the whole model.
#include <cstdint>
#include <string>
#include <vector>

#include "library/LibHelper/Vec3.h"

namespace LibHelper {

// One polygon found by a model test.
struct ModelHit {
    int32_t hit = 0;  // set by the line test only
    Vec3 position;
    int32_t unused1 = 0;
    int32_t unused2 = 0;
    Vec3 corners[3];  // set by the sphere test only
    Vec3 normal;
};

struct ColorF {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// Loads only into an empty (0) or failed (-1) handle; -1 is left after a failure.
void loadModel(const std::string& path, int* handle);
int drawModel(int model);
int setModelPosition(int model, const Vec3& position);
int setModelScale(int model, const Vec3& scale);
// The mean of the three axis scales; 0 for a bad handle.
float getModelScale(int model);
// Local to world, into out and returned; identity for a bad handle.
Matrix getModelMatrix(int model, Matrix& out);
int getMeshCount(int model);
ColorF getMeshColorScale(int model, int mesh);
int setMeshCullMode(int model, int mesh, int mode);
int setMaterialBlendMode(int model, int material, int mode);
int setMeshVisible(int model, int mesh, unsigned char flag);
int buildReferenceMesh(int model, int frame, unsigned char world);
int freeReferenceMesh(int model, int frame, unsigned char world);
bool hasReferencePolygons(int model, int frame);
Vec3 getReferenceMin(Vec3& out, int model, int frame);
Vec3 getReferenceMax(Vec3& out, int model, int frame);
int buildCollisionGrid(int frame, int divX, int divY, int divZ, int model);
// The nearest polygon the segment hits; returns the hit flag.
int collideLine(ModelHit& out, int frame, const Vec3& start, const Vec3& end, int model);
// Every polygon within the radius of the centre; the list is emptied first. Returns the count.
int collideSphere(std::vector<ModelHit>& hits, int frame, const Vec3& centre, float radius, int model);
// Every polygon within the radius of the segment, as a new list. Returns the count.
int collideCapsule(std::vector<ModelHit>& out, int frame, const Vec3& p1, const Vec3& p2, float radius, int model);
int deleteAllModels();
// Models are drawn with the selected user shaders while this is on.
int setModelUserShader(unsigned char flag);
bool modelUserShader();

}  // namespace LibHelper
