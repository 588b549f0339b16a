#pragma once
// Novel editor: editing one item of the scene.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditItemAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
