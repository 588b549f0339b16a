#include "Application/ObjectAction/Effect/EffectPatternThunder.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

namespace {

int first(const std::vector<int>& frames) { return frames.empty() ? 0 : frames.front(); }

}  // namespace

obj::GOEffect* EffectPatternThunder::spawn(const Vec3& position) {
    return effectAction()->spawn(8, first(particles().getThunder()), Vec3(position.x, position.y - 150.0f, position.z));
}

}  // namespace act
