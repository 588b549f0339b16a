#pragma once
// The full-screen frame of the head-up display, one for each mode.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class StatusPanelAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
    void draw() override;
};

}  // namespace act
