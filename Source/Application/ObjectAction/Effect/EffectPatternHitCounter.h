#pragma once
// Burst of the player's weapon countering a boss.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternHitCounter : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    obj::GOEffect* spawn(const Vec3& position);
};

}  // namespace act
