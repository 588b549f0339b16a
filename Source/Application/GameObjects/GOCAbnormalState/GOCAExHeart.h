#pragma once
// "ex_heart": extra hearts, 4 points per level.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAExHeart : public GOCAbnormalState {
public:
    GOCAExHeart(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAExHeart() override = default;
    void reset() override;
    void updateOnPlayer() override;
};

}  // namespace obj
