/*
 * Holds the weapon and owner actions that every swing move calls from its step at fixed counter
 * values.
 */
#include "Application/ObjectAction/Weapon/WeaponMove.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Weapon/WeaponAction.h"

namespace act {

bool WeaponMove::is2D() const { return parts_.weapon->getHandler()->is2DMode(); }

void WeaponMove::openWindows() {
    parts_.weapon->setCounterActive(true);
    parts_.weapon->setHitActive(true);
    parts_.weapon->setSwingActive(true);
}

void WeaponMove::closeHitWindows() {
    parts_.weapon->setCounterActive(false);
    parts_.weapon->setHitActive(false);
}

// running_ is cleared first, so each derived step returns at once on later calls. The owner is
// re-enabled only after its swing-end hook has run.
void WeaponMove::end() {
    running_ = false;
    parts_.weapon->reset();
    parts_.owner->onSwingEnd();
    parts_.owner->setDisabled(false);
}

void WeaponMove::disableOwner() { parts_.owner->setDisabled(true); }

}  // namespace act
