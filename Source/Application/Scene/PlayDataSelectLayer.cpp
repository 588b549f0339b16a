/*
 * Lets the player pick a save slot. update moves the cursor over PlayData::kSlots slots with up
 * and down, decides with the shot key, and cancels with the menu or bomb key; all input is ignored
 * while a fade runs. A chosen slot that holds data and is not damaged becomes the current play
 * document and starts a faded change to the game scene. draw shows each slot as a card and
 * highlights the card under the cursor. It also shows a red notice when the slot at the cursor
 * cannot be chosen.
 */
#include "Application/Scene/PlayDataSelectLayer.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/Images/SaveMenuImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/PlayData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace app {

namespace {

constexpr int kSeSelect = 26;
constexpr int kSeSelectCancel = 27;
constexpr int kSeJoinCall = 30;

// Null, or an object or array with no members, counts as empty; any scalar counts as data.
bool isEmptyDocument(const nlohmann::json& d) {
    return d.is_null() || ((d.is_object() || d.is_array()) && d.empty());
}

}  // namespace

PlayDataSelectLayer::PlayDataSelectLayer(GameMasterHandler* handler)
    : Scene(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(6);
}

PlayDataSelectLayer::~PlayDataSelectLayer() = default;

int PlayDataSelectLayer::update() {
    stepFade();
    // Ignoring input during the fade stops a second decision from being made while a change is
    // pending.
    if (!getFade().isRunning()) {
        const int n = res::PlayData::kSlots;
        auto sound = getSoundPlayer();
        if (selector_->isUpPressed()) {
            if (sound) sound->playSe(kSeSelect);
            selector_->moveCursorPrev(n);
        }
        if (selector_->isDownPressed()) {
            if (sound) sound->playSe(kSeSelect);
            selector_->moveCursorNext(n);
        }
        if (keyInput().get(KEY_SHOT) == 1) decide();
        // If shot and a cancel key go down in the same frame, cancel runs last, and its title
        // request with a restarted fade replaces the game request.
        if (keyInput().get(KEY_MENU) == 1 || keyInput().get(KEY_BOMB) == 1) cancel();
    }
    return getNext();
}

const char* PlayDataSelectLayer::cursorNotice() const {
    const auto* play = getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA);
    const int slot = selector_->getCursor();
    // Damage is checked first, so a damaged slot shows the damaged text even when its document
    // also reads as empty.
    if (play->isDamaged(slot)) return kDamagedText;
    if (isEmptyDocument(play->getSlot(slot))) return kEmptyText;
    return "";
}

void PlayDataSelectLayer::decide() {
    auto* play = getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA);
    const int slot = selector_->getCursor();
    // An empty slot does nothing, and a damaged one cannot be loaded.
    nlohmann::json document = play->getSlot(slot);
    if (isEmptyDocument(document) || play->isDamaged(slot)) return;
    // The change only takes effect when the fade finishes in stepFade. Until then, input stays
    // frozen.
    requestChangeWithFade(SCENE_GAME);
    if (auto sound = getSoundPlayer()) {
        sound->playSe(kSeJoinCall);
        sound->fadeOutBgm(20);
    }
    play->setCurrent(std::move(document));
}

void PlayDataSelectLayer::cancel() {
    if (auto sound = getSoundPlayer()) sound->playSe(kSeSelectCancel);
    requestChangeWithFade(SCENE_TITLE);
}

void PlayDataSelectLayer::draw() {
    auto* resources = getResourceList().get();
    LibHelper::drawRotaGraph(960, 540, 1.0, 0.0,
                             resources->at<res::LayerScreenImage>(res::SLOT_LAYER_SCREEN_IMAGE)->getScreen(), 1);
    const auto* images = resources->at<res::SaveMenuImage>(res::SLOT_SAVE_MENU_IMAGE);
    for (int i = 0; i < res::PlayData::kSlots; ++i) {
        const bool on = i == selector_->getCursor();
        // The selected card moves 40 to the left. Cards are 290 apart starting at y 240: slot 2
        // has y 820, and its card is drawn 80 lower, at 900.
        const int shift = on ? -40 : 0;
        const int y = 240 + 290 * i;
        // Text is black on the bright selected card and light grey on the dimmed cards.
        const unsigned colour = on ? LibHelper::getColor(0, 0, 0) : LibHelper::getColor(220, 220, 220);
        // Unselected cards are dimmed to 120. Brightness goes back to full before the slot text,
        // so only the card image is dimmed.
        if (on) LibHelper::setDrawBright(255, 255, 255);
        else LibHelper::setDrawBright(120, 120, 120);
        LibHelper::drawRotaGraph(static_cast<float>(960 + shift), static_cast<float>(y + 80), 1.0, 0.0,
                                 images->getCard(), 1);
        LibHelper::setDrawBright(255, 255, 255);
        act::SaveMenuAction::drawSaveSlot(getHandler(), 560 + shift, y, i, colour);
    }
    // An empty string means the slot at the cursor can be chosen, so no notice is drawn.
    const std::string notice = cursorNotice();
    if (!notice.empty())
        LibHelper::drawMultilineString(960, 1060, LibHelper::toAcp(notice), LibHelper::getColor(255, 0, 0),
                                       resources->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SELECT));
    LibHelper::drawRotaGraph(960, 90, 1.0, 0.0, images->getReadTitle(), 1);
    // The overlay is drawn last so the fade darkens everything drawn before it.
    drawFadeOverlay();
}

}  // namespace app
