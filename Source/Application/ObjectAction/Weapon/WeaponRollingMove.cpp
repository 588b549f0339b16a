/*
 * Spins the weapon at the holder's position. start sets the size to 0 and the angle opposite the
 * given direction. Each step grows the weapon during the first 15 counters and turns it pi/10
 * every frame. Windows open at the wind-up; at wind-up plus 50 the hit windows close and the move
 * ends.
 */
#include "Application/ObjectAction/Weapon/WeaponRollingMove.h"

#include <numbers>

#include "Application/GameObjects/GOWeapon/GOWeapon.h"

namespace act {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

void WeaponRollingMove::start(float angle) {
    running_ = true;
    angle_ = angle + kPi;
    place();
    parts_.weapon->setSize(0.0f);
    parts_.weapon->updateHitPolygon();
    counter_ = 0;
}

void WeaponRollingMove::place() {
    Vec3 p = parts_.holder->getPosition();
    // In 3D the weapon is raised to a height of 400 above the holder's position.
    if (!is2D()) p.y = 400.0f;
    parts_.weapon->setPosition(p);
    parts_.weapon->setAngle(angle_);
}

void WeaponRollingMove::step() {
    if (!running_) return;
    const int c = counter_;
    const int n = parts_.windUp;
    if (c == 1) disableOwner();
    // Fifteen increments of 0.11333334 take the size from 0 to about 1.7.
    if (c < 15) parts_.weapon->setSize(parts_.weapon->getSize() + 0.11333334f);
    if (c == n) openWindows();
    // The turn runs on every frame, wind-up included, so 20 frames make one full turn.
    angle_ -= kPi / 10.0f;
    if (c == n + 50) {
        closeHitWindows();
        end();
        return;
    }
    place();
    ++counter_;
}

}  // namespace act
