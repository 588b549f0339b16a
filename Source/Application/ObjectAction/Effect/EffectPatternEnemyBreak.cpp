/*
 * Breaks a minion as kind 3: five identical effects at one spot, each fading, turning and growing
 * until frame 30.
 */
#include "Application/ObjectAction/Effect/EffectPatternEnemyBreak.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternEnemyBreak::spawn(const Vec3& position) {
    for (int i = 0; i < 5; ++i) effectAction()->spawn(3, particles().getDeath(), position);
}

void EffectPatternEnemyBreak::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 3) return;
    // This is read before the setup below zeroes the count, so the first call sees the count the
    // effect arrived with.
    const int f = effect->getFrameCount();
    if (effect->getState() == 0) {
        effect->setFrameCount(0);
        effect->setState(1);
        effect->setSize(0.0f);
        effect->setBlendMode(2);
        effect->setAlpha(255);
    }
    effect->addAlpha(-8);
    effect->setAngle(static_cast<float>(effect->getAngle() - 0.41887902047864));
    // Each call takes 8 alpha, turns 0.419 radians back and adds 1/15 scale, about 2.0 over 30
    // frames. The end needs the count to equal 30 exactly.
    effect->addScale(0.06666667f);
    if (f == 30) effect->reset();
}

}  // namespace act
