#pragma once
// Explosion of a defeated boss.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternBossBreak : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    void spawn(const Vec3& position);
};

}  // namespace act
