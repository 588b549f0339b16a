#pragma once
// Draws the stage models first in the frame, behind everything, while the model action hides
// them (2D play, a running bomb). Its own ten objects are never placed.
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"

namespace act {

class StageObjectsModelBackDrawAction : public StageObjectsModelAction {
public:
    using StageObjectsModelAction::StageObjectsModelAction;

    void start() override;
    void draw() override;
    void update() override {}

private:
    StageObjectsModelAction* modelAction_ = nullptr;
};

}  // namespace act
