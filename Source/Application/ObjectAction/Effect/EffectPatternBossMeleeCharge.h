#pragma once
// Glow of a boss charging its melee weapon; it follows the boss.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternBossMeleeCharge : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    // The position must outlive the effect.
    void spawn(Vec3* position);
};

}  // namespace act
