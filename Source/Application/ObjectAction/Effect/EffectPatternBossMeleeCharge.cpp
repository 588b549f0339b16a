/*
 * Shows a boss's melee charge as kind 4. The glow tracks a position owned by the caller, fades in
 * and shrinks to nothing over 110 frames, then ends.
 */
#include "Application/ObjectAction/Effect/EffectPatternBossMeleeCharge.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternBossMeleeCharge::spawn(Vec3* position) {
    // The position is read here for the starting point, so it must not be null.
    obj::GOEffect* effect = effectAction()->spawn(4, particles().getMeleeCharge(), *position);
    effect->setBlendMode(2);
    effect->setAlpha(0);
    effect->setFollowTarget(position);
}

void EffectPatternBossMeleeCharge::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 4) return;
    if (effect->getFollowTarget() != nullptr) effect->setPosition(*effect->getFollowTarget());
    const int frame = effect->getFrameCount();
    // Both values are linear in the frame. At frame 0 the glow is invisible at size 5; at frame
    // 55, t is 0.5, alpha is 127 and size is 2.5.
    if (frame < 110) {
        const double t = frame / 110.0;
        effect->setAlpha(static_cast<int>(t * 255.0));
        effect->setSize(static_cast<float>(5.0 - 5.0 * t));
        return;
    }
    effect->setSize(0.0f);
    effect->reset();
}

}  // namespace act
