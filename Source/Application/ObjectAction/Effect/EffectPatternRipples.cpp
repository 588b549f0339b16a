/*
 * Shows support-strike rings as kind 11. The caller's picture, size and angle hold still for 30
 * frames, then the rings fade and widen for ten frames and end at frame 40.
 */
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

void EffectPatternRipples::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 11) return;
    const int frame = effect->getFrameCount();
    // Frames 30 to 39 each take 25 alpha and add 0.2 scale, 250 and 2.0 in all, so alpha 255 ends
    // at 5.
    if (frame > 29 && frame < 40) {
        effect->addAlpha(-25);
        effect->addScale(0.2f);
    }
    if (frame >= 40) {
        effect->setSize(0.0f);
        effect->reset();
    }
}

}  // namespace act
