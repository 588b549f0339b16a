#pragma once
// The game scene's key routing: does nothing itself; its companions, which
// follow it in the action list, hand the keys to the running event, the
// player and the menus, each only while its consumer takes keys.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class KeyControlAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Stores the component, then adds the companions of the event, the
    // player and the menus, in that order.
    void setComponent(component::ObjectActionComponent* component);
};

}  // namespace act
