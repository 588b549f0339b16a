/*
 * Draws the icon of the handler's difficulty at the top right, and nothing for a difficulty
 * outside 0 to kBadges - 1.
 */
#include "Application/ObjectAction/Score/DifficultyUIAction.h"

#include "Application/GameMasterHandler.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void DifficultyUIAction::draw() {
    const int difficulty = getHandler()->getDifficulty();
    if (difficulty < 0 || difficulty >= kBadges) return;
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    LibHelper::drawRotaGraph(1774.0f, 73.0f, 1.0, 0.0, images->getDifficultyIcon(difficulty), 1);
}

}  // namespace act
