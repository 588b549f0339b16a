#pragma once
// "bom_heal": the bomb charge grows by the level every 5 frames.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCABomHeal : public GOCAbnormalState {
public:
    GOCABomHeal(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCABomHeal() override = default;
    void updateOnPlayer() override;
};

}  // namespace obj
