#pragma once
// The configuration scene's holder: adds the system menu and the controller
// menu behind itself and shows the system menu first.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ConfigMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Stores the component, then adds the system menu and the controller menu.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
};

}  // namespace act
