#pragma once
// Novel editor: the scene counter (jump, add, duplicate, delete).
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditSceneCounterAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
