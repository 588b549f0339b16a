/*
 * Routes first-frame key presses to the difficulty menu while it is shown. The menu and the
 * event's scene counter are looked up once, at start.
 */
#include "Application/ObjectAction/KeyControl/KeyControlDifficultySelectMenuAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"

namespace act {

void KeyControlDifficultySelectMenuAction::start() {
    menu_ = findSibling<DifficultyMenuAction>();
    sceneCounter_ = findSibling<EventAreaSceneCounterAction>();
}

void KeyControlDifficultySelectMenuAction::update() {
    // With no menu, or a hidden one, no key is read; a missing scene counter only skips advancing
    // the event.
    if (menu_ == nullptr || !menu_->isShown()) return;
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_BOMB) == 1) {
        menu_->close();
        if (sceneCounter_ != nullptr) sceneCounter_->nextScene();
    }
    if (keys.get(app::KEY_SHOT) == 1) menu_->decide();
}

}  // namespace act
