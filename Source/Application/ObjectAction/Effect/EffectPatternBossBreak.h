#pragma once
// Explosion of a defeated boss.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternBossBreak : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void spawn(const Vec3& position);
};

}  // namespace act
