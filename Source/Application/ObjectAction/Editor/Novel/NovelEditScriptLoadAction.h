#pragma once
// Novel editor: the script file panel (new, load, export).
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditScriptLoadAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
