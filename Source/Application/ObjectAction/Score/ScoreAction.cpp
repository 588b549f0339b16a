/*
 * Keeps the scene's score in 64 bits and draws it at the top centre once counting has begun.
 * scoreStart turns counting on and zeroes the sum. add and subtract are ignored before that, and
 * they scale each amount by the player's exp-up level + 1. getScore hands the sum back clamped to
 * int. setComponent places the bonus action right after this one, and that action finds this one
 * as a sibling.
 */
#include "Application/ObjectAction/Score/ScoreAction.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void ScoreAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<ScoreBonusAction>();
}

void ScoreAction::start() { playerAction_ = findSibling<PlayerAction>(); }

void ScoreAction::scoreStart() {
    counting_ = true;
    score_ = 0;
}

int ScoreAction::getMultiplier() const {
    if (playerAction_ == nullptr) return 1;
    const auto player = playerAction_->getPlayer();
    if (!player || !player->getStatus()) return 1;
    // Example: an exp-up level of 2 gives 3, so add(100) raises the score by 300.
    return player->getStatus()->getExpUp() + 1;
}

void ScoreAction::add(int n) {
    if (!counting_) return;
    // The 64-bit product keeps a large amount times the multiplier from wrapping around.
    score_ += static_cast<int64_t>(n) * getMultiplier();
}

void ScoreAction::subtract(int n) {
    if (!counting_) return;
    // subtract can take the score below zero.
    score_ -= static_cast<int64_t>(n) * getMultiplier();
}

int ScoreAction::getScore() const {
    // A sum of 3,000,000,000 reads as 2,147,483,647, and a negative sum is clamped at the int
    // minimum.
    return static_cast<int>(std::clamp<int64_t>(score_, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void ScoreAction::draw() {
    if (!counting_) return;
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SB_BONUS_CALL);
    LibHelper::drawMultilineString(960, 80, std::to_string(getScore()), LibHelper::getColor(255, 255, 255), font, 0);
}

}  // namespace act
