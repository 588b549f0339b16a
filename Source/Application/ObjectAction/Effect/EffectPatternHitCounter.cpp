/*
 * Plays the counter burst as kind 10. A short run of pictures steps every three frames, with sound
 * 18 at frame 5; the effect then turns invisible and stays until frame 60 ends it.
 */
#include "Application/ObjectAction/Effect/EffectPatternHitCounter.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

namespace {

int first(const std::vector<int>& frames) { return frames.empty() ? 0 : frames.front(); }

}  // namespace

obj::GOEffect* EffectPatternHitCounter::spawn(const Vec3& position) {
    return effectAction()->spawn(10, first(particles().getHitCounter()), position);
}

void EffectPatternHitCounter::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 10) return;
    const int frame = effect->getFrameCount();
    if (frame == 1) effect->setState(0);
    if (frame == 5)
        if (auto sound = getSoundPlayer()) sound->playSe(18);
    // Steps land on frames 2, 5, 8, 11 and 14. After frame 1 resets the state, pictures 1 to 4
    // show in turn, and state 5 at frame 14 hides the effect.
    if (frame % 3 == 2) effect->setState(effect->getState() + 1);
    const std::vector<int>& pictures = particles().getHitCounter();
    const int state = effect->getState();
    if (state < 5) {
        // A state past the end of the list keeps the current picture instead of reading out of
        // range.
        if (state >= 0 && static_cast<std::size_t>(state) < pictures.size())
            effect->setImage(pictures[static_cast<std::size_t>(state)]);
    } else {
        effect->setBlendMode(1);
        effect->setAlpha(0);
    }
    if (frame >= 60) effect->reset();
}

}  // namespace act
