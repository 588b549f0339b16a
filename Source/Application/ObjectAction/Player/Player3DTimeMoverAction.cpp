/*
 * Runs an event's timed walk through the 3D motion action. start(motion, direction, frames) arms
 * the tween and sets the move motion. update forces that motion and steps once a frame while the
 * tween runs. When the tween ends it sets a scripted standby pose, which keeps the stand logic
 * from changing it.
 */
#include "Application/ObjectAction/Player/Player3DTimeMoverAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

namespace {
// Only 0 to 7 are step directions for move.
bool isDirection(int d) { return d >= 0 && d < 8; }
}  // namespace

void Player3DTimeMoverAction::start() {
    motion3D_ = findSibling<Player3DMotionAction>();
    player_ = findSibling<PlayerAction>();
}

void Player3DTimeMoverAction::start(int motion, int direction, int frames) {
    motion_ = motion;
    direction_ = direction;
    tween_.reset();
    tween_.start(frames, static_cast<float>(frames));
    if (motion3D_) motion3D_->setMoveMotion(motion);
}

void Player3DTimeMoverAction::update() {
    if (getHandler()->is2DMode() || !motion3D_ || !player_) return;
    // An idle tween, neither running nor finished, leaves the character to the other actions.
    if (!tween_.isRunning() && !tween_.isFinished()) return;
    tween_.update();
    if (tween_.isRunning()) {
        auto& motion = *player_->getPlayer()->getMotion();
        if (motion.getMotion() != motion_) motion.setMotion(motion_);
        // move does nothing while move-locked, but the motion set above still shows.
        if (isDirection(direction_)) motion3D_->move(direction_);
        return;
    }
    // A direction outside the eight would leave the character without a picture:
    // it stands as it faces.
    const int facing = isDirection(direction_) ? direction_ : player_->getPlayer()->getDirection();
    motion3D_->setMotion(Player3DMotionAction::kStandby, facing);
    tween_.reset();
}

}  // namespace act
