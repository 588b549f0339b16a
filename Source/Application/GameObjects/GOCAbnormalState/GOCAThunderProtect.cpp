/*
 * Player buff that sets the status's lightning protection flag on the first update. It clears the
 * flag on expiry or when a running state is reset. The thunder state reads this flag before
 * damaging the player.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAThunderProtect.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"

namespace obj {

GOCAThunderProtect::GOCAThunderProtect(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 7;
}

// A reset of the running state undoes it as expiry does.
void GOCAThunderProtect::reset() {
    if (isActive()) {
        if (GOCPlayerStatus* status = playerStatus()) status->setThunderProtect(false);
    }
    GOCAbnormalState::reset();
}

void GOCAThunderProtect::updateOnPlayer() {
    GOCPlayerStatus* status = playerStatus();
    if (getCount() == 0) status->setThunderProtect(true);
    if (isExpired()) {
        status->setThunderProtect(false);
        setActive(false);
    }
}

}  // namespace obj
