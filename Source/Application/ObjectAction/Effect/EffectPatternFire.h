#pragma once
// Flames of the burning state, above the point.
#include "Application/ObjectAction/Effect/EffectPattern.h"

namespace act {

class EffectPatternFire : public EffectPattern {
public:
    using EffectPattern::EffectPattern;

    void animate(std::shared_ptr<obj::GOEffect> effect) override;

    obj::GOEffect* spawn(const Vec3& position);
    int getFrameIndex() const { return frameIndex_; }

private:
    // One picture index shared by every live fire effect.
    int frameIndex_ = 0;
};

}  // namespace act
