/*
 * Declares the experience-up state. Its level is the value it writes into the player's status.
 */
#pragma once
// "exp_up": extra experience per gain.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAExpUp : public GOCAbnormalState {
public:
    GOCAExpUp(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAExpUp() override = default;
    void reset() override;
    void updateOnPlayer() override;
};

}  // namespace obj
