/*
 * Strikes lightning as kind 8, 150 lower in y than the point. It shows three pictures for ten
 * frames each and plays sound 5 on frame 1. The state counts the picture, and the frame count
 * restarts at each change.
 */
#include "Application/ObjectAction/Effect/EffectPatternThunder.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

namespace {

int first(const std::vector<int>& frames) { return frames.empty() ? 0 : frames.front(); }

}  // namespace

obj::GOEffect* EffectPatternThunder::spawn(const Vec3& position) {
    return effectAction()->spawn(8, first(particles().getThunder()), Vec3(position.x, position.y - 150.0f, position.z));
}

void EffectPatternThunder::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 8) return;
    const std::vector<int>& pictures = particles().getThunder();
    // Pictures missing from the list fall back to image 0.
    const auto picture = [&](std::size_t i) { return i < pictures.size() ? pictures[i] : 0; };
    if (effect->getState() == 0) {
        effect->setBlendMode(2);
        if (effect->getFrameCount() == 1)
            if (auto sound = getSoundPlayer()) sound->playSe(5);
        // The count is set to 0 here, so the state-1 test below cannot also fire in this call.
        if (effect->getFrameCount() == 10) {
            effect->setState(1);
            effect->setFrameCount(0);
            effect->setImage(picture(1));
        }
    }
    if (effect->getState() == 1 && effect->getFrameCount() == 10) {
        effect->setState(2);
        effect->setFrameCount(0);
        effect->setImage(picture(2));
    }
    // Frame 10 of the third picture ends the strike.
    if (effect->getState() == 2 && effect->getFrameCount() == 10) effect->reset();
}

}  // namespace act
