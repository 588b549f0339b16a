#pragma once
// Keys of the difficulty menu: cancel closes it and advances the event that
// opened it, then the shot key sets the difficulty (both in one frame).
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class DifficultyMenuAction;
class EventAreaSceneCounterAction;

class KeyControlDifficultySelectMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

private:
    DifficultyMenuAction* menu_ = nullptr;
    EventAreaSceneCounterAction* sceneCounter_ = nullptr;
};

}  // namespace act
