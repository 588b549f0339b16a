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

void WeaponAction::startTimer(int frames) {
    hitStop_.reset();
    hitStop_.start(frames, 1.0f);
}

void WeaponAction::draw() { weapon_->draw(); }

void WeaponAction::update() {
    weapon_->update();
    hitStop_.update();
}

}  // namespace act
