#pragma once
// Novel editor: shows or hides the panels.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditGUIWiewChangeAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
