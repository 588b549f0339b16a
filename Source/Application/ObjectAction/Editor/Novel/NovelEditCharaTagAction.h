#pragma once
// Novel editor: the character tag block.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEditCharaTagAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
