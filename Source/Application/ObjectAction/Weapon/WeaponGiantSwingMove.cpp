/*
 * Runs the large swing. start enlarges the weapon to size 3 and sets the swing angle 120 degrees
 * past the given direction. Each frame's step disables the owner at counter 1 and opens the
 * windows at the wind-up. It then sweeps one full turn over 40 frames, closes the hit windows, and
 * ends the move at wind-up plus 70.
 */
#include "Application/ObjectAction/Weapon/WeaponGiantSwingMove.h"

#include <cmath>
#include <numbers>

#include "Application/GameObjects/GOWeapon/GOWeapon.h"

namespace act {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

void WeaponGiantSwingMove::start(float angle) {
    baseAngle_ = angle;
    running_ = true;
    swingAngle_ = angle + 2.0f * kPi / 3.0f;
    place();
    parts_.weapon->setSize(3.0f);
    parts_.weapon->updateHitPolygon();
    counter_ = 0;
}

void WeaponGiantSwingMove::place() {
    const Vec3& h = parts_.holder->getPosition();
    // The pivot lies 100 units from the holder, opposite the base angle. The weapon sits 400 units
    // from that pivot, at the swing angle.
    const float b = baseAngle_ + kPi;
    const float s = swingAngle_;
    Vec3 p(h.x + 400.0f * std::cos(s) + 100.0f * std::cos(b), h.y + 400.0f * std::sin(s) + 100.0f * std::sin(b),
           h.z);
    if (!is2D())
        p = Vec3(h.x + 400.0f * std::cos(s) + 100.0f * std::cos(b), 200.0f,
                 h.z + 400.0f * std::sin(s) + 30.0f + 100.0f * std::sin(b));
    parts_.weapon->setPosition(p);
    parts_.weapon->setAngle(s);
}

void WeaponGiantSwingMove::step() {
    if (!running_) return;
    const int c = counter_;
    const int n = parts_.windUp;
    if (c == 1) disableOwner();
    if (c == n) openWindows();
    // Forty steps of pi/20 add up to 2pi, so the sweep finishes where it began.
    if (c > n && c <= n + 40) swingAngle_ -= kPi / 20.0f;
    if (c == n + 40) closeHitWindows();
    if (c == n + 70) {
        end();
        return;
    }
    place();
    ++counter_;
}

}  // namespace act
