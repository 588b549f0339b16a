#pragma once
// The weapons one player character has collected, and the one it swings.
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"

namespace obj {

class GOCPlayerSavedWeaponList {
public:
    // Appends a copy; the limit is the giver's business.
    void add(GOWeaponStatus status) { weapons_.push_back(std::move(status)); }
    // Removes the weapon and closes the gap; an index outside the list does nothing.
    void erase(int index);
    int getMaxCount() const { return maxCount_; }
    int getUsingWeaponIndex() const { return usingWeaponIndex_; }
    void setUsingWeaponIndex(int index) { usingWeaponIndex_ = index; }
    std::vector<GOWeaponStatus>& getWeapons() { return weapons_; }
    const std::vector<GOWeaponStatus>& getWeapons() const { return weapons_; }

    // The collected-weapons record: one weapon record per weapon, keyed "0", "1", ...
    nlohmann::json toJson() const;
    // Appends every weapon of a collected-weapons record, in key order, without
    // the limit. A malformed weapon is skipped with a log line and the rest
    // kept; the answer is then false.
    bool fromJson(const nlohmann::json& record);

private:
    int maxCount_ = 64;
    int usingWeaponIndex_ = 0;
    std::vector<GOWeaponStatus> weapons_;
};

}  // namespace obj
