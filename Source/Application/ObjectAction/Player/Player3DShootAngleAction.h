#pragma once
// The angle in which the player's shots leave in 3D mode: it follows the
// character's facing until the lock key fixes it, and while fixed an aim
// marker lies on the ground around the character.
#include <array>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace act {

class PlayerAction;

class Player3DShootAngleAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // While not locked the angle follows the facing.
    void update() override;
    // The marker, in 3D mode while locked.
    void draw() override;

    float getShootAngle() const { return shootAngle_; }
    void setShootAngle(float angle) { shootAngle_ = angle; }
    bool isAngleLocked() const { return locked_; }
    void setAngleLocked(bool locked) { locked_ = locked; }

    // The marker's corners around (x, z) at height 1.0: a 140 x 140 square
    // turned by angle + pi/2.
    static std::array<Vec3, 4> markerCorners(float x, float z, float angle);

private:
    PlayerAction* player_ = nullptr;
    bool locked_ = false;
    float shootAngle_ = 0.0f;
};

}  // namespace act
