#pragma once
// The item test: one 2D and two 3D items of kind 0 in the running game.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ItemTestAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
};

}  // namespace act
