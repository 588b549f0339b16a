#pragma once
// Routes the logical keys to the player, the event and the open menu. A stage load and the
// modal menus leave it running. So far only its place in the frame.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class KeyControlAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
