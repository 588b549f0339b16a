#pragma once
// The current character's melee weapon.
#include "Application/ObjectAction/Weapon/WeaponAction.h"

namespace act {

class PlayerWeaponAction : public WeaponAction {
public:
    using WeaponAction::WeaponAction;
};

}  // namespace act
