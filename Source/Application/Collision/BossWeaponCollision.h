#pragma once
// A boss's melee weapon against the player. A touch hurts 30 frames later, so that the player's
// counter can still cancel it; a counter hurts the boss instead.
#include "Application/BrimoEngineAbstruct.h"

namespace component {
class ObjectActionComponent;
}
namespace act {
class BossAction;
class BossWeaponAction;
class EffectAction;
class InvokeListAction;
class PlayerAction;
class PlayerDamageAction;
class PlayerWeaponAction;
}  // namespace act

namespace collision {

class BossWeaponCollision : public BrimoEngineAbstruct {
public:
    explicit BossWeaponCollision(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}

    void start(component::ObjectActionComponent* actions, act::BossWeaponAction* owner);
    // The boss weapon of the boss in the slot, once a frame.
    void update(int bossSlot);

    // The invoke-list slot of the hurt still to come; -1 when none.
    int getPendingHit() const { return pendingHit_; }
    // How near the player's counter must reach at the difficulty: 1000, 800, 600, then 400.
    static float counterRange(int difficulty);

private:
    void counterDamage();
    void hitReaction();
    // The square reaches the player's hit point within the range (on the screen in 3D).
    bool reaches(const act::BossWeaponAction& weapon, float range) const;

    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerDamageAction* damageAction_ = nullptr;
    act::PlayerWeaponAction* playerWeaponAction_ = nullptr;
    act::BossAction* bossAction_ = nullptr;
    act::BossWeaponAction* owner_ = nullptr;
    act::EffectAction* effectAction_ = nullptr;
    act::InvokeListAction* invokeList_ = nullptr;
    int bossSlot_ = 0;
    int pendingHit_ = -1;
};

}  // namespace collision
