#pragma once
// "frame": burning that hurts an enemy every 20 frames.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAFrame : public GOCAbnormalState {
public:
    GOCAFrame(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAFrame() override = default;
    void updateOnEnemy() override;
};

}  // namespace obj
