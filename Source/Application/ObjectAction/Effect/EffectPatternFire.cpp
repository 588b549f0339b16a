/*
 * Raises flames as kind 9, 150 lower in y than the given point. The fire pictures cycle every ten
 * frames while the scale grows, and frame 60 ends the effect.
 */
#include "Application/ObjectAction/Effect/EffectPatternFire.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

namespace {

// An empty picture list yields image 0 instead of a read past its end.
int first(const std::vector<int>& frames) { return frames.empty() ? 0 : frames.front(); }

}  // namespace

obj::GOEffect* EffectPatternFire::spawn(const Vec3& position) {
    // Each spawn restarts the shared index, so the newest fire begins the cycle at the first
    // picture.
    frameIndex_ = 0;
    return effectAction()->spawn(9, first(particles().getFire()), Vec3(position.x, position.y - 150.0f, position.z));
}

void EffectPatternFire::animate(std::shared_ptr<obj::GOEffect> effect) {
    if (effect->getPatternType() != 9) return;
    const int frame = effect->getFrameCount();
    if (frame == 1) effect->setSize(0.0f);
    const std::vector<int>& pictures = particles().getFire();
    if (frame % 10 == 0 && !pictures.empty()) {
        // The index wraps by the list size: with three pictures, successive steps give 1, 2, 0, 1.
        frameIndex_ = (frameIndex_ + 1) % static_cast<int>(pictures.size());
        effect->setImage(pictures[static_cast<std::size_t>(frameIndex_)]);
    }
    // Adding 1/60 a frame gives about 1.0 of scale by frame 60.
    effect->addScale(0.016666668f);
    if (frame >= 60) effect->reset();
}

}  // namespace act
