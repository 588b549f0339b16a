#pragma once
// The shot key takes the level-up bonus once the panel has settled.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class LevelUpDisplayAction;

class KeyControlLevelUpDisplayAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

private:
    LevelUpDisplayAction* menu_ = nullptr;
};

}  // namespace act
