/*
 * Player buff that switches the status's melee protection on at the first update. It switches it
 * off on expiry or when a running state is reset.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAMeleeProtect.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"

namespace obj {

GOCAMeleeProtect::GOCAMeleeProtect(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 5;
}

// A reset of the running state undoes it as expiry does.
void GOCAMeleeProtect::reset() {
    if (isActive()) {
        if (GOCPlayerStatus* status = playerStatus()) status->setMeleeProtect(false);
    }
    GOCAbnormalState::reset();
}

void GOCAMeleeProtect::updateOnPlayer() {
    GOCPlayerStatus* status = playerStatus();
    // This is set only once, because the base update raises the count after this call.
    if (getCount() == 0) status->setMeleeProtect(true);
    if (isExpired()) {
        status->setMeleeProtect(false);
        setActive(false);
    }
}

}  // namespace obj
