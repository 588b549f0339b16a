/*
 * Maps first-frame presses onto the open in-game menu. Each key is tested on its own, so several
 * can act in one frame, in the order close, right, left, select.
 */
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"

namespace act {

void KeyControlMenuAction::start() { menu_ = findSibling<InGameMenuAction>(); }

void KeyControlMenuAction::update() {
    if (menu_ == nullptr || !menu_->isOpen() || menu_->isGuard()) return;
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_MENU) == 1) menu_->close();
    if (keys.get(app::KEY_RIGHT) == 1) menu_->nextPage();
    if (keys.get(app::KEY_LEFT) == 1) menu_->prevPage();
    if (keys.get(app::KEY_SHOT) == 1) menu_->select();
}

}  // namespace act
