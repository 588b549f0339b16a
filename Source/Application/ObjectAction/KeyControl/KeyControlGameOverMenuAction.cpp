/*
 * Finds the game-over menu once, at start. After that, a fresh shot press is forwarded to it; with
 * no menu found, update does nothing.
 */
#include "Application/ObjectAction/KeyControl/KeyControlGameOverMenuAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"

namespace act {

void KeyControlGameOverMenuAction::start() { menu_ = findSibling<GameOverMenuAction>(); }

void KeyControlGameOverMenuAction::update() {
    if (menu_ == nullptr || !menu_->isShown() || menu_->isGuarded()) return;
    if (app::keyInput().get(app::KEY_SHOT) == 1) menu_->decide();
}

}  // namespace act
