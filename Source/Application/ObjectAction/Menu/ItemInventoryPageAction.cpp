/*
 * Runs the item page of the in-game menu. start finds the player's carried-item list and the item
 * data, then rebuild turns each entry into a row of a scrolling list. update keeps the detail
 * widget on the entry under the cursor. select uses one piece of that entry through the
 * acquisition effects, shows its use message and removes the piece, dropping the entry once its
 * stock is empty.
 */
#include "Application/ObjectAction/Menu/ItemInventoryPageAction.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Application/UI/ItemInventoryPageUI.h"
#include "Application/UI/ItemUseCallUI.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

ItemInventoryPageAction::ItemInventoryPageAction(GameMasterHandler* handler) : MenuPageAction(handler) {}

ItemInventoryPageAction::~ItemInventoryPageAction() = default;

void ItemInventoryPageAction::start() {
    auto* common = findSibling<PlayerCommonDataAction>();
    savedItems_ = common != nullptr ? common->getSavedItemList() : nullptr;
    itemData_ = findSibling<ItemDataAction>();
    effects_ = std::make_shared<ItemAcquisitionPattern>(getHandler(), getComponent());
    useWindow_ = std::make_shared<ui::ItemUseCallUI>(getHandler());
    rebuild();
}

int ItemInventoryPageAction::entryCount() const {
    // Zero when no carried-item list was found, which keeps update and select from touching the
    // list.
    return savedItems_ ? static_cast<int>(savedItems_->getEntries().size()) : 0;
}

void ItemInventoryPageAction::rebuild() {
    widget_ = std::make_shared<ui::ItemInventoryPageUI>(getHandler(), itemData_);
    list_ = std::make_shared<obj::GOMScrollSelector>(getHandler(), std::vector<std::string>{});
    if (savedItems_) {
        for (const auto& entry : savedItems_->getEntries())
            list_->addItem(itemData_ != nullptr ? itemData_->getItemName(entry.type) : std::string());
    }
    list_->setOffset(600, 300);
    list_->setSpacing(100);
    list_->setRepeatInterval(7);
    list_->setIndexOffset(0);
}

void ItemInventoryPageAction::update() {
    widget_->update();
    useWindow_->update();
    // The widget and the use window keep updating on an empty inventory; only the list waits for
    // entries.
    if (entryCount() == 0) return;
    list_->update();
    const int c = list_->getSelectedIndex();
    if (c < entryCount()) widget_->setEntry(&savedItems_->getEntries()[static_cast<size_t>(c)]);
}

void ItemInventoryPageAction::draw() {
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getItemInventoryMenu(), 1);
    if (widget_) widget_->draw();
    // The list and the use window are clipped to the band between y 146 and 921; the full 1920 by
    // 1080 area is restored afterwards.
    LibHelper::setDrawArea(0, 146, 1920, 921);
    if (list_) list_->draw();
    if (useWindow_) useWindow_->draw();
    LibHelper::setDrawArea(0, 0, 1920, 1080);
}

void ItemInventoryPageAction::select() {
    // The confirm sound plays even when nothing is used.
    playMenuSe(*this, kSeSelectOk);
    if (entryCount() == 0) return;
    // An index, not a pointer: the entry may leave the list below.
    const size_t c = static_cast<size_t>(list_->getSelectedIndex());
    if (c >= static_cast<size_t>(entryCount())) return;
    auto& stock = savedItems_->getEntries()[c].stock;
    if (stock.empty()) return;
    const int id = stock.back().getIndex();
    effects_->acquire(id);
    useWindow_->setText(itemData_ != nullptr ? itemData_->getUseMessage(id) : std::string());
    useWindow_->open();
    // The effect may have changed the list (an item that gives items): look the entry up again.
    auto& entries = savedItems_->getEntries();
    // With two pieces, one is popped and the entry stays; with one piece, the entry empties and is
    // erased, and rebuild puts the cursor back on the first row.
    if (c < entries.size() && !entries[c].stock.empty()) entries[c].stock.pop_back();
    if (c < entries.size() && entries[c].stock.empty()) {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(c));
        rebuild();
    }
}

}  // namespace act
