/*
 * Wraps the library camera. The object's position, moved by its 3D mover during update, is the
 * eye, and target_ is the look-at point handed over in draw. activate resets the object, points
 * the target at the origin and clears the orbit angle.
 */
#include "Application/GameObjects/GOCamera/GOCamera.h"

#include "library/LibHelper/LibHelper3D.h"

namespace obj {

GOCamera::GOCamera(GameMasterHandler* handler) : GameObject(handler) {
    LibHelper::setLighting(0);
    mover_ = std::make_shared<GameObjectMover3D>(this);
    LibHelper::setCameraNearFar(kNear, kFar);
}

void GOCamera::activate() {
    reset();
    setActive(true);
    target_ = Vec3{};
    orbitAngle_ = 0.0f;
}

void GOCamera::draw() {
    if (!isActive()) return;
    LibHelper::setCameraPositionAndTarget(getPosition(), target_);
}

void GOCamera::update() {
    if (!isActive()) return;
    LibHelper::setCameraNearFar(kNear, kFar);
    mover_->update();
}

float GOCamera::getDistanceTo(const Vec3& point) const {
    // This is the straight-line distance from the eye. A point 300 to the side and 400 ahead gives
    // 500.
    return LibHelper::length(LibHelper::sub(point, getPosition()));
}

void GOCamera::applyPositionAndAngles(float vertical, float horizontal, float twist) {
    LibHelper::setCameraPositionAndAngle(getPosition(), vertical, horizontal, twist);
}

void GOCamera::setZBuffer(bool on) { LibHelper::setZBuffer(on ? 1 : 0); }

}  // namespace obj
