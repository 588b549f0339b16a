/*
 * Adds the system and controller configuration menus to the holder's component. At start it shows
 * the system menu when one is found; the controller menu is left as added.
 */
#include "Application/ObjectAction/Menu/ConfigMenuAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Menu/KeyConfigAction.h"
#include "Application/ObjectAction/Menu/SystemConfigMenuAction.h"

namespace act {

void ConfigMenuAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<SystemConfigMenuAction>();
    component->addAction<KeyConfigAction>();
}

void ConfigMenuAction::start() {
    if (auto* system = findSibling<SystemConfigMenuAction>()) system->show();
}

}  // namespace act
