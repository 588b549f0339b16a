#pragma once
// The item shop: three carried items dropped at the player's feet and four
// magic sticks given as weapons.
#include "Application/ObjectAction/Menu/ShopAction.h"

namespace act {

class GiveWeaponAction;
class WeaponDataAction;

class ItemShop : public ShopAction {
public:
    using ShopAction::ShopAction;

    void start() override;
    // Registers the wares; a stick the weapon list lacks is left out.
    void setupParameter();

protected:
    void noticeBought() override;

private:
    void addItemWare(int kind, int price);
    void addWeaponWare(const char* name, int price);

    GiveWeaponAction* giveWeapon_ = nullptr;
    WeaponDataAction* weaponData_ = nullptr;
};

}  // namespace act
