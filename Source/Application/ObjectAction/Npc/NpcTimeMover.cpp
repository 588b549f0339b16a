/*
 * Steps an NPC one way for a timed walk: start sets the move motion and arms the tween, and each
 * update moves one step while the tween runs, then faces that way and resets.
 */
#include "Application/ObjectAction/Npc/NpcTimeMover.h"

#include "Application/ObjectAction/Npc/NpcMover.h"

namespace act {

void NpcTimeMover::start(int motion, int direction, int frames) {
    mover_->setMoveMotion(motion);
    direction_ = direction;
    tween_.reset();
    tween_.start(frames, static_cast<float>(frames));
}

void NpcTimeMover::update() {
    tween_.update();
    if (tween_.isRunning()) {
        switch (direction_) {
            case 2: mover_->moveUp(); break;
            case 4: mover_->moveLeft(); break;
            case 6: mover_->moveDown(); break;
            // Direction 2 goes up, 4 left and 6 down; any other value, 0 included, goes right.
            default: mover_->moveRight(); break;
        }
    }
    if (tween_.isFinished()) {
        mover_->face(0, direction_);
        tween_.reset();
    }
}

}  // namespace act
