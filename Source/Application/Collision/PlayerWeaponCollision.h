#pragma once
// The player's melee weapon against the bosses and the minions while its hit window is open.
// The damage grows with the charge; a hit closes the window, the rest of the pass still hits.
#include "Application/BrimoEngineAbstruct.h"
#include "library/LibHelper/Vec3.h"

namespace component {
class ObjectActionComponent;
}
namespace obj {
class GOWeapon;
}
namespace act {
class BossAction;
class BossBulletWeaponAction;
class MinionAction;
class PlayerAction;
class PlayerWeaponAction;
class ScoreAction;
}  // namespace act

namespace collision {

class PlayerWeaponCollision : public BrimoEngineAbstruct {
public:
    explicit PlayerWeaponCollision(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}

    void start(component::ObjectActionComponent* actions);
    void update(obj::GOWeapon& weapon);

    // The swing's figures as of the last frame it could hit.
    bool isPartialCharge() const { return partialCharge_; }
    int getHitTimer() const { return hitTimer_; }
    int getDamage() const { return damage_; }

private:
    // Damage, score, hit-stop and, after a full charge, the enchants, for one target.
    template <class Target>
    void hit(obj::GOWeapon& weapon, Target& target, int slot, bool boss);

    act::MinionAction* minionAction_ = nullptr;
    act::BossAction* bossAction_ = nullptr;
    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerWeaponAction* weaponAction_ = nullptr;
    act::BossBulletWeaponAction* bossWeaponAction_ = nullptr;
    act::ScoreAction* scoreAction_ = nullptr;
    bool partialCharge_ = false;
    int hitTimer_ = 0;
    int damage_ = 0;
};

}  // namespace collision
