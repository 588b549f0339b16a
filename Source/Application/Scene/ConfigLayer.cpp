/*
 * Each entry replaces the component with a fresh one that holds only the configuration menu
 * action, then starts it.
 */
#include "Application/Scene/ConfigLayer.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Menu/ConfigMenuAction.h"

namespace app {

void ConfigLayer::enter() {
    auto& component = renewComponent();
    component.addAction<act::ConfigMenuAction>();
    component.startAll();
}

}  // namespace app
