#pragma once
// The bosses' melee weapons, one per boss slot, summoned by the boss script. Least form so far:
// the active flag the player's weapon reads and the summon the boss binding calls.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossBulletWeaponAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Any boss weapon is out.
    bool isWeaponActive() const { return weaponActive_; }
    void setWeaponActive(bool on) { weaponActive_ = on; }
    // Weapon i on boss i; an index without a weapon is ignored (no weapons exist yet).
    void summonWeapon(int index) { (void)index; }

private:
    bool weaponActive_ = false;
};

}  // namespace act
