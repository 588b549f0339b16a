#pragma once
// The player's bomb. So far only what the key routing and the move speed
// need: firing, the active flag and the speed factor; the bombs themselves
// are still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerBomAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void fire() { bombActive_ = true; }
    bool isBombActive() const { return bombActive_; }
    void setBombActive(bool on) { bombActive_ = on; }
    // Multiplied into the player's move speed; 1.0 unless a bomb slows it.
    float getSpeedFactor() const { return speedFactor_; }
    void setSpeedFactor(float factor) { speedFactor_ = factor; }
    void resetSpeedFactor() { speedFactor_ = 1.0f; }

private:
    bool bombActive_ = false;
    float speedFactor_ = 1.0f;
};

}  // namespace act
