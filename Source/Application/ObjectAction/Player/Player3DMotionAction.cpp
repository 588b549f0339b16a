/*
 * Moves the current character in 3D mode. Each move call sets moving_, clears the still counter,
 * picks the walk or run speed and starts the 3D mover. setMotion marks a scripted pose that lasts
 * until the next move. update advances the fall first and shows the stand or idle pose only when
 * no fall, scripted pose or move this frame owns the motion.
 */
#include "Application/ObjectAction/Player/Player3DMotionAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Player/Player3DFall.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"

namespace act {

Player3DMotionAction::Player3DMotionAction(GameMasterHandler* handler) : ObjectAction(handler) {}

Player3DMotionAction::~Player3DMotionAction() = default;

void Player3DMotionAction::start() {
    player_ = findSibling<PlayerAction>();
    moveSpeed_ = findSibling<PlayerMoveSpeedAction>();
    keyControl_ = findSibling<KeyControlPlayerAction>();
    // The fall is built here rather than in the constructor because it looks up its siblings
    // through the component.
    fall_ = std::make_shared<Player3DFall>(getHandler(), getComponent());
    moveLock_ = false;
    moving_ = false;
    stillCounter_ = 0;
}

void Player3DMotionAction::move(int direction) {
    // A locked move returns before moving_ is set, so the stand logic still runs that frame.
    if (moveLock_ || !player_) return;
    moving_ = true;
    stillCounter_ = 0;
    const auto player = player_->getPlayer();
    auto& motion = *player->getMotion();
    if (motion.getMotion() != moveMotion_) motion.setMotion(moveMotion_);
    float distance = 0.0f;
    if (moveSpeed_) {
        // A character walked by a script (keys taken away) goes at the plain speeds.
        const bool scripted = keyControl_ && keyControl_->isStopped();
        // Any move motion other than 3 uses the run speeds.
        const bool walk = moveMotion_ == kWalk;
        if (scripted)
            distance = walk ? moveSpeed_->getBaseSlowSpeed() : moveSpeed_->getBaseNormalSpeed();
        else
            distance = walk ? moveSpeed_->getSlowSpeed() : moveSpeed_->getNormalSpeed();
    }
    player->setDirection(direction);
    auto& mover = *player->getMover3D();
    // The direction only turns the sprite; the step follows the character's own angle.
    mover.setMove(distance, player->getAngle(), 1);
    mover.start();
    // A move ends any scripted pose, so the stand logic runs again once moves stop.
    scriptedMotion_ = false;
}

void Player3DMotionAction::setMotion(int motion, int direction) {
    if (!player_) return;
    const auto player = player_->getPlayer();
    player->setDirection(direction);
    player->getMotion()->setMotion(motion);
    scriptedMotion_ = true;
}

void Player3DMotionAction::setMoveLock(bool lock) {
    moveLock_ = lock;
    // Unlocking does not restart the mover; the next move does.
    if (lock && player_) player_->getPlayer()->getMover3D()->stop();
}

void Player3DMotionAction::updateStandMotion() {
    if (!player_) return;
    const auto player = player_->getPlayer();
    auto& motion = *player->getMotion();
    // Standby holds while the counter is at most 3600 or a move lock is on; with the counter at
    // 3601, the 3602nd still frame, the idle pose begins.
    if (moveLock_ || stillCounter_ <= kIdleAfter) {
        if (motion.getMotion() != kStandby) motion.setMotion(kStandby);
    } else {
        if (motion.getMotion() != kApeal) motion.setMotion(kApeal);
        player->setDirection(6);
    }
    ++stillCounter_;
}

void Player3DMotionAction::update() {
    // In 2D mode the fall does not advance either.
    if (getHandler()->is2DMode()) return;
    fall_->update();
    if (!fall_->isActive() && !scriptedMotion_ && !moving_) updateStandMotion();
}

}  // namespace act
