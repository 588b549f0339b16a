/*
 * Lays out twelve heart places on a line that turns with angle_, and draws hearts by quarter
 * counts: maximum HP as frames, current HP as life icons, and extra hearts as ex icons shifted 100
 * pixels across the line. update recomputes the places from the angle before it steps a rotation,
 * so the places drawn trail the angle by one update. startRotate only sets up a rotation, which
 * update spreads over its frames.
 */
#include "Application/UI/PlayerLifeUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

PlayerLifeUI::PlayerLifeUI(GameMasterHandler* handler, act::PlayerAction* playerAction)
    : UIObject(handler), playerAction_(playerAction) {}

void PlayerLifeUI::startRotate(int frames, float delta, float target) {
    rotateDelta_ = delta;
    rotateTarget_ = target;
    rotateFrames_ = frames;
    rotateCount_ = 0;
    rotating_ = true;
}

void PlayerLifeUI::update() {
    const double a = angle_;
    for (int i = 0; i < placeCount_; ++i) {
        // Places are 67 pixels apart along the angle, starting 200 pixels from (baseX_, baseY_)
        // towards angle+pi/8; at angle 0, place 0 is at about (332.8, 1008.5).
        const double d = 67.0 * i;
        const double lead = a + std::numbers::pi / 8;
        placeX_[static_cast<size_t>(i)] = static_cast<float>(baseX_ + std::cos(a) * d + std::cos(lead) * 200.0);
        placeY_[static_cast<size_t>(i)] = static_cast<float>(baseY_ + std::sin(a) * d + std::sin(lead) * 200.0);
    }
    if (rotating_) {
        // A rotation of no frames lands on its target at once.
        if (rotateFrames_ > 0) angle_ += rotateDelta_ / static_cast<float>(rotateFrames_);
        if (rotateCount_ >= rotateFrames_) {
            angle_ = rotateTarget_;
            rotating_ = false;
        }
        ++rotateCount_;
    }
}

template <class Picture>
void PlayerLifeUI::drawQuarters(int quarters, Picture picture, float offset) const {
    if (quarters < 0) return;
    // Example: 10 quarters give 2 full pictures (picture 3) on places 0 and 1 and, for the rest of
    // 2, picture 1 on place 2.
    const int full = std::min(quarters / 4, placeCount_);
    const int rest = quarters % 4;
    // The offset points at right angles to the line, so the ex hearts sit beside the life hearts.
    const float dx = offset * std::cos(angle_ - std::numbers::pi_v<float> / 2);
    const float dy = offset * std::sin(angle_ - std::numbers::pi_v<float> / 2);
    const auto at = [&](int place, int image) {
        if (place < 0 || place >= placeCount_) return;  // place 12 and beyond are not drawn
        LibHelper::drawRotaGraph(placeX_[static_cast<size_t>(place)] + dx, placeY_[static_cast<size_t>(place)] + dy,
                                 1.0, angle_, image, 1);
    };
    for (int i = 0; i < full; ++i) at(i, picture(3));
    if (rest > 0) at(full, picture(rest - 1));
}

void PlayerLifeUI::draw() {
    if (!playerAction_) return;
    const auto player = playerAction_->getPlayer();
    if (!player) return;
    const auto status = player->getStatus();
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    // Frames: the life frame on place 0, full add-edges after it, the remainder's after them.
    const int hpMax = status->getHpMax();
    if (hpMax >= 0) {
        const int full = hpMax / 4, rest = hpMax % 4;
        const auto at = [&](int place, int image) {
            if (place >= placeCount_) return;
            LibHelper::drawRotaGraph(placeX_[static_cast<size_t>(place)], placeY_[static_cast<size_t>(place)], 1.0,
                                     angle_, image, 1);
        };
        at(0, images->getLifeEdge());
        // Starts at 1 because place 0 holds the life frame. Example: hpMax 14 gives the life frame
        // on 0, add-edge 3 on 1 and 2, and add-edge 1 on 3.
        for (int i = 1; i < full; ++i) at(i, images->getAddEdge(3));
        if (rest > 0) at(full, images->getAddEdge(rest - 1));
    }
    drawQuarters(status->getHp(), [&](int n) { return images->getLifeIcon(n); }, 0.0f);
    drawQuarters(status->getExHeart(), [&](int n) { return images->getExIcon(n); }, 100.0f);
}

}  // namespace ui
