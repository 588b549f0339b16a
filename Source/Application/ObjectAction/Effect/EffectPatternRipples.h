#pragma once
// Rings of a support strike, with the caller's picture.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternRipples : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    // The caller may then set the effect's size and angle.
    obj::GOEffect* spawn(const Vec3& position, int image);
};

}  // namespace act
