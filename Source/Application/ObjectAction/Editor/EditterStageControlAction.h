#pragma once
// Editor overlay: the stage-number box and its load button.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EditterStageControlAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
