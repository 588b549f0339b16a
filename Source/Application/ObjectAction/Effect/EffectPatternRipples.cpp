#include "Application/ObjectAction/Effect/EffectPatternRipples.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

obj::GOEffect* EffectPatternRipples::spawn(const Vec3& position, int image) {
    obj::GOEffect* effect = effectAction()->spawn(11, image, position);
    effect->setBlendMode(2);
    effect->setAlpha(255);
    return effect;
}

}  // namespace act
