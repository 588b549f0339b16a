#pragma once
// Least form for the shops: weapon statuses by name from the weapon list.
// The weapon work completes this class.
#include <optional>
#include <string>

#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class WeaponDataAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // A copy of the named weapon's status; none for a name the list lacks.
    std::optional<obj::GOWeaponStatus> getWeaponStatus(const std::string& name) const;
};

}  // namespace act
