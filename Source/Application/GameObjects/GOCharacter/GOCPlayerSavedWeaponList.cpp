/*
 * Removes collected weapons by position and converts the list to and from a JSON record. Each
 * weapon passes through GOWeaponStatusGenerator in both directions, and loading appends to the
 * current list.
 */
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"

#include <string>

#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Application/GameObjects/GameObject/JsonRecord.h"

namespace obj {

void GOCPlayerSavedWeaponList::erase(int index) {
    // A negative or too-large index returns before vector::erase is reached, leaving the list
    // untouched.
    if (index < 0 || index >= static_cast<int>(weapons_.size())) return;
    weapons_.erase(weapons_.begin() + index);
}

nlohmann::json GOCPlayerSavedWeaponList::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t i = 0; i < weapons_.size(); ++i)
        out[std::to_string(i)] = GOWeaponStatusGenerator::toJson(weapons_[i]);
    return out;
}

bool GOCPlayerSavedWeaponList::fromJson(const nlohmann::json& record) {
    if (!record.is_object()) {
        logRecordProblem("collected weapons: not an object; nothing read");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const nlohmann::json* weapon = recordMember(record, i);
        GOWeaponStatus status;
        // A weapon the generator refuses is not added, so later weapons shift down one index.
        if (!weapon || !GOWeaponStatusGenerator::generate(status, *weapon)) {
            logRecordProblem("collected weapons: weapon " + std::to_string(i) + " skipped");
            ok = false;
            continue;
        }
        add(std::move(status));
    }
    return ok;
}

}  // namespace obj
