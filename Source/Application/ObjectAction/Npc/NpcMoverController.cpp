/*
 * Each frame takes the first raised flag, so set(true, false, true, false) steps up only; with
 * none raised the mover stops and stands by.
 */
#include "Application/ObjectAction/Npc/NpcMoverController.h"

#include "Application/ObjectAction/Npc/NpcMover.h"

namespace act {

void NpcMoverController::update() {
    if (up_) {
        mover_->moveUp();
    } else if (down_) {
        mover_->moveDown();
    } else if (right_) {
        mover_->moveRight();
    } else if (left_) {
        mover_->moveLeft();
    } else {
        mover_->stopMove();
        mover_->standby();
    }
}

}  // namespace act
