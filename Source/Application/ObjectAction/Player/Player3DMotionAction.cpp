#include "Application/ObjectAction/Player/Player3DMotionAction.h"

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

void Player3DMotionAction::start() { player_ = findSibling<PlayerAction>(); }

void Player3DMotionAction::setMotion(int motion, int direction) {
    if (player_ == nullptr) return;
    auto player = player_->getPlayer();
    player->setDirection(direction);
    player->getMotion()->setMotion(motion);
    scriptedMotion_ = true;
}

}  // namespace act
