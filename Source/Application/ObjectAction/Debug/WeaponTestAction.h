#pragma once
// The weapon test: two test scythes appended to the character's weapon list.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class WeaponTestAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
};

}  // namespace act
