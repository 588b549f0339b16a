#include "Application/ObjectAction/KeyControl/KeyControlAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"

namespace act {

void KeyControlAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<KeyControlEventAction>();
    component->addAction<KeyControlPlayerAction>();
}

}  // namespace act
