#pragma once
// "thunder": lightning that strikes once and ends.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAThunder : public GOCAbnormalState {
public:
    GOCAThunder(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAThunder() override = default;
    void updateOnEnemy() override;
    void updateOnPlayer() override;
};

}  // namespace obj
