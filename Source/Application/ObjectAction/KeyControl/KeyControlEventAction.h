#pragma once
// The shot key during an event: first it reveals the text being typed, then
// it advances the event to its next scene.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EventAreaAction;
class EventAreaSceneCounterAction;
class FaderAction;
class NovelAction;
class InGameHelpPageAction;

class KeyControlEventAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // Only with an event running, no fade, no automatic skip pending and the
    // event not waiting on a menu it opened (its scene counter stopped).
    void update() override;

private:
    EventAreaAction* eventArea_ = nullptr;
    EventAreaSceneCounterAction* sceneCounter_ = nullptr;
    FaderAction* fader_ = nullptr;
    NovelAction* novel_ = nullptr;
    InGameHelpPageAction* help_ = nullptr;
};

}  // namespace act
