#pragma once
// Novel editor: the current scene's item list.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditSceneItemListAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
