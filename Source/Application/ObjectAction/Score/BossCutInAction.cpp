/*
 * Runs the cut-in as three stages on one tween. cutIn() starts a 30-frame slide in, update() turns
 * its end into holding, hold() counts 120 frames and then leave() starts the slide out, and the
 * end of that slide deactivates the cut-in. getX and getAlpha turn the tween value into position
 * and fade for draw(), and sound effects mark the start and the leave.
 */
#include "Application/ObjectAction/Score/BossCutInAction.h"

#include "Resource/Images/FontImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {
constexpr int kSeBullet02 = 1;
constexpr int kSeBulletCharge = 9;
}  // namespace

void BossCutInAction::cutIn(int picture, const std::string& name) {
    active_ = true;
    holding_ = false;
    leaving_ = false;
    holdCount_ = 0;
    picture_ = picture;
    name_ = name;
    if (auto sounds = getSoundPlayer()) sounds->playSe(kSeBullet02);
    startSlide();
}

void BossCutInAction::startSlide() {
    // Reset first, so every slide starts from the beginning even when one is still running.
    slide_.reset();
    slide_.start(kSlideFrames, 1.0f);
}

void BossCutInAction::leave() {
    if (auto sounds = getSoundPlayer()) sounds->playSe(kSeBulletCharge);
    leaving_ = true;
    startSlide();
}

void BossCutInAction::hold() {
    // The check comes before the count, so leave() runs on the 121st held update, when the count
    // has reached 120.
    if (holdCount_ >= holdFrames_) {
        holding_ = false;
        leave();
    }
    ++holdCount_;
}

void BossCutInAction::update() {
    if (!active_) return;
    if (holding_) {
        hold();
        return;
    }
    slide_.update();
    if (slide_.isFinished()) {
        // The end of a slide means either done (when leaving) or the start of the hold.
        if (leaving_) active_ = false;
        else holding_ = true;
    }
}

float BossCutInAction::getX() const {
    if (holding_ || !slide_.isRunning()) return 1210.0f;
    const float v = slide_.getValue();
    // As the tween value v goes from 0 toward 1, the slide in moves from 1310 to 1210 and the
    // slide out from 1210 to 1110.
    return leaving_ ? 1210.0f - 100.0f * v : 1310.0f - 100.0f * v;
}

int BossCutInAction::getAlpha() const {
    if (holding_ || !slide_.isRunning()) return 255;
    const float v = slide_.getValue();
    // The slide in fades from 0 to 255 and the slide out from 255 to 0; v = 0.5 gives 127.
    return static_cast<int>(leaving_ ? 255.0f - 255.0f * v : 255.0f * v);
}

void BossCutInAction::draw() {
    if (!active_) return;
    const float x = getX();
    // Blending applies only during a slide and is reset at the end of draw().
    if (!holding_ && slide_.isRunning()) LibHelper::setDrawBlendMode(1, getAlpha());
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    if (picture_ >= 0 && picture_ < kPictures)
        LibHelper::drawRotaGraph(x, 540.0f, 1.0, 0.0, images->getCutIn(picture_), 1);
    LibHelper::drawRotaGraph(x - 250.0f, 770.0f, 1.0, 0.0, images->getBulletName(), 1);
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::BULLET_TITLE);
    // The name is drawn 850 px left of the picture's x, in a reddish colour.
    LibHelper::drawString(static_cast<int>(x - 850.0f), 750, name_, LibHelper::getColor(255, 120, 120), font, 0);
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace act
