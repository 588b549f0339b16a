#pragma once
// The player's melee weapon against the bosses and the minions.
#include "Application/BrimoEngineAbstruct.h"

namespace component {
class ObjectActionComponent;
}
namespace obj {
class GOWeapon;
}

namespace collision {

class PlayerWeaponCollision : public BrimoEngineAbstruct {
public:
    using BrimoEngineAbstruct::BrimoEngineAbstruct;

    // Finds the actions it reports to.
    void start(component::ObjectActionComponent* component);
    // The per-frame test of the weapon.
    void update(obj::GOWeapon& weapon);

private:
    component::ObjectActionComponent* component_ = nullptr;
};

}  // namespace collision
