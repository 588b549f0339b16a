#pragma once
// One enemy shot against the player. Its distance to the current character is
// stored in the shot each frame, for the shot's out-of-field rule.
#include "Application/BrimoEngineAbstruct.h"

namespace obj {
class GOBulletShot;
}

namespace act {
class PlayerAction;
class ShotAction;
}  // namespace act

namespace collision {

class ShotCollision : public BrimoEngineAbstruct {
public:
    ShotCollision(GameMasterHandler* handler, act::ShotAction* owner);

    // Finds the actions it reads, among its owner's siblings.
    void start();
    // For one live shot, right after it moved.
    void update(obj::GOBulletShot& shot);

private:
    void storeDistance(obj::GOBulletShot& shot) const;

    act::ShotAction* owner_;
    act::PlayerAction* playerAction_ = nullptr;
};

}  // namespace collision
