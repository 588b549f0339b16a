#pragma once
// Spark of a player shot hitting an enemy.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternEnemyHit : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void spawn(const Vec3& position);
};

}  // namespace act
