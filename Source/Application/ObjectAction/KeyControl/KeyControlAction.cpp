/*
 * Sets up the game scene's key routing. Binding the holder to a component also adds seven key
 * actions to that same component: one each for the event, the player, the in-game menu, the
 * level-up panel, the save menu, the difficulty menu and the game-over menu.
 */
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/KeyControl/KeyControlDifficultySelectMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlGameOverMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlLevelUpDisplayAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlSaveMenuAction.h"

namespace act {

void KeyControlAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    // The order of these calls is the order in the action list, so the event's keys are read
    // before the player's.
    component->addAction<KeyControlEventAction>();
    component->addAction<KeyControlPlayerAction>();
    component->addAction<KeyControlMenuAction>();
    component->addAction<KeyControlLevelUpDisplayAction>();
    component->addAction<KeyControlSaveMenuAction>();
    component->addAction<KeyControlDifficultySelectMenuAction>();
    component->addAction<KeyControlGameOverMenuAction>();
}

}  // namespace act
