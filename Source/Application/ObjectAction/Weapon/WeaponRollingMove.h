#pragma once
// Swing pattern 1: the weapon grows to 1.7 on the holder and spins.
#include "Application/ObjectAction/Weapon/WeaponMove.h"

namespace act {

class WeaponRollingMove : public WeaponMove {
public:
    using WeaponMove::WeaponMove;

    void start(float angle);
    void step();
    float getAngle() const { return angle_; }

private:
    void place();

    float angle_ = 0.0f;
};

}  // namespace act
