#pragma once
// One player shot against the minions and the bosses, on the screen. A hit
// makes the shot vanish with its hit effect and lands the damage in the
// enemy's next update.
#include "Application/BrimoEngineAbstruct.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOBulletPlayerShoot;
}

namespace act {
class BossAction;
class MinionAction;
class PlayerAction;
class PlayerShootAction;
class ScoreAction;
}  // namespace act

namespace collision {

class PlayerShootCollision : public BrimoEngineAbstruct {
public:
    PlayerShootCollision(GameMasterHandler* handler, act::PlayerShootAction* owner);

    // Finds the actions it reports to, among its owner's siblings.
    void start();
    // Nothing for a shot that is not live.
    void update(obj::GOBulletPlayerShoot& shot);

    // Shot power + the shot's power + the strength bonus, as of the last update.
    int getDamage() const { return damage_; }

private:
    // The hit reach of the shot's kind.
    float shotSize(obj::GOBulletPlayerShoot& shot) const;
    Vec3 onScreen(const Vec3& world) const;
    void hit(obj::GOBulletPlayerShoot& shot);

    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerShootAction* owner_;
    act::MinionAction* minionAction_ = nullptr;
    act::BossAction* bossAction_ = nullptr;
    act::ScoreAction* scoreAction_ = nullptr;
    int damage_ = 0;
};

}  // namespace collision
