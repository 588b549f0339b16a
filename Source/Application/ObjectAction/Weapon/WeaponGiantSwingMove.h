#pragma once
// Swing pattern 3: a large weapon swung at 400 round a point 100 behind the
// holder, once in 40 frames.
#include "Application/ObjectAction/Weapon/WeaponMove.h"

namespace act {

class WeaponGiantSwingMove : public WeaponMove {
public:
    using WeaponMove::WeaponMove;

    void start(float angle);
    void step();
    float getBaseAngle() const { return baseAngle_; }
    float getSwingAngle() const { return swingAngle_; }

private:
    void place();

    float baseAngle_ = 0.0f;
    float swingAngle_ = 0.0f;
};

}  // namespace act
