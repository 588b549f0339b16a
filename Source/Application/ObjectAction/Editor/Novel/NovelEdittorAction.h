#pragma once
// The novel editor: plays an event script on the stage while its scenes are edited.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEdittorAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Adds its companions behind itself.
    void setComponent(component::ObjectActionComponent* component);
};

}  // namespace act
