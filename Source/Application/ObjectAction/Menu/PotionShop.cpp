/*
 * Stocks the potion shop. start() runs the shared shop setup and then fills the ware list with one
 * row per entry of kPotions. Each row's on-buy function drops the potion at the player's feet and
 * records the result in handedOver_. The price is taken only when that drop succeeded, and the row
 * then shows the potion's use message in the notice window.
 */
#include "Application/ObjectAction/Menu/PotionShop.h"

#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Resource/Images/ItemImage.h"
#include "Resource/ResourceList.h"

namespace act {

namespace {
struct Potion {
    int kind, price;
};
// Each entry pairs an item kind with its price in points; the array order is the order of the rows
// in the list.
constexpr Potion kPotions[] = {{27, 50}, {28, 10}, {21, 55}, {22, 85}, {23, 100}, {24, 170}, {25, 40}, {26, 75}};
}  // namespace

void PotionShop::start() {
    startShop();
    // Must run after startShop(), because the names, lore and on-buy functions read itemData_,
    // commonData_ and the drop siblings that startShop() looks up.
    setupParameter();
}

void PotionShop::setupParameter() {
    const auto* images = getResourceList()->at<res::ItemImage>(res::SLOT_ITEM_IMAGE);
    for (const Potion& potion : kPotions) {
        const int kind = potion.kind, price = potion.price;
        // Name and lore are read once here; without item data both rows show empty text.
        const std::string name = itemData_ != nullptr ? itemData_->getItemName(kind) : std::string();
        const std::string lore = itemData_ != nullptr ? itemData_->getLore(kind) : std::string();
        list_->addItem(images->getHandle(kind), price, name, lore, [this, kind, price] {
            handedOver_ = dropItem(kind, false);
            // A failed drop leaves handedOver_ false, so ShopAction::buy() reports no room and
            // nothing is charged.
            if (!handedOver_) return;
            // buy() has already checked that the points cover the price, so this subtraction
            // follows a confirmed affordable purchase.
            if (commonData_ != nullptr) commonData_->subPoint(price);
            window_->setText(itemData_ != nullptr ? itemData_->getUseMessage(kind) : std::string());
        });
    }
}

}  // namespace act
