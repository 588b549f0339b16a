#pragma once
// Burst of a defeated minion: five effects on one spot.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternEnemyBreak : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    void spawn(const Vec3& position);
};

}  // namespace act
