/*
 * Player buff that writes a weapon charge value into the status on the first update. It writes 0
 * on expiry or when a running state is reset.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAWeaponCooldownSupport.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"

namespace obj {

GOCAWeaponCooldownSupport::GOCAWeaponCooldownSupport(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 6;
}

// A reset of the running state undoes it as expiry does.
void GOCAWeaponCooldownSupport::reset() {
    if (isActive()) {
        if (GOCPlayerStatus* status = playerStatus()) status->setWeaponCharge(0);
    }
    GOCAbnormalState::reset();
}

void GOCAWeaponCooldownSupport::updateOnPlayer() {
    GOCPlayerStatus* status = playerStatus();
    // Level 0 still gives 1 and level 2 gives 3, so any active level writes a nonzero value.
    if (getCount() == 0) status->setWeaponCharge(getLevel() + 1);
    if (isExpired()) {
        status->setWeaponCharge(0);
        setActive(false);
    }
}

}  // namespace obj
