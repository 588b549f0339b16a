/*
 * Plays the drop into a 3D area. start records the landing spot, lifts a copy of it to height 500,
 * sets the falling motion and takes the keys away. update lowers the copy 9.8 a frame until its
 * height reaches 0, snaps to the landing spot with the down motion, then counts ground frames
 * before giving the keys back.
 */
#include "Application/ObjectAction/Player/Player3DFall.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

Player3DFall::Player3DFall(GameMasterHandler* handler, const component::ObjectActionComponent* actions)
    : handler_(handler) {
    if (actions == nullptr) return;
    // Both lookups may give null: without the player action start and update do nothing, and
    // without the key action the keys are left alone.
    player_ = static_cast<PlayerAction*>(actions->findExact(typeid(PlayerAction)));
    keyControl_ = static_cast<KeyControlPlayerAction*>(actions->findExact(typeid(KeyControlPlayerAction)));
}

void Player3DFall::start() {
    if (!player_) return;
    const auto player = player_->getPlayer();
    landingPosition_ = player->getPosition();
    fallPosition_ = landingPosition_;
    fallPosition_.y = kHeight;
    player->setDirection(6);
    player->getMotion()->setMotion(7);
    // The key action's stopped flag is kept so that the keys are handed back at the end only when
    // it was clear at the start.
    inputWasStopped_ = keyControl_ && keyControl_->isStopped();
    if (keyControl_) keyControl_->setInputStopped(true);
    active_ = true;
    landed_ = false;
    counter_ = 0;
}

void Player3DFall::update() {
    if (!active_ || !player_) return;
    const auto player = player_->getPlayer();
    if (!landed_) {
        fallPosition_.y -= kStep;
        player->setPosition(fallPosition_);
        // 500 - 51 * 9.8 leaves 0.2, so the 52nd falling update goes to -9.6 and lands.
        if (fallPosition_.y <= 0.0f) {
            player->setPosition(landingPosition_);
            player->setDirection(6);
            player->getMotion()->setMotion(8);
            landed_ = true;
        }
        return;
    }
    // The counter is pre-incremented, so the 120th update after landing ends the fall.
    if (++counter_ >= kGroundFrames) {
        active_ = false;
        if (keyControl_ && !inputWasStopped_) keyControl_->setInputStopped(false);
    }
}

}  // namespace act
