#include "Application/Collision/PlayerWeaponCollision.h"

namespace collision {

void PlayerWeaponCollision::start(component::ObjectActionComponent* component) { component_ = component; }

void PlayerWeaponCollision::update(obj::GOWeapon& weapon) { (void)weapon; }

}  // namespace collision
