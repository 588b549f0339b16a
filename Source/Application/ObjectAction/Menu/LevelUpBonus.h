#pragma once
// The four level-up bonuses and their limits, applied to the character in play.
#include "Application/ObjectAction/ObjectAction.h"

namespace component {
class ObjectActionComponent;
}
namespace obj {
class GOCPlayerStatus;
}

namespace act {

class PlayerAction;

class LevelUpBonus : public ObjectAction {
public:
    enum Choice : int { SHOT = 0, MELEE = 1, LIFE = 2, NOTHING = 3, CHOICE_COUNT = 4 };

    LevelUpBonus(GameMasterHandler* handler, component::ObjectActionComponent* component);

    // The effect of a choice; any other number does nothing.
    void apply(int choice);
    // Whether a choice is still below its limit (nothing always is).
    static bool isAccepted(const obj::GOCPlayerStatus& status, int choice);

private:
    PlayerAction* playerAction_ = nullptr;
};

}  // namespace act
