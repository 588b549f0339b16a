/*
 * Draws a bomb area as kind 12. It starts directly in state 1 at size 0, grows over 15 frames, and
 * turns 0.0349 radians every frame. Once the effect reports finished, it shrinks over the next 70
 * frames and ends.
 */
#include "Application/ObjectAction/Effect/EffectPatternDamageArea.h"

#include "Application/GameMasterHandler.h"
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

void EffectPatternDamageArea::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 12) return;
    // Each growth frame adds s/15, so after 15 frames the scale has gained 1.0 in 2D and 3.0 in
    // 3D.
    const float s = getHandler()->is2DMode() ? 1.0f : 3.0f;
    if (effect->getState() == 1) {
        if (effect->getFrameCount() < 15) effect->addScale(s / 15.0f);
        if (effect->isFinished()) {
            effect->setState(2);
            // The count restarts at 1 and state 2 is tested later in this same call. Shrinking
            // therefore starts at once, runs on frames 1 to 69, and the reset comes at frame 70.
            effect->setFrameCount(1);
        }
    }
    effect->addAngle(0.034906585f);
    if (effect->getState() == 2) {
        if (effect->getFrameCount() < 70) effect->addScale(-s / 70.0f);
        if (effect->getFrameCount() >= 70) effect->reset();
    }
}

}  // namespace act
