#pragma once
// The NPC-placement editor: a form that places NPCs where the player stands.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NpcEdittorAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Adds its companions behind itself.
    void setComponent(component::ObjectActionComponent* component);
};

}  // namespace act
