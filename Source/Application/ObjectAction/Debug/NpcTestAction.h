#pragma once
// The NPC test: nine NPCs of the sample kinds with the test talk scripts.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NpcTestAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
};

}  // namespace act
