#include "Application/ObjectAction/Effect/EffectPatternHitCounter.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

namespace {

int first(const std::vector<int>& frames) { return frames.empty() ? 0 : frames.front(); }

}  // namespace

obj::GOEffect* EffectPatternHitCounter::spawn(const Vec3& position) {
    return effectAction()->spawn(10, first(particles().getHitCounter()), position);
}

}  // namespace act
