#include "Application/Collision/BossWeaponCollision.h"

namespace collision {

void BossWeaponCollision::start(component::ObjectActionComponent* component, act::BossWeaponAction* owner) {
    (void)component;
    owner_ = owner;
}

void BossWeaponCollision::update(int bossSlot) { bossSlot_ = bossSlot; }

}  // namespace collision
