/*
 * Shows the end-of-attack message: startMessage picks its text, colour and sounds by the bonus,
 * update counts its frames, and draw shows it while it is visible.
 */
#include "Application/ObjectAction/Enemy/BossBulletBonusMessageAction.h"

#include "Application/GameMasterHandler.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {
constexpr int kSeBullet02 = 1;
constexpr int kSeGetBonus = 12;
}  // namespace

void BossBulletBonusMessageAction::startMessage(bool bonusValid) {
    visible_ = true;
    count_ = 0;
    message_ = "Lost Bullet!!";
    color_ = LibHelper::getColor(255, 120, 120);
    auto sounds = getSoundPlayer();
    if (sounds) sounds->setSeMute(false);
    // A standing bonus clears the text, so lines added by appendMessage start with a line break,
    // and its sound plays before the common one.
    if (bonusValid) {
        message_.clear();
        color_ = LibHelper::getColor(255, 199, 0);
        if (sounds) sounds->playSe(kSeGetBonus);
    }
    if (sounds) sounds->playSe(kSeBullet02);
}

void BossBulletBonusMessageAction::update() {
    if (!visible_) return;
    // It hides on the update that finds count_ at duration_, which is the 181st update after
    // startMessage.
    if (count_ >= duration_) visible_ = false;
    ++count_;
}

void BossBulletBonusMessageAction::draw() {
    if (!visible_) return;
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SB_BONUS_CALL);
    LibHelper::drawMultilineString(960, 240, message_, color_, font);
}

}  // namespace act
