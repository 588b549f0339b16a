#pragma once
// Keys of the save menu: cancel closes it and advances the event that opened
// it, then the shot key saves into the slot under the cursor (both in one frame).
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class SaveMenuAction;
class EventAreaSceneCounterAction;

class KeyControlSaveMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

private:
    SaveMenuAction* menu_ = nullptr;
    EventAreaSceneCounterAction* sceneCounter_ = nullptr;
};

}  // namespace act
