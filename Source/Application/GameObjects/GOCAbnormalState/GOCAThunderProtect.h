#pragma once
// "thunder_protect": no damage from lightning while it runs.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAThunderProtect : public GOCAbnormalState {
public:
    GOCAThunderProtect(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAThunderProtect() override = default;
    void reset() override;
    void updateOnPlayer() override;
};

}  // namespace obj
