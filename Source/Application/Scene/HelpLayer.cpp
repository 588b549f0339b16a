/*
 * Each entry builds a fresh component holding the help menu action, starts it, and only then opens
 * the menu.
 */
#include "Application/Scene/HelpLayer.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Menu/HelpMenuAction.h"

namespace app {

void HelpLayer::enter() {
    auto& component = renewComponent();
    auto* menu = component.addAction<act::HelpMenuAction>();
    component.startAll();
    menu->open();
}

}  // namespace app
