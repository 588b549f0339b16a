#pragma once
// Owns the stage's event areas and runs the one event script that is active.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCPlayer;
}

namespace script {
class EventScript;
}

namespace act {

class EventAreaAction : public ObjectAction {
public:
    explicit EventAreaAction(GameMasterHandler* handler) : ObjectAction(handler) {}

    // The running event script, or none.
    script::EventScript* getRunningScript() const { return eventScript_; }
    bool isEventRunning() const { return eventScript_ != nullptr; }
    // The character the event areas test against.
    void setPlayer(const std::shared_ptr<obj::GOCPlayer>& player) { player_ = player; }

private:
    script::EventScript* eventScript_ = nullptr;
    std::shared_ptr<obj::GOCPlayer> player_;
};

}  // namespace act
