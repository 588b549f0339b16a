/*
 * Tests one enemy laser against the player each frame. It first records the laser's distance to
 * the camera target. Then, unless the player is already hurt, it checks whether the laser's quad
 * comes within a graze margin, and within a small hit range, of the player's aim point. Grazing
 * pays out on frame-count beats: experience and bomb time when the count modulo 10 is 1, and a
 * sound and score when the count is divisible by 5. A hit deals shot damage and leaves the laser
 * in place. The sibling actions are looked up in start, which must run before update.
 */
#include "Application/Collision/LaserCollision.h"

#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/Collision/ShotCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/Vec3.h"
#include "library/LibHelper/LibHelper.h"

namespace collision {

namespace {
// Beyond the kind's size: how near the body passes to graze, and to hit in either mode.
constexpr float kGrazeMargin2D = 60.0f;
constexpr float kGrazeMargin3D = 150.0f;
// Unlike the graze margin, the hit range gets no kind size added.
constexpr float kHitRange = 2.5f;
}  // namespace

LaserCollision::LaserCollision(GameMasterHandler* handler, act::LaserAction* owner)
    : BrimoEngineAbstruct(handler), owner_(owner) {}

// Any sibling may be missing and then stays null. update checks each one it uses, and it checks
// the player action before calling reaches, which uses it unguarded.
void LaserCollision::start() {
    cameraAction_ = owner_->findSibling<act::CameraAction>();
    playerAction_ = owner_->findSibling<act::PlayerAction>();
    bomAction_ = owner_->findSibling<act::PlayerBomAction>();
    damageAction_ = owner_->findSibling<act::PlayerDamageAction>();
    experienceAction_ = owner_->findSibling<act::PlayerExperienceAction>();
    scoreAction_ = owner_->findSibling<act::ScoreAction>();
}

// Zero when the resource list or the bullet images are not there, which leaves the bare graze
// margin.
float LaserCollision::kindSize(int kind) const {
    auto list = getResourceList();
    if (!list) return 0.0f;
    const auto* images = list->at<res::BulletImage>(res::SLOT_BULLET_IMAGE);
    return images ? images->getShotRadius(kind) : 0.0f;
}

bool LaserCollision::reaches(const obj::GOBulletLaser& laser, float range) const {
    const Vec3 hitPoint = playerAction_->getAimPoint();
    if (getHandler()->is2DMode()) return laser.getCollider()->hitCircle(hitPoint, range);
    return laser.getCollider()->hitScreenPoint(hitPoint, range);
}

void LaserCollision::storeDistance(obj::GOBulletLaser& laser) const {
    Vec3 target{};
    if (cameraAction_ != nullptr && cameraAction_->getCamera()) target = cameraAction_->getCamera()->getTarget();
    laser.setDistanceToCameraTarget(LibHelper::length(LibHelper::sub(laser.getPosition(), target)));
}

void LaserCollision::update(obj::GOBulletLaser& laser) {
    // The distance is stored before the early returns, so even a laser that cannot hit keeps it
    // current.
    storeDistance(laser);
    if (playerAction_ == nullptr || !laser.isCollision()) return;
    if (damageAction_ != nullptr && damageAction_->isDamaged()) return;
    // For example, in 2D a kind whose shot radius is 12 grazes within 60 + 12 = 72.
    const float margin = (getHandler()->is2DMode() ? kGrazeMargin2D : kGrazeMargin3D) + kindSize(laser.getIndex());
    const auto player = playerAction_->getPlayer();
    if (reaches(laser, margin)) {
        const int count = laser.getFrameCount();
        // Over frame counts 1 to 20 spent in graze range, counts 1 and 11 pay experience (twice in
        // all), and counts 5, 10, 15 and 20 add 10 score each, for 40.
        if (count % 10 == 1) {
            if (experienceAction_ != nullptr) experienceAction_->addGrazeExperience();
            // Bomb time is not added while a bomb is active.
            if (bomAction_ == nullptr || !bomAction_->isBombActive()) player->getStatus()->addBomTime(1);
        }
        if (count % 5 == 0) {
            if (auto sound = getSoundPlayer()) sound->playSe(20);
            if (scoreAction_ != nullptr) scoreAction_->add(10);
        }
    }
    // The hit test does not wait for a beat and the laser is not erased, so contact is checked
    // again on every later frame that passes the damage check.
    if (reaches(laser, kHitRange) && damageAction_ != nullptr)
        damageAction_->damage(ShotCollision::hitDamage(player->getStatus()->getHp()));
}

}  // namespace collision
