/*
 * Plays a boss explosion as kind 5 in two stages. First a large, turning, growing picture fades
 * out over 20 frames; then a stage only grows the scale before the effect ends.
 */
#include "Application/ObjectAction/Effect/EffectPatternBossBreak.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

void EffectPatternBossBreak::spawn(const Vec3& position) {
    effectAction()->spawn(5, particles().getDeathExplosion(0), position);
}

void EffectPatternBossBreak::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 5) return;
    // On the first call it plays sound 11 if a sound player exists and starts at size 5 with alpha
    // 190, then falls into stage 1 at frame 0.
    if (effect->getState() == 0) {
        if (auto sound = getSoundPlayer()) sound->playSe(11);
        effect->setFrameCount(0);
        effect->setState(1);
        effect->setSize(5.0f);
        effect->setAlpha(190);
    }
    if (effect->getState() == 1) {
        const int frame = effect->getFrameCount();
        effect->setBlendMode(1);
        effect->setAngle(static_cast<float>(frame * kPi * 0.5 / 12.0));
        // Frames 0 to 20 each add 0.3, so the size reaches 11.3 from 5.0 before it is zeroed.
        // Frames 10 to 19 take 15 alpha each, 150 in all, leaving 40 of 190.
        effect->setSize(static_cast<float>(effect->getSize() + 0.3));
        if (frame >= 10 && frame < 20) effect->addAlpha(-15);
        if (frame == 20) {
            effect->setState(2);
            effect->setFrameCount(0);
            effect->setSize(0.0f);
        }
    }
    // This is checked after stage 1, so the switch at frame 20 also scales once in the same call.
    // The effect ends once the restarted count passes 30.
    if (effect->getState() == 2) {
        effect->addScale(66.666664f);
        if (effect->getFrameCount() > 30) effect->reset();
    }
}

}  // namespace act
