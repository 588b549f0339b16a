#pragma once
// Lightning of the thunder state, struck above the point.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternThunder : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    obj::GOEffect* spawn(const Vec3& position);
};

}  // namespace act
