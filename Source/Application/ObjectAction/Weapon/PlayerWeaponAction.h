#pragma once
// The current character's melee weapon: swings the equipped weapon of the
// character's collected ones and tests it against the enemies each frame.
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

    // Holder := the current character; wind-up 0; the weapon hidden; then the
    // base start. Run again after every character change.
    void start() override;
    // The collision's per-frame test.
    void onFrame() override;

    // Takes out the equipped weapon and starts its move. Nothing without a
    // collected weapon or with an equipped index outside the list.
    void swing();
    // (melee_power + the weapon's hit_damage) x its damage multiplier.
    int getHitDamage() const;

    collision::PlayerWeaponCollision* getCollision() const { return collision_.get(); }

private:
    PlayerAction* playerAction_ = nullptr;
    std::shared_ptr<collision::PlayerWeaponCollision> collision_;
};

}  // namespace act
