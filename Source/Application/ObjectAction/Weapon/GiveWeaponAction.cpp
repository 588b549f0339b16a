#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"

namespace act {

void GiveWeaponAction::start() {
    player_ = findSibling<PlayerAction>();
    weaponData_ = findSibling<WeaponDataAction>();
}

bool GiveWeaponAction::giveWeapon(const std::string& name, bool) {
    if (player_ == nullptr || weaponData_ == nullptr) return false;
    auto status = weaponData_->getWeaponStatus(name);
    if (!status) return false;
    auto list = player_->getPlayer()->getSavedWeaponList();
    if (static_cast<int>(list->getWeapons().size()) >= list->getMaxCount()) return false;
    list->add(*status);
    return true;
}

}  // namespace act
