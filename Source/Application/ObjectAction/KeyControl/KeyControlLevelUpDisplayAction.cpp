/*
 * Finds the level-up display once, at start. A fresh shot press is forwarded only while the
 * display is shown and its panel has settled.
 */
#include "Application/ObjectAction/KeyControl/KeyControlLevelUpDisplayAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"

namespace act {

void KeyControlLevelUpDisplayAction::start() { menu_ = findSibling<LevelUpDisplayAction>(); }

void KeyControlLevelUpDisplayAction::update() {
    if (menu_ == nullptr || !menu_->isShown() || !menu_->isPanelSettled()) return;
    if (app::keyInput().get(app::KEY_SHOT) == 1) menu_->decide();
}

}  // namespace act
