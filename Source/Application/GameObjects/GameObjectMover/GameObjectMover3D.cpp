/*
 * Runs a straight move in the x/z plane over a set number of frames, keeping y as it is. A move is
 * stored first by set, setTarget or tryRandomTarget, then start or restart arms it, and update is
 * called once per frame to advance the owner by one equal step until the frame count runs out. The
 * origin is taken from the owner once, at construction, and random targets are kept near it.
 */
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"

#include <cmath>
#include <numbers>

#include "Application/GameObjects/GameObject/GameObject.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

GameObjectMover3D::GameObjectMover3D(GameObject* owner) : owner_(owner), origin_(owner->getPosition()) {}

void GameObjectMover3D::set(float distance, float angle, int frames) {
    distance_ = distance;
    angle_ = angle;
    frames_ = frames;
}

// The angle comes from atan2(dz, dx), so it is measured from +x toward +z: from (0,0) to (3,4)
// this stores distance 5 and angle atan2(4,3).
void GameObjectMover3D::setTarget(float x, float z, int frames) {
    const double dx = static_cast<double>(x) - owner_->getX();
    const double dz = static_cast<double>(z) - owner_->getZ();
    distance_ = static_cast<float>(std::sqrt(dx * dx + dz * dz));
    angle_ = static_cast<float>(std::atan2(dz, dx));
    frames_ = frames;
}

float GameObjectMover3D::tryRandomTarget(float radius, float distance, int frames) {
    // Scales the drawn number by 4π/10000 and shifts it down by 2π, so a draw of 5000 gives angle
    // 0.
    const float angle =
        static_cast<float>(LibHelper::random(10000) * 4.0 * std::numbers::pi / 10000.0 - 2.0 * std::numbers::pi);
    const double x = owner_->getX() + std::cos(static_cast<double>(angle)) * distance;
    const double z = owner_->getZ() + std::sin(static_cast<double>(angle)) * distance;
    const double dx = x - origin_.x;
    const double dz = z - origin_.z;
    const float away = static_cast<float>(std::sqrt(dx * dx + dz * dz));
    // When the end falls outside the radius the old move stays, and the caller can retry using the
    // returned distance.
    if (away < radius) {
        distance_ = distance;
        angle_ = angle;
        frames_ = frames;
    }
    return away;
}

void GameObjectMover3D::start() {
    moving_ = true;
    startPosition_ = owner_->getPosition();
    // Unlike restart, this clears the last position too.
    lastPosition_ = Vec3{};
    count_ = 0;
}

void GameObjectMover3D::restart() {
    moving_ = true;
    startPosition_ = owner_->getPosition();
    count_ = 0;
}

void GameObjectMover3D::stop() {
    moving_ = false;
    frames_ = 0;
    count_ = 0;
}

void GameObjectMover3D::update() {
    // The zero-frames test also guards the division below.
    if (!moving_ || frames_ == 0) return;
    const Vec3& p = owner_->getPosition();
    // Each step starts from where the owner stands now, so a move made elsewhere in the same frame
    // shifts the whole path.
    const double step = static_cast<double>(distance_) / frames_;
    lastPosition_ = Vec3(static_cast<float>(p.x + std::cos(static_cast<double>(angle_)) * step), p.y,
                         static_cast<float>(p.z + std::sin(static_cast<double>(angle_)) * step));
    owner_->setPosition(lastPosition_);
    if (++count_ >= frames_) {
        moving_ = false;
        frames_ = 0;
        count_ = 0;
    }
}

}  // namespace obj
