/*
 * Caches the sibling player action at start. Each draw writes the player's x, y and z after the
 * label near the bottom left of the screen. Nothing is drawn before start or while there is no
 * player.
 */
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"

#include <cstdio>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/UI/Toolbar/ToolbarButton.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

void EditterPlayerInfoAction::start() { playerAction_ = findSibling<PlayerAction>(); }

std::string EditterPlayerInfoAction::positionLine() const {
    if (!playerAction_ || !playerAction_->getPlayer()) return {};
    const auto& p = *playerAction_->getPlayer();
    // 160 bytes hold the three %f values even at the largest float magnitudes, and snprintf writes
    // no more than that size.
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "x:%f,y:%f,z:%f", static_cast<double>(p.getX()),
                  static_cast<double>(p.getY()), static_cast<double>(p.getZ()));
    return std::string("[プレイヤー座標]") + numbers;
}

void EditterPlayerInfoAction::draw() {
    const std::string line = positionLine();
    if (line.empty()) return;
    // At y 1030 the line sits below the editor panel's message line at y 990.
    LibHelper::drawString(50, 1030, line, LibHelper::getColor(255, 255, 255), app::toolbarFont(getHandler()));
}

}  // namespace act
