#pragma once
// Drawing a model: inheritance of visibility, opacity and colour scales down
// the frame tree, semi-transparency, frame view culling and draw order.
#include <vector>

#include "Model/ModelData.h"

namespace mv1 {

int MV1RenderModel(int handle);
// The meshes a draw would hand to the renderer now, in order (tests).
std::vector<int> MV1DrawList(int handle);
void MV1UpdateFrameDrawState(Model& model, int frame);
void MV1UpdateMeshDrawState(Model& model, int mesh);
int MV1DecideMeshSemiTransparent(Model& model, int mesh);
// Boxes of the base: per mesh (stored positions), per frame (its meshes) and
// the whole model (world positions at the first instance). Once per base.
void MV1ComputeBaseBounds(Model& model);

}  // namespace mv1
