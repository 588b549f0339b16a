#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"

#include "Application/Collision/PlayerWeaponCollision.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

PlayerWeaponAction::PlayerWeaponAction(GameMasterHandler* handler)
    : WeaponAction(handler), collision_(std::make_shared<collision::PlayerWeaponCollision>(handler)) {}

PlayerWeaponAction::~PlayerWeaponAction() = default;

void PlayerWeaponAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    collision_->start(getComponent());
    getWeapon()->reset();
    WeaponAction::start();
}

void PlayerWeaponAction::update() {
    WeaponAction::update();
    collision_->update(*getWeapon());
}

int PlayerWeaponAction::getHitDamage() const {
    const auto status = getWeapon()->getStatus();
    if (playerAction_ == nullptr || !status) return 0;
    return (playerAction_->getPlayer()->getStatus()->getMeleePower() + status->getHitDamage()) *
           status->getDamageMultiplier();
}

}  // namespace act
