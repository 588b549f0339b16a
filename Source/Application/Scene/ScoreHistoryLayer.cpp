/*
 * On each entry, swaps in a fresh component holding the score-history menu action, starts it, then
 * fills its rows.
 */
#include "Application/Scene/ScoreHistoryLayer.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Menu/ScoreHistoryMenuAction.h"

namespace app {

void ScoreHistoryLayer::enter() {
    auto& component = renewComponent();
    auto* menu = component.addAction<act::ScoreHistoryMenuAction>();
    component.startAll();
    menu->updateRows();
}

}  // namespace app
