#pragma once
// Reference polygon lists, collision grids and the capsule, line and sphere
// checks of a model. Frame and mesh index select the scope: both negative the
// whole model; a valid frame alone that frame; a mesh index with a valid frame
// that frame's own mesh, otherwise the model's mesh of that index.
#include <vector>

#include "Model/ModelData.h"

namespace mv1 {

int MV1BuildReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh);
int MV1UpdateReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh);
MV1ReferenceMesh MV1QueryReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh);
int MV1FreeReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh);
// The list itself (null when the slot is empty), for the checks and tests.
const ReferenceMesh* MV1GetReferenceMesh(int handle, int frame, int world, int positionsOnly, int mesh);

int MV1BuildCollisionGrid(int handle, int frame, int divX, int divY, int divZ, int mesh);
int MV1RefreshCollisionGrid(int handle, int frame, int mesh);
int MV1FreeCollisionGrid(int handle, int frame, int mesh);
const CollisionGrid* MV1GetCollisionGrid(int handle, int frame, int mesh);

struct MV1CollisionHit {
    int hitFlag = 0;
    Float3 hitPosition;
    int frameIndex = 0, meshIndex = 0, polygonIndex = 0, materialIndex = 0;
    Float3 corners[3];
    Float3 normal;
    float weights[3] = {0, 0, 0};
    int cornerFrames[3] = {0, 0, 0};
};

struct MV1CollisionHitList {
    int hitCount = 0;
    std::vector<MV1CollisionHit> hits;
};

MV1CollisionHitList MV1CollideCapsule(int handle, int frame, const Float3& a, const Float3& b, float radius, int mesh);
MV1CollisionHit MV1CollideLine(int handle, int frame, const Float3& start, const Float3& end, int mesh);
MV1CollisionHitList MV1CollideSphere(int handle, int frame, const Float3& centre, float radius, int mesh);
void MV1FreeCollisionHits(MV1CollisionHitList& list);
// The same checks into a list whose array is reused (no allocation once it is large enough).
void MV1CollideCapsule(MV1CollisionHitList& out, int handle, int frame, const Float3& a, const Float3& b, float radius,
                       int mesh);
void MV1CollideSphere(MV1CollisionHitList& out, int handle, int frame, const Float3& centre, float radius, int mesh);
// Frees the checks' scratch memory.
void MV1FreeCollisionScratch();

}  // namespace mv1
