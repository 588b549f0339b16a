#pragma once
// The screen fader. So far only whether a fade runs (read by the event key
// routing); the fades themselves are still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class FaderAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    bool isActive() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace act
