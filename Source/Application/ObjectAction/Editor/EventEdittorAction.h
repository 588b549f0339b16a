#pragma once
// The stage-event editor: a form that places event areas where the player stands.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EventEdittorAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Adds its companions behind itself.
    void setComponent(component::ObjectActionComponent* component);
};

}  // namespace act
