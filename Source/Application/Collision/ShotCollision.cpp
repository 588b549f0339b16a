#include "Application/Collision/ShotCollision.h"

#include <cmath>

#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace collision {

ShotCollision::ShotCollision(GameMasterHandler* handler, act::ShotAction* owner)
    : BrimoEngineAbstruct(handler), owner_(owner) {}

void ShotCollision::start() { playerAction_ = owner_->findSibling<act::PlayerAction>(); }

void ShotCollision::update(obj::GOBulletShot& shot) {
    if (!shot.isActive()) return;
    storeDistance(shot);
}

// Without a player the distance is taken from the origin, where shots then start.
void ShotCollision::storeDistance(obj::GOBulletShot& shot) const {
    Vec3 player{};
    if (playerAction_ != nullptr)
        if (auto character = playerAction_->getPlayer()) player = character->getPosition();
    const Vec3& p = shot.getPosition();
    const double dx = static_cast<double>(p.x) - player.x, dy = static_cast<double>(p.y) - player.y,
                 dz = static_cast<double>(p.z) - player.z;
    shot.setDistanceToCameraTarget(static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz)));
}

}  // namespace collision
