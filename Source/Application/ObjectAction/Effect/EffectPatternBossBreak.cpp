#include "Application/ObjectAction/Effect/EffectPatternBossBreak.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternBossBreak::spawn(const Vec3& position) {
    effectAction()->spawn(5, particles().getDeathExplosion(0), position);
}

}  // namespace act
