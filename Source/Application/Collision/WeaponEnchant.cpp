/*
 * Sorts an abnormal state's name into supporting or harmful by matching it against a fixed list of
 * names.
 */
#include "Application/Collision/WeaponEnchant.h"

#include <array>
#include <string_view>

namespace collision {

bool isSupportingState(const std::string& name) {
    static constexpr std::array<std::string_view, 7> kSupporting = {
        "bom_heal", "ex_heart", "exp_up", "melee_protect", "strength_up", "thunder_protect", "weapon_charge"};
    // Exact, case-sensitive comparison; any name not in the list counts as harmful.
    for (std::string_view s : kSupporting)
        if (name == s) return true;
    return false;
}

}  // namespace collision
