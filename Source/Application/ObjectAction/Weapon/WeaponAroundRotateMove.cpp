/*
 * Runs one circling swing. start places the weapon 130 units from the holder, opposite the given
 * direction. Each step, called once a frame, advances a counter: it disables the owner, opens the
 * weapon's windows at the wind-up, turns the weapon one full circle over ten frames, closes the
 * hit windows, and ends the move.
 */
#include "Application/ObjectAction/Weapon/WeaponAroundRotateMove.h"

#include <cmath>
#include <numbers>

#include "Application/GameObjects/GOWeapon/GOWeapon.h"

namespace act {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadius = 130.0f;
}  // namespace

void WeaponAroundRotateMove::start(float angle) {
    running_ = true;
    // Adding pi starts the weapon on the side of the holder opposite the given direction.
    angle_ = angle + kPi;
    place();
    parts_.weapon->updateHitPolygon();
    counter_ = 0;
}

void WeaponAroundRotateMove::place() {
    const Vec3& h = parts_.holder->getPosition();
    Vec3 p(h.x + kRadius * std::cos(angle_), h.y + kRadius * std::sin(angle_), h.z);
    // Outside 2D the circle lies in the x-z plane at a fixed height of 200 and is shifted 30 along
    // z; the 2D point is discarded.
    if (!is2D()) p = Vec3(h.x + kRadius * std::cos(angle_), 200.0f, h.z + kRadius * std::sin(angle_) + 30.0f);
    parts_.weapon->setPosition(p);
    parts_.weapon->setAngle(angle_);
}

void WeaponAroundRotateMove::step() {
    if (!running_) return;
    const int c = counter_;
    const int n = parts_.windUp;
    if (c == 1) disableOwner();
    if (c == n) openWindows();
    // Ten steps of pi/5 make one full turn with the angle decreasing. With windUp 5 the turn
    // happens on counters 6 through 15.
    if (c > n && c <= n + 10) angle_ -= kPi / 5.0f;
    if (c == n + 10) closeHitWindows();
    if (c == n + 40) {
        end();
        return;
    }
    place();
    ++counter_;
}

}  // namespace act
