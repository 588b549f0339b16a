/*
 * Resolves the player against each collision model handle in three passes a frame. The line pass
 * tests the step from the mover's start to its last position and can push the player off the
 * polygon it hit. The sphere pass, centred on the last position plus its offset, takes back the
 * part of the step that went into touched walls, and the capsule pass lifts the player by half its
 * radius along the first touched polygon. Each pass does nothing until it is enabled, and the line
 * pass only records hits while no-push is set, as it is by default.
 */
#include "Application/Collision/GameObjectHandleCollider.h"

#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"

namespace obj {

// The checks run over the whole model.
static constexpr int WHOLE_MODEL = -1;

Vec3 GameObjectHandleLinerCollider::pushFrom(const LibHelper::ModelHit& hit, const Vec3& last) {
    // Moves from the hit point along the normal by 1 plus a tenth of the distance back to the last
    // position; a hit 20 away from last leaves the player 3 along the normal.
    const float away = 1.0f + LibHelper::length(LibHelper::sub(hit.position, last)) / 10.0f;
    return LibHelper::add(hit.position, LibHelper::scale(hit.normal, away));
}

void GameObjectHandleLinerCollider::update() {
    if (!enabled_) return;
    for (int model : owner_->getModels()) {
        LibHelper::ModelHit hit;
        LibHelper::collideLine(hit, WHOLE_MODEL, mover_->getStartPosition(), mover_->getLastPosition(), model);
        // hit_ is overwritten for each model, so afterwards it tells only whether the last model
        // in the list was hit.
        hit_ = hit.hit != 0;
        if (!hit_ || noPush_) continue;
        player_->setPosition(pushFrom(hit, mover_->getLastPosition()));
    }
}

Vec3 GameObjectHandleSphereCollider::slide(const std::vector<LibHelper::ModelHit>& hits, const Vec3& start, const Vec3& last,
                                           float moveDistance, float slideDivisor) {
    // Each distinct normal counts once; normals that cancel leave no push
    // (normalising a zero sum gives zero, never NaN).
    static std::vector<Vec3> normals;  // kept: the player slides along walls every frame
    // The static buffer keeps only its capacity between calls, because it is cleared before each
    // use.
    normals.clear();
    Vec3 sum;
    for (const LibHelper::ModelHit& hit : hits) {
        bool seen = false;
        for (const Vec3& n : normals) seen = seen || LibHelper::equals(n, hit.normal);
        if (seen) continue;
        normals.push_back(hit.normal);
        sum = LibHelper::add(sum, hit.normal);
    }
    const Vec3 n = LibHelper::normalize(sum);
    // h is how far back along the summed normal the step went. When h falls short of moveDistance
    // minus moveDistance / slideDivisor, the full move distance is used instead: a distance of 4
    // with divisor 4 uses 4 whenever h is below 3.
    float h = LibHelper::dot(LibHelper::sub(start, last), n);
    if (moveDistance - moveDistance / slideDivisor > h) h = moveDistance;
    return LibHelper::add(last, LibHelper::scale(n, h));
}

void GameObjectHandleSphereCollider::update() {
    if (!enabled_) return;
    for (int model : owner_->getModels()) {
        const Vec3 centre = LibHelper::add(mover_->getLastPosition(), offset_);
        // hits_ is cleared after a push, so the next model is tested with an empty list.
        LibHelper::collideSphere(hits_, WHOLE_MODEL, centre, radius_, model);
        if (hits_.empty()) continue;
        player_->setPosition(slide(hits_, mover_->getStartPosition(), mover_->getLastPosition(),
                                   mover_->getDistance(), slideDivisor_));
        hits_.clear();
    }
}

Vec3 GameObjectHandleCapsuleCollider::liftOut(const Vec3& position, const std::vector<LibHelper::ModelHit>& hits,
                                              float radius) {
    if (hits.empty()) return position;
    // Only the first hit's normal is used, with half the radius as the step.
    return LibHelper::add(position, LibHelper::scale(hits.front().normal, radius * 0.5f));
}

void GameObjectHandleCapsuleCollider::update() {
    if (!enabled_) return;
    std::vector<LibHelper::ModelHit> hits;
    for (int model : owner_->getModels()) {
        // The capsule is rebuilt from the player's current position for each model, so a lift from
        // one model moves the capsule that is tested against the next.
        bottom_ = LibHelper::add(player_->getPosition(), offset_);
        top_ = Vec3(bottom_.x, bottom_.y + height_, bottom_.z);
        LibHelper::collideCapsule(hits, WHOLE_MODEL, bottom_, top_, radius_, model);
        player_->setPosition(liftOut(player_->getPosition(), hits, radius_));
    }
}

GameObjectHandleCollider::GameObjectHandleCollider(GameObject* player, GameObjectMover3D* mover)
    : liner_(std::make_shared<GameObjectHandleLinerCollider>(this, player, mover)),
      sphere_(std::make_shared<GameObjectHandleSphereCollider>(this, player, mover)),
      capsule_(std::make_shared<GameObjectHandleCapsuleCollider>(this, player)) {}

void GameObjectHandleCollider::updateAll() {
    // The capsule runs last, so it starts from whatever player position the line and sphere passes
    // left.
    liner_->update();
    sphere_->update();
    capsule_->update();
}

}  // namespace obj
