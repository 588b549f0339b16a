/*
 * Runs a boss-attack bonus down frame by frame and draws it. setBonus starts it only while the
 * sibling score counts, with frames_ set to seconds times 60. update then takes startValue_ /
 * frames_ off the value each frame until count_ reaches frames_. takeBonus or cancel stops it
 * early, and takeBonus hands back the value that is left.
 */
#include "Application/ObjectAction/Score/ScoreBonusAction.h"

#include <cstdint>

#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void ScoreBonusAction::start() {
    scoreAction_ = findSibling<ScoreAction>();
    playerAction_ = findSibling<PlayerAction>();
}

void ScoreBonusAction::setBonus(int seconds, int value) {
    if (scoreAction_ == nullptr || !scoreAction_->isCounting()) return;
    // The run-down divides unsigned: a negative value would drain billions.
    if (value < 0) return;
    running_ = true;
    count_ = 0;
    startValue_ = value;
    value_ = value;
    // No time at all would divide by zero: such a bonus keeps its value.
    frozen_ = seconds >= 9999 || seconds <= 0;
    // Example: 30 s and a value of 9000 give 1800 frames and a step of 5 a frame.
    frames_ = frozen_ ? 0 : seconds * 60;
}

int ScoreBonusAction::takeBonus() {
    running_ = false;
    return value_;
}

void ScoreBonusAction::update() {
    if (!running_ || frozen_) return;
    // Integer division: a value smaller than the frame count gives a step of 0, so the value stays
    // as it is until count_ reaches frames_.
    const uint32_t step = static_cast<uint32_t>(startValue_) / static_cast<uint32_t>(frames_);
    value_ = static_cast<int>(static_cast<uint32_t>(value_) - step);
    if (count_ >= frames_) running_ = false;
    ++count_;
}

std::string ScoreBonusAction::bonusText(int value, int multiplier) {
    std::string text = "Bonus:" + std::to_string(value);
    // bonusText(500, 3) gives Bonus:500x3, and with multiplier 1 it gives Bonus:500.
    if (multiplier > 1) text += "x" + std::to_string(multiplier);
    return text;
}

void ScoreBonusAction::draw() {
    if (!running_) return;
    // The value is drawn unmultiplied, with the score's multiplier written beside it.
    const int multiplier = scoreAction_ != nullptr ? scoreAction_->getMultiplier() : 1;
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SB_BONUS_SCORE);
    LibHelper::drawString(310, 40, bonusText(value_, multiplier), LibHelper::getColor(255, 255, 255), font, 0);
}

}  // namespace act
