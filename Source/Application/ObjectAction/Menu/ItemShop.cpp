/*
 * Fills the shop's ware list with three items and four weapons, each with a price and a purchase
 * callback. An item ware hands over the item with dropItem, and a weapon ware hands over the
 * weapon through the sibling GiveWeaponAction. Either way, points are taken only when the
 * hand-over happened, and handedOver_ records the outcome.
 */
#include "Application/ObjectAction/Menu/ItemShop.h"

#include <string>

#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Common/Log.h"
#include "Resource/Images/ItemImage.h"
#include "Resource/Images/WeaponImage.h"
#include "Resource/ResourceList.h"

namespace act {

void ItemShop::start() {
    startShop();
    giveWeapon_ = findSibling<GiveWeaponAction>();
    weaponData_ = findSibling<WeaponDataAction>();
    // Runs after the weapon data lookup, because addWeaponWare skips every weapon, with a warning,
    // while weaponData_ is null.
    setupParameter();
}

void ItemShop::setupParameter() {
    addItemWare(5, 1000000);  // doll
    addItemWare(2, 20);       // lucky chips
    addItemWare(1, 100);      // health drink
    addWeaponWare("shop_magic_stic_thunder", 600);
    addWeaponWare("shop_magic_stic_power", 340);
    addWeaponWare("shop_magic_stic_fire", 360);
    addWeaponWare("shop_magic_stic_ice", 290);
}

void ItemShop::addItemWare(int kind, int price) {
    const int picture = getResourceList()->at<res::ItemImage>(res::SLOT_ITEM_IMAGE)->getHandle(kind);
    const std::string name = itemData_ != nullptr ? itemData_->getItemName(kind) : std::string();
    const std::string lore = itemData_ != nullptr ? itemData_->getLore(kind) : std::string();
    // The callback keeps kind and price by value, so each ware charges its own price.
    list_->addItem(picture, price, name, lore, [this, kind, price] {
        handedOver_ = dropItem(kind, true);
        if (handedOver_ && commonData_ != nullptr) commonData_->subPoint(price);
    });
}

void ItemShop::addWeaponWare(const char* name, int price) {
    const auto status = weaponData_ != nullptr ? weaponData_->getWeaponStatus(name) : std::nullopt;
    if (!status) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Game, "item shop: weapon %s is not in the weapon list",
                      name);
        return;
    }
    const int picture = getResourceList()->at<res::WeaponImage>(res::SLOT_WEAPON_IMAGE)->getHandle(status->getGpathicType());
    // For hit damage 12, counter damage 30 and charge time 2, the text shows 12 with 30 in
    // brackets on the first line, 2 on the second, then a blank line and the lore.
    const std::string description = "攻撃力：" + std::to_string(status->getHitDamage()) + " （カウンター時：" +
                                    std::to_string(status->getCounterDamage()) + "）\nチャージ秒数：" +
                                    std::to_string(status->getChargeTime()) + "\n\n" + status->getLore();
    // A std::string copy is captured, so the callback does not hold the caller's pointer.
    const std::string weapon = name;
    list_->addItem(picture, price, status->getName(), description, [this, weapon, price] {
        handedOver_ = giveWeapon_ != nullptr;
        if (handedOver_) giveWeapon_->giveWeapon(weapon, false);
        if (handedOver_ && commonData_ != nullptr) commonData_->subPoint(price);
    });
}

void ItemShop::noticeBought() { window_->setText(list_->getSelectedName() + "\nを買ってポケットにしまった。"); }

}  // namespace act
