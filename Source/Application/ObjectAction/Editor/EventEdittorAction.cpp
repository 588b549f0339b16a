#include "Application/ObjectAction/Editor/EventEdittorAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"
#include "Application/ObjectAction/Editor/EventEdittorButtonClickAction.h"

namespace act {

void EventEdittorAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<EventEdittorButtonClickAction>();
    component->addAction<EditterPlayerInfoAction>();
    component->addAction<EditterStageControlAction>();
}

}  // namespace act
