/*
 * Draws the mode's full-screen panel image each frame: the 2D one in 2D play and the 3D one
 * otherwise.
 */
#include "Application/ObjectAction/Score/StatusPanelAction.h"

#include "Application/GameMasterHandler.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void StatusPanelAction::draw() {
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    const int panel = getHandler()->is2DMode() ? images->getPanel2D() : images->getPanel3D();
    // Centred on 960, 540, the middle of a 1920 by 1080 screen, at scale 1 and with no turn.
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, panel, 1);
}

}  // namespace act
