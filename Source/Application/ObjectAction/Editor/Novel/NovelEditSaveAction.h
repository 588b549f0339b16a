#pragma once
// Novel editor: writes the edited scene into the script and restarts the event.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditSaveAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
