#pragma once
// Owns the stage's event areas and runs the one event script that is active.
#include "Application/ObjectAction/ObjectAction.h"

namespace script {
class EventScript;
}

namespace act {

class EventAreaAction : public ObjectAction {
public:
    explicit EventAreaAction(GameMasterHandler* handler) : ObjectAction(handler) {}

    // The running event script, or none.
    script::EventScript* getRunningScript() const { return eventScript_; }

private:
    script::EventScript* eventScript_ = nullptr;
};

}  // namespace act
