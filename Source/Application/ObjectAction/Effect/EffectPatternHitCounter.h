#pragma once
// Burst of the player's weapon countering a boss.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternHitCounter : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    obj::GOEffect* spawn(const Vec3& position);
};

}  // namespace act
