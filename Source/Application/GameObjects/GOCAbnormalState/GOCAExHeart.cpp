/*
 * Player buff that sets the status's extra hearts from the level on the first update, and puts
 * them back to 0 when it expires or when a running state is reset.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAExHeart.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"

namespace obj {

GOCAExHeart::GOCAExHeart(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 2;
}

// A reset of the running state undoes it as expiry does.
void GOCAExHeart::reset() {
    if (isActive()) {
        if (GOCPlayerStatus* status = playerStatus()) status->setExHeart(0);
    }
    GOCAbnormalState::reset();
}

void GOCAExHeart::updateOnPlayer() {
    GOCPlayerStatus* status = playerStatus();
    // This runs only on the first frame, because the base update raises the count afterwards.
    // Level 2 gives 8 extra hearts.
    if (getCount() == 0) status->setExHeart(getLevel() * 4);
    if (isExpired()) {
        status->setExHeart(0);
        setActive(false);
    }
}

}  // namespace obj
