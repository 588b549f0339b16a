#include "Application/ObjectAction/Weapon/WeaponAction.h"

#include "Application/GameObjects/GOWeapon/GOWeapon.h"

namespace act {

WeaponAction::WeaponAction(GameMasterHandler* handler)
    : ObjectAction(handler), weapon_(std::make_shared<obj::GOWeapon>(handler)) {}

void WeaponAction::start() {
    charging_ = false;
    disabled_ = false;
    chargeCount_ = 0;
}

void WeaponAction::draw() { weapon_->draw(); }

void WeaponAction::update() { weapon_->update(); }

}  // namespace act
