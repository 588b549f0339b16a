#pragma once
// Buttons of the event editor: create an event area, export the event list.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EventEdittorButtonClickAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
