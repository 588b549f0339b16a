/*
 * Handles one enemy shot against the player each frame. It stores the shot's distance to the
 * character, tests the shot for a graze or a hit on the player's aim point, and, if the shot is
 * still active, lets a fully charged counter swing of the melee weapon erase it. A graze is paid
 * once per shot, tracked by the shot's graze state. A hit deals damage worked out from the
 * player's hp and erases the shot through the owner. Sibling actions are found in start, which
 * must run before update. hitDamage is also used by the laser test.
 */
#include "Application/Collision/ShotCollision.h"

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace collision {

ShotCollision::ShotCollision(GameMasterHandler* handler, act::ShotAction* owner)
    : BrimoEngineAbstruct(handler), owner_(owner) {}

void ShotCollision::start() {
    playerAction_ = owner_->findSibling<act::PlayerAction>();
    bomAction_ = owner_->findSibling<act::PlayerBomAction>();
    weaponAction_ = owner_->findSibling<act::PlayerWeaponAction>();
    damageAction_ = owner_->findSibling<act::PlayerDamageAction>();
    experienceAction_ = owner_->findSibling<act::PlayerExperienceAction>();
    scoreAction_ = owner_->findSibling<act::ScoreAction>();
}

// Damage is hp modulo 4, with 4 in place of any remainder below 1. For example, hp 10 gives 2, hp
// 8 gives 4, and a negative remainder also gives 4.
int ShotCollision::hitDamage(int hp) {
    const int broken = hp % 4;
    return broken < 1 ? 4 : broken;
}

float ShotCollision::kindSize(int kind) const {
    auto list = getResourceList();
    if (!list) return 0.0f;
    const auto* images = list->at<res::BulletImage>(res::SLOT_BULLET_IMAGE);
    return images ? images->getShotRadius(kind) : 0.0f;
}

Vec3 ShotCollision::onScreen(const Vec3& world) const {
    if (getHandler()->is2DMode()) return Vec3(world.x, world.y, 0.0f);
    const Vec3 p = LibHelper::worldToScreen(world);
    return Vec3(p.x, p.y, 0.0f);
}

void ShotCollision::update(obj::GOBulletShot& shot) {
    storeDistance(shot);
    // Without a character there is nothing to graze or hit, but the distance above is still
    // stored.
    if (playerAction_ == nullptr || !playerAction_->getPlayer()) return;
    grazeAndHit(shot);
    if (shot.isActive()) meleeCancel(shot);
}

// The shot's out-of-field rule reads its distance to the character; without a
// player it is taken from the origin, where shots then start.
void ShotCollision::storeDistance(obj::GOBulletShot& shot) const {
    Vec3 player{};
    if (playerAction_ != nullptr)
        if (auto character = playerAction_->getPlayer()) player = character->getPosition();
    shot.setDistanceToCameraTarget(LibHelper::length(LibHelper::sub(shot.getPosition(), player)));
}

void ShotCollision::grazeAndHit(obj::GOBulletShot& shot) {
    if (damageAction_ != nullptr && damageAction_->isDamaged()) return;
    obj::GameObjectCircleCollider& collider = *shot.getCollider();
    collider.setFlat(true);
    const Vec3 p = onScreen(shot.getPosition());
    const Vec3 hitPoint = playerAction_->getAimPoint();
    // The kind's radius is scaled by the shot's size. For example, size 2 with radius 6 widens
    // both ranges by 12.
    const float e = shot.getSize() * kindSize(shot.getIndex());
    const auto player = playerAction_->getPlayer();
    // Graze state 0 means not yet grazed; setting it to 1 keeps a shot from paying twice while it
    // stays in range.
    if (shot.getGrazeState() == 0 && collider.hitTest(hitPoint, p, playerAction_->getGrazeRange() + e)) {
        shot.setGrazeState(1);
        shot.getShake().start(7, 25);
        if (experienceAction_ != nullptr) experienceAction_->addGrazeExperience();
        if (bomAction_ == nullptr || !bomAction_->isBombActive()) player->getStatus()->addBomTime(1);
        if (auto sound = getSoundPlayer()) sound->playSe(20);
        if (scoreAction_ != nullptr) scoreAction_->add(10);
    }
    // The hit test runs whatever the graze result, so a shot can graze and hit in the same frame.
    if (collider.hitTest(hitPoint, p, playerAction_->getHitRange() + e)) {
        if (damageAction_ != nullptr) damageAction_->damage(hitDamage(player->getStatus()->getHp()));
        owner_->erase(shot.getPoolIndex(), true);
    }
}

void ShotCollision::meleeCancel(obj::GOBulletShot& shot) {
    // Protected shots are never cancelled by the weapon.
    if (shot.isMeleeProtect() || weaponAction_ == nullptr) return;
    const obj::GOWeapon& weapon = *weaponAction_->getWeapon();
    if (!weapon.isActive() || !weapon.isCounterActive() || !weapon.getStatus()) return;
    // Only a full charge cancels: the charge count must reach the weapon's charge time.
    if (weaponAction_->getChargeCount() < weapon.getStatus()->getChargeTime()) return;
    const float size = kindSize(shot.getIndex());
    // The reach is the bare kind radius, without the size factor used for grazing.
    const bool reached = getHandler()->is2DMode()
                             ? weapon.getCollider()->hitCircle(shot.getPosition(), size)
                             : weapon.getCollider()->hitScreenPoint(onScreen(shot.getPosition()), size);
    if (reached) owner_->erase(shot.getPoolIndex(), true);
}

}  // namespace collision
