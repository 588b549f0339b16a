#include "Application/ObjectAction/Effect/EffectPatternBossMeleeCharge.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternBossMeleeCharge::spawn(Vec3* position) {
    obj::GOEffect* effect = effectAction()->spawn(4, particles().getMeleeCharge(), *position);
    effect->setBlendMode(2);
    effect->setAlpha(0);
    effect->setFollowTarget(position);
}

}  // namespace act
