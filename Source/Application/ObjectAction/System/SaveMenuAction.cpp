/*
 * Drives the save menu frame by frame. open() heals the current character and stores the close
 * callback. update() moves the cursor over the PlayData slots until close() sets closing_, and the
 * next update then hides the menu. draw() paints the slot cards and gets each card's text from the
 * static helpers. save() has the generator rebuild the document from the scene and writes it to
 * the slot under the cursor. The static helpers read only the resource list reachable from a
 * handler, so they need no open menu.
 */
#include "Application/ObjectAction/System/SaveMenuAction.h"

#include <algorithm>
#include <string>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GameObject/JsonRecord.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Application/UI/GOMSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Resource/Images/SaveMenuImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/PlayData.h"
#include "Resource/UserData/PlayDocument.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

SaveMenuAction::SaveMenuAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      selector_(std::make_shared<obj::GOMSelector>(handler)),
      window_(std::make_shared<ui::MessageWindowUI>(handler)) {
    selector_->setRepeatInterval(4);
    window_->setSize(600, 200);
    window_->setHoldFrames(120);
}

SaveMenuAction::~SaveMenuAction() = default;

int SaveMenuAction::getCursor() const { return selector_->getCursor(); }

void SaveMenuAction::start() {
    // Until start() runs, generator_ stays null and save() returns without writing anything.
    generator_ = std::make_shared<SaveDataJsonGenerator>(getComponent());
    // May be null; open() then skips the heal.
    playerAction_ = findSibling<PlayerAction>();
}

void SaveMenuAction::open(std::function<void()> onClose) {
    open_ = true;
    closing_ = false;
    if (playerAction_ != nullptr) {
        if (const auto player = playerAction_->getPlayer()) {
            const auto status = player->getStatus();
            // Every open refills HP, whether or not the player saves.
            status->setHp(status->getHpMax());
        }
    }
    // An empty callback stands in for a null one, so close() can always call onClose_.
    onClose_ = onClose ? std::move(onClose) : [] {};
}

void SaveMenuAction::close() {
    // The callback runs first. open_ stays true until the next update, so isOpen() still reports
    // the menu as open for the rest of this frame.
    onClose_();
    closing_ = true;
}

void SaveMenuAction::save() {
    const auto resources = getResourceList();
    auto* play = resources ? resources->at<res::PlayData>(res::SLOT_PLAY_DATA) : nullptr;
    // Without the resource list, the play data or a generator, save() returns silently and shows
    // no failure message.
    if (play == nullptr || generator_ == nullptr) return;
    generator_->generate();
    const int slot = selector_->getCursor();
    // A failed save changes nothing but the message: the slot and the current play stay.
    if (play->save(generator_->getJson(), slot)) {
        // The current play is set to what PlayData now holds for the slot, read back through
        // getSlot.
        play->setCurrent(play->getSlot(slot));
        return;
    }
    playMenuSe(*this, kSeSelectCancel);
    window_->setText(kSaveFailed);
    window_->open();
}

void SaveMenuAction::update() {
    // The window is updated before the open_ check, so a failure message keeps running even while
    // the menu is closed.
    window_->update();
    if (!open_) return;
    // closing_ is not cleared here but by the next open(). The cursor does not move on the closing
    // frame.
    if (closing_) {
        open_ = false;
        return;
    }
    if (selector_->isUpPressed()) selector_->moveCursorPrev(res::PlayData::kSlots);
    if (selector_->isDownPressed()) selector_->moveCursorNext(res::PlayData::kSlots);
}

