#include "Application/ObjectAction/Effect/EffectPatternEnemyBreak.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternEnemyBreak::spawn(const Vec3& position) {
    for (int i = 0; i < 5; ++i) effectAction()->spawn(3, particles().getDeath(), position);
}

}  // namespace act
