#pragma once
// The model runtime: loading model files into handles, instances, frames and
// matrices, settings, reference polygons, collision and drawing. Operations
// return 0 on success and -1 on failure (or a handle or -1); a bad handle is
// a failure, never a crash. State is brought up to date lazily.
#include <functional>
#include <string>

#include "Model/ModelData.h"

namespace mv1 {

struct MV1LoadParams {
    int recomputeNormals = 0;
    float smoothingAngle = 1.5620697f;
    int ignoreScale = 0;
    int optimiseVertices = 0;
    int physicsMode = 0;
    int packDraw = 0;
};

MV1LoadParams MV1DefaultLoadParams();

// Loads a model file (a full data path). With the library's asynchronous
// loading on, the handle comes back at once and the load completes later;
// `onAsyncFailure` is then called on the main thread with the handle if it fails.
int MV1LoadModelFile(const std::string& path, std::function<void(int)> onAsyncFailure = {});
int MV1StartModelLoad(const MV1LoadParams& params, const std::string& path, bool async,
                      std::function<void(int)> onAsyncFailure = {});
int MV1DeleteModel(int handle);
int MV1DeleteAllModels();
// Deletes everything and forgets the runtime's scratch memory.
void MV1TerminateModelRuntime();

// Folder (ending in "/" unless empty) and name without extension of a path.
void MV1SplitPath(const std::string& path, std::string& folder, std::string& name);

int MV1SetModelPosition(int handle, const Float3& position);
int MV1SetModelScale(int handle, const Float3& scale);
Float3 MV1GetModelScale(int handle);
Matrix4 MV1GetModelWorldMatrix(int handle);
int MV1GetMeshCount(int handle);
int MV1GetFrameCount(int handle);
int MV1GetMaterialCount(int handle);
// The mesh's first colour scale (r, g, b, a); -1 in all four on failure.
void MV1GetMeshColorScale(int handle, int mesh, float out[4]);
int MV1SetMeshCullMode(int handle, int mesh, int mode);
int MV1SetMaterialBlendMode(int handle, int material, int mode);
int MV1SetMeshVisibleFlag(int handle, int mesh, int flag);
int MV1SetUseUserShader(int flag);
bool MV1GetUseUserShader();

// Frame world matrices (compact); brings the matrices up to date.
bool MV1GetFrameWorldMatrix(int handle, int frame, Matrix43& out);

// Internals shared by the runtime's parts.
Model* MV1GetModel(int handle);
ModelBase* MV1GetModelBase(int handle);
int MV1ModelCount();
int MV1ModelBaseCount();
bool MV1IsLoading(int handle);
void MV1UpdateFrameMatrices(Model& model);
void MV1SetChangeBits(const ChangeInfo& info, std::vector<uint32_t>& words, const std::vector<uint32_t>& fill);
void MV1ClearChangeBits(const ChangeInfo& info, std::vector<uint32_t>& words, const std::vector<uint32_t>& fill);

}  // namespace mv1
