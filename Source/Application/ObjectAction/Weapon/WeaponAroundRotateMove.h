#pragma once
// Swing pattern 0: the weapon circles the holder at 130 once in 10 frames.
#include "Application/ObjectAction/Weapon/WeaponMove.h"

namespace act {

class WeaponAroundRotateMove : public WeaponMove {
public:
    using WeaponMove::WeaponMove;

    // Starts behind the swing direction, at counter 0.
    void start(float angle);
    void step();
    float getAngle() const { return angle_; }

private:
    void place();

    float angle_ = 0.0f;
};

}  // namespace act
