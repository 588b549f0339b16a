/*
 * Checks one player shot each frame against the minions and then the bosses. Positions are
 * compared in the x/y plane in 2D, and in screen pixels after projection in 3D. The damage is
 * recomputed on every update from the shot's power plus the player's shot power and strength
 * bonus. Every touched minion takes the damage, and only if none was touched are the bosses tried,
 * and then only while the boss action reports them vulnerable. start must fill in the sibling
 * actions first.
 */
#include "Application/Collision/PlayerShootCollision.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace collision {

namespace {

// Strictly inside: a point on the rim does not hit.
bool within(const Vec3& a, const Vec3& b, double reach) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    // Only x and y count; z is ignored in both modes.
    return std::sqrt(dx * dx + dy * dy) < reach;
}

}  // namespace

PlayerShootCollision::PlayerShootCollision(GameMasterHandler* handler, act::PlayerShootAction* owner)
    : BrimoEngineAbstruct(handler), owner_(owner) {}

void PlayerShootCollision::start() {
    playerAction_ = owner_->findSibling<act::PlayerAction>();
    minionAction_ = owner_->findSibling<act::MinionAction>();
    bossAction_ = owner_->findSibling<act::BossAction>();
    scoreAction_ = owner_->findSibling<act::ScoreAction>();
}

float PlayerShootCollision::shotSize(obj::GOBulletPlayerShoot& shot) const {
    auto list = getResourceList();
    if (!list) return 0.0f;
    const auto* images = list->at<res::BulletImage>(res::SLOT_BULLET_IMAGE);
    return images ? images->getPlayerShotRadius(shot.getIndex()) : 0.0f;
}

Vec3 PlayerShootCollision::onScreen(const Vec3& world) const {
    if (getHandler()->is2DMode()) return Vec3(world.x, world.y, 0.0f);
    const Vec3 p = LibHelper::worldToScreen(world);
    return Vec3(p.x, p.y, 0.0f);
}

void PlayerShootCollision::hit(obj::GOBulletPlayerShoot& shot) {
    shot.vanish(true);
    if (auto sound = getSoundPlayer()) sound->playSe(17);
    if (scoreAction_ != nullptr) scoreAction_->add(70);
}

void PlayerShootCollision::update(obj::GOBulletPlayerShoot& shot) {
    if (!shot.isActive()) return;
    // Rebuilt from the shot's own power on each update, for example 3 + 5 + 2 = 10, so nothing
    // carries over from the previous shot.
    damage_ = shot.getPower();
    if (playerAction_ != nullptr) {
        const auto player = playerAction_->getPlayer();
        if (player && player->getStatus())
            damage_ += player->getStatus()->getShotPower() + player->getStatus()->getShotStrengthUp();
    }
    const Vec3 p = onScreen(shot.getPosition());
    // In 3D, a shot whose projection leaves the 1920x1080 area vanishes without the hit effect. In
    // 2D there is no such cut, since the positions are world x/y.
    if (!getHandler()->is2DMode() && (p.x < 0.0f || p.y < 0.0f || p.x > 1920.0f || p.y > 1080.0f)) {
        shot.vanish(false);
        return;
    }
    // Minions are reached at the shot size plus 80 and bosses at the shot size plus 150; a point
    // exactly at that distance misses.
    const double reach = static_cast<double>(shotSize(shot));
    if (minionAction_ != nullptr) {
        bool struck = false;
        for (const auto& minion : minionAction_->getMinions()) {
            if (!minion->isActive()) continue;
            // The on-screen test converts a world position: it means nothing in 2D.
            if (!getHandler()->is2DMode() && !minion->isOnScreen()) continue;
            // In 3D the minion's draw position is projected, not its logic position.
            const Vec3 q = getHandler()->is2DMode() ? onScreen(minion->getPosition()) : onScreen(minion->getDrawPosition());
            if (!within(q, p, reach + 80.0)) continue;
            // The loop goes on after a hit, so one shot can damage every minion it overlaps in the
            // same frame; hit then runs once per minion, adding 70 score each time.
            hit(shot);
            minionAction_->addDamage(minion->getPoolIndex(), damage_);
            struck = true;
        }
        // A shot spent on minions is back at its reset place: it must not hit a boss from there.
        if (struck) return;
    }
    if (bossAction_ == nullptr || !bossAction_->isVulnerable()) return;
    const auto& bosses = bossAction_->getBosses();
    // The index into the boss list serves as the boss slot for addDamage, and one shot can
    // likewise hit several bosses.
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        if (!bosses[i]->isActive()) continue;
        if (!within(onScreen(bosses[i]->getPosition()), p, reach + 150.0)) continue;
        hit(shot);
        bossAction_->addDamage(static_cast<int>(i), damage_);
    }
}

}  // namespace collision
