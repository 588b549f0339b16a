#pragma once
// Internal: the scope (whole model, one frame or one mesh) that reference
// lists, grids and checks work on.
#include "Model/ModelData.h"

namespace mv1 {

struct Scope {
    enum Kind { Whole, Frame, Mesh };
    Model* model = nullptr;
    Kind kind = Whole;
    int frame = -1;
    int mesh = -1;  // in the model's mesh list
    RefSlot& slot(bool world, bool positionsOnly) const;
    CollisionBlock& collision() const;
};

bool resolveScope(int handle, int frame, int mesh, Scope& out);
// Brings the scope's list up to date, building it when the slot is empty.
int updateReference(const Scope& scope, bool world, bool positionsOnly);

}  // namespace mv1
