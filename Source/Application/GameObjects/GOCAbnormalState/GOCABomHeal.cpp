/*
 * On every fifth count, including 0, adds the state's level to the player's bomb time, and
 * deactivates the state once it expires.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCABomHeal.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"

namespace obj {

GOCABomHeal::GOCABomHeal(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 1;
}

void GOCABomHeal::updateOnPlayer() {
    if (getCount() % 5 == 0) playerStatus()->addBomTime(getLevel());
    if (isExpired()) setActive(false);
}

}  // namespace obj
