/*
 * Draws, in 2D while the boss attack state is non-zero, the timer label, the seconds left as two
 * digits and one life marker per remaining attack, with the markers spaced 40 px leftward from x
 * 1420.
 */
#include "Application/ObjectAction/Score/BossBulletUIAction.h"

#include <algorithm>

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void BossBulletUIAction::start() { bossBulletAction_ = findSibling<BossBulletAction>(); }

int BossBulletUIAction::secondsLeft(int timeLimitFrames, int elapsedSeconds) {
    // Example: 1800 frames with 12 s elapsed gives 18; 1830 frames also count as 30 s because the
    // division truncates; 7200 frames clamp to 99, and a time already past clamps to 0.
    return std::clamp(timeLimitFrames / 60 - elapsedSeconds, 0, 99);
}

void BossBulletUIAction::draw() {
    if (!getHandler()->is2DMode() || bossBulletAction_ == nullptr || bossBulletAction_->getState() == 0) return;
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    const auto* fonts = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    LibHelper::drawRotaGraph(1520.0f, 87.0f, 1.0, 0.0, images->getBulletTimer(), 1);
    const int s = secondsLeft(bossBulletAction_->getTimeLimit(), bossBulletAction_->getElapsedSeconds());
    // The ones digit goes at 1585 and the tens at 1555; the clamp keeps s / 10 a single digit.
    LibHelper::drawRotaGraph(1585.0f, 65.0f, 1.0, 0.0, fonts->getDigit(s % 10), 1);
    LibHelper::drawRotaGraph(1555.0f, 65.0f, 1.0, 0.0, fonts->getDigit(s / 10), 1);
    const int left = bossBulletAction_->getRemainingBullets();
    for (int i = 0; i < left; ++i)
        LibHelper::drawRotaGraph(static_cast<float>(1420 - 40 * i), 65.0f, 1.0, 0.0, images->getBulletLife(), 1);
}

}  // namespace act
