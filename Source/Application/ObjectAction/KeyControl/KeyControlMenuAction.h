#pragma once
// Keys of the open in-game menu: close, page left and right, decide.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class InGameMenuAction;

class KeyControlMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

private:
    InGameMenuAction* menu_ = nullptr;
};

}  // namespace act