void SaveMenuAction::draw() {
    if (open_) {
        const auto* images = menuImage<res::SaveMenuImage>(*this, res::SLOT_SAVE_MENU_IMAGE);
        LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getBack(), 1);
        for (int i = 0; i < res::PlayData::kSlots; ++i) {
            // Cards sit 290 apart: slots 0, 1 and 2 at y = 240, 530 and 820, each card picture
            // centred 80 below its y.
            const int y = 240 + 290 * i;
            const bool on = i == selector_->getCursor();
            // The selected card shifts 40 left at full brightness with black text. The others draw
            // at 120 of 255 with light grey text.
            const int shift = on ? -40 : 0;
            const int level = on ? 255 : 120;
            LibHelper::setDrawBright(level, level, level);
            LibHelper::drawRotaGraph(static_cast<float>(960 + shift), static_cast<float>(y + 80), 1.0, 0.0,
                                     images->getCard(), 1);
            // Brightness is reset before the text so the text is not dimmed.
            LibHelper::setDrawBright(255, 255, 255);
            drawSaveSlot(getHandler(), 560 + shift, y, i,
                         on ? LibHelper::getColor(0, 0, 0) : LibHelper::getColor(220, 220, 220));
        }
        LibHelper::drawRotaGraph(960.0f, 90.0f, 1.0, 0.0, images->getSaveTitle(), 1);
    }
    // Drawn last, and even while the menu is closed, so a message sits above the cards.
    window_->draw();
}

// Takes status record i's "level" only if unlocked_type holds an integer equal to i. For example,
// levels {0: 5, 1: 9} with only type 0 unlocked give 5. A missing or non-object "player", "status"
// or "unlocked_type" gives 0.
int SaveMenuAction::slotLevel(const nlohmann::json& document) {
    int level = 0;
    const auto player = document.find("player");
    if (player == document.end() || !player->is_object()) return level;
    const auto status = player->find("status");
    const auto unlocked = player->find("unlocked_type");
    if (status == player->end() || unlocked == player->end() || !status->is_object() || !unlocked->is_object())
        return level;
    for (std::size_t i = 0; i < status->size(); ++i) {
        const nlohmann::json* record = obj::recordMember(*status, i);
        int value = 0;
        if (!record || !obj::readRecordInt(*record, "level", value)) continue;
        const bool isUnlocked = std::any_of(unlocked->begin(), unlocked->end(), [i](const nlohmann::json& type) {
            int t = 0;
            return obj::recordIntValue(type, t) && t == static_cast<int>(i);
        });
        // Starting from 0 means negative levels never show.
        if (isUnlocked) level = std::max(level, value);
    }
    return level;
}

SaveMenuAction::SlotLines SaveMenuAction::slotLines(const res::PlayData& play, int slot) {
    SlotLines lines;
    // Slots are 0-based but shown 1-based: slot 0 reads "1番目の記録".
    lines.first = std::to_string(slot + 1) + "番目の記録";
    const nlohmann::json& document = play.getSlot(slot);
    // Damage is tested before emptiness, so a damaged slot never shows as empty.
    if (play.isDamaged(slot)) {
        lines.second = "記録が壊れています";
    } else if (res::isEmptyPlayDocument(document)) {
        lines.second = "日付 なし レベル：なし";
    } else {
        const auto date = document.find("date");
        // A missing or non-string date prints as nothing; the level is still shown.
        const std::string text = date != document.end() && date->is_string() ? date->get<std::string>() : "";
        lines.second = "日付 " + text + " レベル：" + std::to_string(slotLevel(document));
    }
    return lines;
}

void SaveMenuAction::drawSaveSlot(GameMasterHandler* handler, int x, int y, int slot, unsigned int colour) {
    // Any missing service or resource makes this draw nothing.
    if (handler == nullptr || !handler->getResourceLoader()) return;
    const auto resources = handler->getResourceLoader()->getResourceList();
    if (!resources) return;
    const auto* play = resources->at<res::PlayData>(res::SLOT_PLAY_DATA);
    const auto* fonts = resources->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    if (play == nullptr || fonts == nullptr) return;
    const int font = fonts->getFont(res::FontImage::ERIF_TITLE);
    const SlotLines lines = slotLines(*play, slot);
    // The second line sits 60 below the first.
    LibHelper::drawString(x, y + 10, LibHelper::toAcp(lines.first), colour, font);
    LibHelper::drawString(x, y + 70, LibHelper::toAcp(lines.second), colour, font);
}

}  // namespace act
