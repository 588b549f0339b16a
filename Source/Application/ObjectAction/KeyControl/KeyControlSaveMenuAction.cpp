/*
 * Forwards first-frame keys to the save menu while it is open. The menu and the event's scene
 * counter are looked up once, at start. A missing counter only skips advancing the event.
 */
#include "Application/ObjectAction/KeyControl/KeyControlSaveMenuAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"

namespace act {

void KeyControlSaveMenuAction::start() {
    menu_ = findSibling<SaveMenuAction>();
    sceneCounter_ = findSibling<EventAreaSceneCounterAction>();
}

void KeyControlSaveMenuAction::update() {
    if (menu_ == nullptr || !menu_->isOpen()) return;
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_BOMB) == 1) {
        menu_->close();
        if (sceneCounter_ != nullptr) sceneCounter_->nextScene();
    }
    if (keys.get(app::KEY_SHOT) == 1) menu_->save();
}

}  // namespace act
