#pragma once
// Lightning of the thunder state, struck above the point.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternThunder : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    obj::GOEffect* spawn(const Vec3& position);
};

}  // namespace act
