#include "Application/ObjectAction/Effect/EffectPatternBulletClear.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternBulletClear::spawn(const Vec3& position, int tile) {
    // A colour the sheet has no tile for shows nothing.
    if (tile < 0 || tile >= kTiles) return;
    effectAction()->spawn(1, particles().getClear(tile), position);
}

void EffectPatternBulletClear::animate(std::shared_ptr<obj::GOEffect> effect) {
    shrinkAndSpin(*effect, 1, 190);
}

}  // namespace act
