#pragma once
// The player's shooting direction in 3D mode, an angle in the ground plane.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class Player3DShootAngleAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    float getShootAngle() const { return shootAngle_; }
    void setShootAngle(float angle) { shootAngle_ = angle; }

private:
    float shootAngle_ = 0.0f;
};

}  // namespace act
