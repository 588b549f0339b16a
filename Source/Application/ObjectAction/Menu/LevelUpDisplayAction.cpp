/*
 * Shows the level-up screen once for each level the player has gained and not yet been rewarded
 * for. While hidden, update polls the status and opens the screen only in 3D, with no event script
 * running and a bonus pending. open pauses the scene through pause_ with the level-up key control,
 * sets up the panel, and heals. decide accepts the carousel choice, raises old_level, applies the
 * bonus and starts the panel's close. Once the panel goes inactive, closeDisplay resumes the scene
 * and reopens at once if another level is owed; old level 3 against level 5 gives two screens in a
 * row.
 */
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"

#include <algorithm>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlLevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/LevelUpBonus.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/UI/GOImageScrollHoliSelector.h"
#include "Application/UI/LevelUpDisplayUI.h"
#include "Resource/Images/LevelUpDisplayImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

LevelUpDisplayAction::LevelUpDisplayAction(GameMasterHandler* handler)
    : ObjectAction(handler), panel_(std::make_shared<ui::LevelUpDisplayUI>(handler)) {
    // These are indexed by choice number, in LevelUpBonus::Choice order.
    descriptions_ = {"ショットの威力を+2します。", "近接攻撃の威力を+3します。",
                     "残機を+1/4します。つまり体力が1増える！", "なにも強化しません。"};
}

LevelUpDisplayAction::~LevelUpDisplayAction() = default;

void LevelUpDisplayAction::start() {
    bonus_ = std::make_shared<LevelUpBonus>(getHandler(), getComponent());
    const auto* images = menuImage<res::LevelUpDisplayImage>(*this, res::SLOT_LEVEL_UP_DISPLAY_IMAGE);
    std::vector<int> pictures;
    // There is one icon per choice, so the carousel index is the choice number that decide hands
    // to isAccepted and apply.
    for (int i = 0; i < LevelUpBonus::CHOICE_COUNT; ++i) pictures.push_back(images->getBonusIcon(i));
    carousel_ = std::make_shared<obj::GOImageScrollHoliSelector>(getHandler(), pictures);
    carousel_->setOffset(1083, 700);
    carousel_->setSpacing(250);
    carousel_->setRepeatInterval(7);
    carousel_->setIndexOffset(1);
    carousel_->setSize(1.0f);
    inGameMenu_ = findSibling<InGameMenuAction>();
    playerAction_ = findSibling<PlayerAction>();
    eventArea_ = findSibling<EventAreaAction>();
    shown_ = false;
}

obj::GOCPlayerStatus* LevelUpDisplayAction::status() const {
    // Null when no PlayerAction sibling was found, and every caller checks for that.
    return playerAction_ != nullptr ? playerAction_->getPlayer()->getStatus().get() : nullptr;
}

bool LevelUpDisplayAction::isPanelSettled() const { return panel_->isSettled(); }

int LevelUpDisplayAction::getSelectedIndex() const { return carousel_ ? carousel_->getSelectedIndex() : 0; }

bool LevelUpDisplayAction::isBonusPending() const {
    const obj::GOCPlayerStatus* s = status();
    // Example: old level 49 with level 53 compares 49 < 50, so a bonus is owed. Once old level
    // reaches 50, no bonus is ever owed.
    return s != nullptr && s->getOldLevel() < std::min(s->getLevel(), kMaxBonusLevel);
}

void LevelUpDisplayAction::update() {
    if (!shown_) {
        const bool eventRunning = eventArea_ != nullptr && eventArea_->getRunningScript() != nullptr;
        // In 2D mode or while a script runs, the screen waits and opens on a later update once
        // both have cleared.
        if (!getHandler()->is2DMode() && !eventRunning && isBonusPending()) open();
        return;
    }
    panel_->update();
    // The carousel takes no input until the panel has settled.
    if (panel_->isSettled()) carousel_->update();
    if (!panel_->isActive()) closeDisplay();
}

void LevelUpDisplayAction::open() {
    if (shown_ || !isBonusPending()) return;
    obj::GOCPlayerStatus& s = *status();
    shown_ = true;
    chosen_ = false;
    // Sound effects are muted only around closing the in-game menu, and the level-up sound then
    // plays unmuted.
    if (inGameMenu_ != nullptr && inGameMenu_->isOpen()) {
        withSound(*this, [](app::SoundPlayer& sound) { sound.setSeMute(true); });
        inGameMenu_->close();
        withSound(*this, [](app::SoundPlayer& sound) { sound.setSeMute(false); });
    }
    playMenuSe(*this, kSeBomGet);
    pause_.pause<LevelUpDisplayAction, KeyControlLevelUpDisplayAction>(getComponent());
    // The panel receives the old level, the level being rewarded now and the current level.
    panel_->setup(s.getOldLevel(), s.getOldLevel() + 1, s.getLevel(), *playerAction_->getPlayer(), carousel_.get());
    panel_->open();
    // The counts are taken at open, in choice order, and nothing shows no limit.
    countTexts_ = {std::to_string(s.getShotUpCount()) + "/" + std::to_string(s.getShotUpLimit()),
                   std::to_string(s.getMeleeUpCount()) + "/" + std::to_string(s.getMeleeUpLimit()),
                   std::to_string(s.getHpUpCount()) + "/" + std::to_string(s.getHpUpLimit()), "∞"};
    // Every opening heals, so two owed levels heal twice. Example: HP 5 of 10 becomes 10, and HP 5
    // of 30 becomes 17.
    s.setHp(std::min(s.getHp() + kHeal, s.getHpMax()));
}

void LevelUpDisplayAction::decide() {
    // chosen_ blocks a second choice while the panel is closing.
    if (chosen_ || !panel_->isSettled() || status() == nullptr) return;
    const int k = carousel_->getSelectedIndex();
    obj::GOCPlayerStatus& s = *status();
    // A refused choice leaves the screen open so another can be picked.
    if (!LevelUpBonus::isAccepted(s, k)) return;
    chosen_ = true;
    // Raising old_level consumes one owed bonus, which is what stops isBonusPending once all are
    // taken.
    s.setOldLevel(s.getOldLevel() + 1);
    bonus_->apply(k);
    panel_->startClose();
}

void LevelUpDisplayAction::closeDisplay() {
    shown_ = false;
    pause_.resume();
    if (isBonusPending()) open();
}

void LevelUpDisplayAction::draw() {
    if (!shown_) return;
    panel_->draw();
    const size_t k = static_cast<size_t>(getSelectedIndex());
    // Before the first open, countTexts_ is empty, so only the panel is drawn.
    if (k >= descriptions_.size() || k >= countTexts_.size()) return;
    const int font = menuFont(*this, res::FontImage::LORE);
    LibHelper::drawMultilineString(960, 890, LibHelper::toAcp(descriptions_[k]), LibHelper::getColor(155, 255, 155),
                                   font);
    LibHelper::drawMultilineString(960, 940, LibHelper::toAcp(countTexts_[k]), LibHelper::getColor(255, 255, 255),
                                   font);
}

}  // namespace act
