#pragma once
// Turns one weapon record (of the weapon list or of a play slot) into a status.
#include <nlohmann/json.hpp>

#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"

namespace obj {

class GOWeaponStatusGenerator {
public:
    // Fills the status from the record's nine keys. A malformed record (a
    // missing key or enchant index, a value of another type) leaves the status
    // untouched and answers false with a log line: a caller gets a complete
    // status or none.
    static bool generate(GOWeaponStatus& status, nlohmann::json record);
    // The record of a status, the names written as UTF-8; the damage multiplier is not part of it.
    static nlohmann::json toJson(const GOWeaponStatus& status);
};

}  // namespace obj
