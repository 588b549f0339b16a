#pragma once
// Spark of a player shot hitting an enemy.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternEnemyHit : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    void spawn(const Vec3& position);
};

}  // namespace act
