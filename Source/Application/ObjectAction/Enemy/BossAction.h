#pragma once
// The bosses of the game scene.
#include "Application/ObjectAction/Enemy/EnemyAction.h"

namespace act {

class BossAction : public EnemyAction {
public:
    using EnemyAction::EnemyAction;
};

}  // namespace act
