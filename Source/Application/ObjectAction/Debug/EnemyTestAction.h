#pragma once
// The enemy test: one sturdy minion that drops ten items.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EnemyTestAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
};

}  // namespace act
