#pragma once
// The abnormal states a weapon gives on a hit or a counter. A supporting state goes to the
// weapon's side, a harmful one to the other; each collision says which character that is.
#include <string>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"

namespace collision {

// "bom_heal", "ex_heart", "exp_up", "melee_protect", "strength_up", "thunder_protect" and
// "weapon_charge"; every other state harms.
bool isSupportingState(const std::string& name);

// Starts the entry's state on the character with its level and time; an unknown name starts nothing.
template <class Character>
void startEnchant(Character& character, const obj::GOWeaponEnchant& entry) {
    if (obj::GOCAbnormalState* state = character.getAbnormalStateComponent()->get(entry.name))
        state->apply(entry.level, entry.time);
}

}  // namespace collision
