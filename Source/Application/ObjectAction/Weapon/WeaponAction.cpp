/*
 * Base melee action. It owns the weapon object, which lasts across starts, and a hit-stop tween.
 * Its three move objects are rebuilt on each start from the current holder and wind-up. update
 * steps the weapon, the tween, the moves and then onFrame; startMove chooses a move by pattern.
 */
#include "Application/ObjectAction/Weapon/WeaponAction.h"

#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Weapon/WeaponAroundRotateMove.h"
#include "Application/ObjectAction/Weapon/WeaponGiantSwingMove.h"
#include "Application/ObjectAction/Weapon/WeaponRollingMove.h"

namespace act {

WeaponAction::WeaponAction(GameMasterHandler* handler)
    : ObjectAction(handler), weapon_(std::make_shared<obj::GOWeapon>(handler)) {}

WeaponAction::~WeaponAction() = default;

void WeaponAction::start() {
    charging_ = false;
    disabled_ = false;
    chargeCount_ = 0;
    // The parts capture the holder and wind-up at this moment, so subclasses set both before
    // calling this. The old moves are replaced.
    const WeaponMoveParts parts{this, weapon_.get(), holder_, windUp_};
    aroundRotate_ = std::make_shared<WeaponAroundRotateMove>(parts);
    rolling_ = std::make_shared<WeaponRollingMove>(parts);
    giantSwing_ = std::make_shared<WeaponGiantSwingMove>(parts);
    hitStop_.reset();
}

void WeaponAction::draw() { weapon_->draw(); }

void WeaponAction::update() {
    weapon_->update();
    hitStop_.update();
    // Weapon and hit-stop update even while the weapon is inactive or charging.
    if (!weapon_->isActive() || charging_) return;
    // During hit-stop the moves pause, but onFrame still runs.
    if (!hitStop_.isRunning()) {
        if (aroundRotate_) aroundRotate_->step();
        if (rolling_) rolling_->step();
        if (giantSwing_) giantSwing_->step();
    }
    onFrame();
}

void WeaponAction::startMove() {
    switch (movePattern_) {
        case 0:
            if (aroundRotate_) aroundRotate_->start(swingAngle_);
            break;
        case 1:
            if (rolling_) rolling_->start(swingAngle_);
            break;
        // Pattern 2 has no case and starts nothing.
        case 3:
            if (giantSwing_) giantSwing_->start(swingAngle_);
            break;
        default:
            break;
    }
    // Clears any running hit-stop so the new move is not held by an earlier hit.
    hitStop_.reset();
}

void WeaponAction::startTimer(int frames) {
    // The reset makes the timer restart from the full count even if it is already running.
    hitStop_.reset();
    hitStop_.start(frames, 1.0f);
}

}  // namespace act
