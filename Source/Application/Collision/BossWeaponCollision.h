#pragma once
// A boss's melee weapon against the player, and the player's counter.
#include "Application/BrimoEngineAbstruct.h"

namespace component {
class ObjectActionComponent;
}
namespace act {
class BossWeaponAction;
}

namespace collision {

class BossWeaponCollision : public BrimoEngineAbstruct {
public:
    using BrimoEngineAbstruct::BrimoEngineAbstruct;

    // Finds the actions it reports to and keeps its owner.
    void start(component::ObjectActionComponent* component, act::BossWeaponAction* owner);
    // The per-frame test of the weapon held by the boss in the slot.
    void update(int bossSlot);

private:
    act::BossWeaponAction* owner_ = nullptr;
    int bossSlot_ = 0;
};

}  // namespace collision
