#include "Application/ObjectAction/Effect/EffectPatternDamageArea.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

obj::GOEffect* EffectPatternDamageArea::spawn(const Vec3& position, int duration, int image) {
    obj::GOEffect* effect = effectAction()->spawn(12, image, position);
    effect->setDuration(duration);
    effect->setBlendMode(2);
    effect->setAlpha(255);
    effect->setState(1);
    effect->setSize(0.0f);
    return effect;
}

}  // namespace act
