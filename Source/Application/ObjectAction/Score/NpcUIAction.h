#pragma once
// The talk markers over the NPCs that still have something to say, in 3D play
// while no event runs.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NpcAction;
class EventAreaAction;
class PlayerCommonDataAction;

class NpcUIAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;

private:
    NpcAction* npcAction_ = nullptr;
    EventAreaAction* eventAreaAction_ = nullptr;
    PlayerCommonDataAction* playerCommonDataAction_ = nullptr;
};

}  // namespace act
