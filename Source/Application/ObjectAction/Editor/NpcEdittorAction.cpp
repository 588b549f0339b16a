#include "Application/ObjectAction/Editor/NpcEdittorAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"
#include "Application/ObjectAction/Editor/NPCEdittorButtonClickAction.h"

namespace act {

void NpcEdittorAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<NPCEdittorButtonClickAction>();
    component->addAction<EditterPlayerInfoAction>();
    component->addAction<EditterStageControlAction>();
}

}  // namespace act
