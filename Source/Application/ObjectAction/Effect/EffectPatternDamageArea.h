#pragma once
// A bomb's damage area, growing in, held for its duration, then shrinking.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternDamageArea : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    // The duration is in seconds.
    obj::GOEffect* spawn(const Vec3& position, int duration, int image);
};

}  // namespace act
