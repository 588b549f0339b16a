/*
 * Grants and shows the clear bonus. grantClearBonus adds the player's next-level experience and
 * starts a fade-in, and update holds the text for duration_ frames before starting a fade-out. The
 * invoke list then hides it once kFadeFrames have passed.
 */
#include "Application/ObjectAction/Enemy/BossBulletExpBonusAction.h"

#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void BossBulletExpBonusAction::start() {
    playerExperienceAction_ = findSibling<PlayerExperienceAction>();
    invokeListAction_ = findSibling<InvokeListAction>();
}

void BossBulletExpBonusAction::grantClearBonus() {
    if (visible_) return;
    visible_ = true;
    // With no experience sibling the text reads "+0exp" and nothing is added; with 350 needed it
    // reads "+350exp".
    const int n = playerExperienceAction_ ? playerExperienceAction_->getNextLevelExperience() : 0;
    text_ = "+" + std::to_string(n) + "exp";
    if (playerExperienceAction_) playerExperienceAction_->addExperience(n);
    fade_.reset();
    fade_.start(kFadeFrames, 255.0f);
    count_ = 0;
}

void BossBulletExpBonusAction::update() {
    if (!visible_) return;
    // count_ keeps rising past duration_, so the fade-out and the hide are scheduled only once.
    if (count_ == duration_) {
        fade_.reset();
        fade_.start(kFadeFrames, -255.0f);
        if (invokeListAction_) invokeListAction_->add([this] { visible_ = false; }, kFadeFrames);
    }
    fade_.update();
    ++count_;
}

void BossBulletExpBonusAction::draw() {
    if (!visible_) return;
    const auto* fonts = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    LibHelper::setDrawBlendMode(1, static_cast<int>(fade_.getValue()));
    const unsigned int white = LibHelper::getColor(255, 255, 255);
    LibHelper::drawMultilineString(960, 340, "Clear Bonus", white, fonts->getFont(res::FontImage::SB_BONUS_CALL));
    LibHelper::drawMultilineString(960, 460, text_, white, fonts->getFont(res::FontImage::SB_BONUS_CALL_VALUE));
    // Puts the blend mode back, so later draws are not faded.
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace act
