#pragma once
// Editor overlay: the player's position.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EditterPlayerInfoAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
