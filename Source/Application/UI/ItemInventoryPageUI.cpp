/*
 * Shows the picture, stock count and description of one carried item. setEntry copies the entry's
 * type and count, and draw uses the item data action for the carry limit and the description.
 * Nothing is drawn until an entry has been set.
 */
#include "Application/UI/ItemInventoryPageUI.h"

#include <string>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Resource/Images/ItemImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

void ItemInventoryPageUI::setEntry(const obj::GOCPlayerSavedItemEntry* entry) {
    // A null entry clears the page, and draw then shows nothing.
    hasEntry_ = entry != nullptr;
    type_ = entry != nullptr ? entry->type : 0;
    // The count is the number of stock elements held by the entry.
    count_ = entry != nullptr ? static_cast<int>(entry->stock.size()) : 0;
}

void ItemInventoryPageUI::draw() {
    if (!hasEntry_) return;
    const auto* items = getResourceList()->at<res::ItemImage>(res::SLOT_ITEM_IMAGE);
    LibHelper::drawRotaGraph(1260.0f, 400.0f, 2.0, 0.0, items->getHandle(type_), 1);
    std::string stock = "所持数：" + std::to_string(count_);
    // The warning appears once the count reaches the carry limit. Without item data there is no
    // limit check and no description.
    if (itemData_ != nullptr && count_ >= itemData_->getStickLimit(type_)) stock += " これ以上は持てません！";
    drawLabel(960, 640, stock);
    if (itemData_ != nullptr) drawLabel(960, 700, itemData_->getLore(type_));
}

}  // namespace ui
