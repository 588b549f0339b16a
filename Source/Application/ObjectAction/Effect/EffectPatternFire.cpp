#include "Application/ObjectAction/Effect/EffectPatternFire.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

namespace {

int first(const std::vector<int>& frames) { return frames.empty() ? 0 : frames.front(); }

}  // namespace

obj::GOEffect* EffectPatternFire::spawn(const Vec3& position) {
    frameIndex_ = 0;
    return effectAction()->spawn(9, first(particles().getFire()), Vec3(position.x, position.y - 150.0f, position.z));
}

}  // namespace act
