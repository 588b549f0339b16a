#pragma once
// Adds a named weapon of the weapon list to a character's collected weapons,
// optionally with a random bonus from the random status table. The shops and
// the event script give weapons through it.
#include <string>

#include <nlohmann/json.hpp>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOWeaponStatus;
}

namespace act {

class PlayerAction;
class PlayerDictionaryAction;

class GiveWeaponAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;

    // Whether the weapon was given: nothing for an unknown character type, a
    // full list (64), a name the weapon list lacks or a record it cannot read.
    bool giveWeaponTo(int type, const std::string& name, bool randomBonus);
    // The same for the current character.
    bool giveWeapon(const std::string& name, bool randomBonus);

    // One uniformly drawn element of each array added to hit_damage,
    // counter_damage and charge_time; an empty or missing array leaves its
    // field alone. A changed charge_time stays at least 1, a changed damage at least 0.
    static void applyRandomBonus(obj::GOWeaponStatus& status, const nlohmann::json& table);

private:
    PlayerAction* playerAction_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
};

}  // namespace act
