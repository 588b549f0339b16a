/*
 * The in-game menu's status page for the two characters. start makes the widget and selects the
 * character in play. Up and down call switchCharacter, which moves to the next unlocked character
 * and shows its status. The widget shows the pressed button image, and after kFlashFrames updates
 * invoker_ puts back the change-state image. select makes the selected character the one in play
 * through the dictionary.
 */
#include "Application/ObjectAction/Menu/PlayerStatusPageAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/UI/PlayerStatusPageUI.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

PlayerStatusPageAction::PlayerStatusPageAction(GameMasterHandler* handler) : MenuPageAction(handler) {}

PlayerStatusPageAction::~PlayerStatusPageAction() = default;

void PlayerStatusPageAction::start() {
    widget_ = std::make_shared<ui::PlayerStatusPageUI>(getHandler(), getComponent());
    widget_->open();
    playerAction_ = findSibling<PlayerAction>();
    dictionary_ = findSibling<PlayerDictionaryAction>();
    selectedType_ = playerAction_ != nullptr ? playerAction_->getPlayer()->getIndex() : 0;
    // Cancels any flash still pending from a previous visit.
    invoker_.cancel();
}

int PlayerStatusPageAction::characterPicture() const {
    // Example: type 0 at story 6 gives 1, and type 1 gives 2 at any story.
    if (selectedType_ == 1) return 2;
    return getHandler()->getStoryNumber() > 5 ? 1 : 0;
}

void PlayerStatusPageAction::draw() {
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getPlayerStatusMenu(), 1);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getCharacterPicture(characterPicture()), 1);
    if (widget_) widget_->draw();
    // The "selected" badge appears only when the page shows the character already in play.
    if (playerAction_ != nullptr && selectedType_ == playerAction_->getPlayer()->getIndex()) {
        LibHelper::drawRotaGraph(900.0f, 310.0f, 1.0, 0.0, images->getSelect(), 1);
        LibHelper::drawMultilineString(900, 322, LibHelper::toAcp("選択中！"), LibHelper::getColor(0, 0, 0),
                                       menuFont(*this, res::FontImage::ERIF_LORE));
    }
}

void PlayerStatusPageAction::switchCharacter(int buttonImage) {
    playMenuSe(*this, kSeSelect);
    if (widget_) widget_->setButtonImage(buttonImage);
    if (dictionary_ != nullptr) {
        // The played character is always unlocked, so two steps always find one.
        for (int step = 0; step < 2; ++step) {
            // Example: from type 0 with type 1 locked, the first step lands on 1, which is locked,
            // and the second returns to 0.
            selectedType_ = (selectedType_ + 1) % 2;
            if (dictionary_->isUnlocked(selectedType_)) break;
        }
        const auto players = dictionary_->getPlayers();
        for (const auto& player : players) {
            // When no player has the chosen index, the widget keeps its previous status.
            if (player->getIndex() == selectedType_ && widget_) widget_->setStatus(player->getStatus().get());
        }
    }
    // The callback fires once invoker_.update in update has counted kFlashFrames.
    invoker_.start(
        [this] {
            if (widget_)
                widget_->setButtonImage(
                    menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE)->getChangeState());
        },
        kFlashFrames);
}

void PlayerStatusPageAction::update() {
    if (widget_) widget_->update();
    // The invoker ticks before the keys are read, so a switch in this update starts its count from
    // the next one.
    invoker_.update();
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    if (app::keyInput().get(app::KEY_UP) == 1) switchCharacter(images->getChangeUp());
    if (app::keyInput().get(app::KEY_DOWN) == 1) switchCharacter(images->getChangeDown());
}

void PlayerStatusPageAction::select() {
    playMenuSe(*this, kSeSelectOk);
    // With no dictionary, only the sound plays.
    if (dictionary_ != nullptr) dictionary_->changeType(selectedType_);
}

}  // namespace act
