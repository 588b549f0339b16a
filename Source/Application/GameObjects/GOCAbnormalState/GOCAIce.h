#pragma once
// "ice": slows every enemy shot of the pool, not only the owner's.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace act {
class ShotAction;
}

namespace obj {

class GOCAIce : public GOCAbnormalState {
public:
    GOCAIce(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAIce() override = default;
    void reset() override;
    void updateOnEnemy() override;

private:
    void setShotSpeed(float speed, bool recolour);

    act::ShotAction* shots_ = nullptr;
};

}  // namespace obj
