#include "Application/Collision/GameObjectCircleCollider.h"

#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

// The gap left beyond touching distance, so the next frame does not push again.
static constexpr float PUSH_MARGIN = 0.025f;

void GameObjectCircleCollider::pushOut(const Obstacle& obstacle) {
    if (obstacle.position == nullptr) return;
    const Vec3 centre = LibHelper::add(*obstacle.position, offset_);
    const Vec3 d = LibHelper::sub(owner_->getPosition(), centre);
    const float reach = radius_ + obstacle.radius;
    if (LibHelper::length(d) > reach) return;
    Vec3 away = LibHelper::normalize(d);
    // Exactly on the centre there is no way out to prefer: leave along +x.
    if (LibHelper::length(away) == 0.0f) away = Vec3(1.0f, 0.0f, 0.0f);
    owner_->setPosition(LibHelper::add(centre, LibHelper::scale(away, reach + PUSH_MARGIN)));
}

void GameObjectCircleCollider::pushOutAll() {
    if (!pushOut_) return;
    for (const Obstacle& obstacle : obstacles_) pushOut(obstacle);
}

bool GameObjectCircleCollider::hitTest(const Vec3& a, const Vec3& b, float radius) const {
    Vec3 p = a;
    Vec3 q = b;
    if (flat_) p.z = q.z = 0.0f;
    return radius > LibHelper::length(LibHelper::sub(q, p));
}

bool GameObjectCircleCollider::hitTestOwner(const Vec3& point, float radius) const {
    return hitTest(point, owner_->getPosition(), radius);
}

}  // namespace obj
