#pragma once
// The current character's melee weapon, tested against the enemies every frame.
#include <memory>

#include "Application/ObjectAction/Weapon/WeaponAction.h"

namespace collision {
class PlayerWeaponCollision;
}

namespace act {

class PlayerAction;

class PlayerWeaponAction : public WeaponAction {
public:
    explicit PlayerWeaponAction(GameMasterHandler* handler);
    ~PlayerWeaponAction() override;

    void start() override;
    void update() override;

    // (melee power of the character + the weapon's hit damage) x the weapon's multiplier.
    int getHitDamage() const;
    collision::PlayerWeaponCollision* getCollision() const { return collision_.get(); }

private:
    std::shared_ptr<collision::PlayerWeaponCollision> collision_;
    PlayerAction* playerAction_ = nullptr;
};

}  // namespace act
