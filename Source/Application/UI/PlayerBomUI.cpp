/*
 * Draws the bomb gauge at (kX, kY) from the current player's status. The edge and the character's
 * icon are drawn as full circles, then a circle gauge of the cooldown left, and the ready picture
 * once nothing is left.
 */
#include "Application/UI/PlayerBomUI.h"

#include <algorithm>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

double PlayerBomUI::gaugePercent(int bomCooldownTime, int bomTime) {
    // A zero or negative cooldown would divide by zero, so it reads as ready.
    if (bomCooldownTime <= 0) return 0.0;
    // Example: cooldown 600 and bomTime 150 give (600-150)*100/600 = 75 percent; a bomTime above
    // the cooldown goes negative and clamps to 0.
    const double percent = static_cast<double>(bomCooldownTime - bomTime) * 100.0 / bomCooldownTime;
    return std::clamp(percent, 0.0, 100.0);
}

void PlayerBomUI::draw() {
    if (!playerAction_) return;
    const auto player = playerAction_->getPlayer();
    if (!player) return;
    const auto status = player->getStatus();
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    LibHelper::drawCircleGauge(kX, kY, 100.0, images->getBomEdge());
    LibHelper::drawCircleGauge(kX, kY, 100.0, images->getBomCharacterIcon(player->getIndex()));
    const double gauge = gaugePercent(status->getBomCooldownTime(), status->getBomTime());
    LibHelper::drawCircleGauge(kX, kY, gauge, images->getBomGauge());
    if (gauge <= 0.0) LibHelper::drawRotaGraph(kX, kY, 1.0, 0.0, images->getBomMaxState(), 1);
}

}  // namespace ui
