#include "Application/ObjectAction/Weapon/BossWeaponAction.h"

#include "Application/Collision/BossWeaponCollision.h"

namespace act {

BossWeaponAction::BossWeaponAction(GameMasterHandler* handler)
    : WeaponAction(handler), collision_(std::make_shared<collision::BossWeaponCollision>(handler)) {}

BossWeaponAction::~BossWeaponAction() = default;

void BossWeaponAction::start() {
    collision_->start(getComponent(), this);
    WeaponAction::start();
}

void BossWeaponAction::update() {
    WeaponAction::update();
    collision_->update(bossIndex_);
}

}  // namespace act
