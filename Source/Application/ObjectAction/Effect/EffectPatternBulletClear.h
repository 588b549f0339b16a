#pragma once
// Effect of a cleared bullet, in the bullet's colour.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternBulletClear : public EffectPattern {
public:
    static constexpr int kTiles = 10;

    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    // The tile of the clear sheet in the bullet's colour (0 to 9); no effect for another colour.
    void spawn(const Vec3& position, int tile);
};

}  // namespace act
