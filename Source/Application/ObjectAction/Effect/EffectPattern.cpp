/*
 * Shared helpers for the effect patterns: reading the particle sheet from the resource list, and
 * the shrink-and-spin frame used by two kinds.
 */
#include "Application/ObjectAction/Effect/EffectPattern.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/ResourceList.h"

namespace act {

const res::ParticleImage& EffectPattern::particles() const {
    return *getResourceList()->at<res::ParticleImage>(res::SLOT_PARTICLE_IMAGE);
}

void EffectPattern::shrinkAndSpin(obj::GOEffect& effect, int kind, int alpha) {
    // An effect of another kind is left untouched, so every pattern can be handed every effect.
    if (effect.getPatternType() != kind) return;
    // The setup runs once, in state 0, and falls through, so the first frame already turns and
    // shrinks the effect, from 1.0 to 0.95.
    if (effect.getState() == 0) {
        effect.setFrameCount(0);
        effect.setState(1);
        effect.setSize(1.0f);
        effect.setBlendMode(2);
        effect.setAlpha(alpha);
    }
    if (effect.getState() != 1) return;
    effect.setAngle(static_cast<float>(-effect.getFrameCount() * kPi / 12.0));
    if (effect.getSize() > 0.0f) effect.setSize(static_cast<float>(effect.getSize() - 0.05));
    // Twenty steps of 0.05 bring 1.0 to about zero. Testing for "not greater than zero" also ends
    // the effect when rounding leaves the value just below zero.
    if (!(effect.getSize() > 0.0f)) effect.reset();
}

}  // namespace act
