#pragma once
// The minions of the game scene.
#include "Application/ObjectAction/Enemy/EnemyAction.h"

namespace act {

class MinionAction : public EnemyAction {
public:
    using EnemyAction::EnemyAction;
};

}  // namespace act
