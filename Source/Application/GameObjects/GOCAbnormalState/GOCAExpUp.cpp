/*
 * Player buff that writes its level into the status's experience bonus on the first update. It
 * writes 0 on expiry or when a running state is reset.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAExpUp.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"

namespace obj {

GOCAExpUp::GOCAExpUp(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 3;
}

// A reset of the running state undoes it as expiry does.
void GOCAExpUp::reset() {
    if (isActive()) {
        if (GOCPlayerStatus* status = playerStatus()) status->setExpUp(0);
    }
    GOCAbnormalState::reset();
}

void GOCAExpUp::updateOnPlayer() {
    GOCPlayerStatus* status = playerStatus();
    // This happens only once, because the base update raises the count after this call.
    if (getCount() == 0) status->setExpUp(getLevel());
    if (isExpired()) {
        status->setExpUp(0);
        setActive(false);
    }
}

}  // namespace obj
