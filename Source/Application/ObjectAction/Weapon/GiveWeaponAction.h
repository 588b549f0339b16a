#pragma once
// Least form for the shops: gives a weapon of the list to the character in
// play. The weapon work completes this class.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;
class WeaponDataAction;

class GiveWeaponAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // False when the name is not in the list or the character already holds
    // as many weapons as it can.
    bool giveWeapon(const std::string& name, bool randomBonus);

private:
    PlayerAction* player_ = nullptr;
    WeaponDataAction* weaponData_ = nullptr;
};

}  // namespace act
