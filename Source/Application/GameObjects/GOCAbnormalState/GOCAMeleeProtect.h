#pragma once
// "melee_protect": melee protection while it runs.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAMeleeProtect : public GOCAbnormalState {
public:
    GOCAMeleeProtect(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAMeleeProtect() override = default;
    void reset() override;
    void updateOnPlayer() override;
};

}  // namespace obj
