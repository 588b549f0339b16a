/*
 * Spawns the hit spark as kind 2 and animates it with the shared shrink-and-spin frame at alpha
 * 255, where the bullet clear uses 190.
 */
#include "Application/ObjectAction/Effect/EffectPatternEnemyHit.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Resource/Images/ParticleImage.h"

namespace act {

void EffectPatternEnemyHit::spawn(const Vec3& position) {
    effectAction()->spawn(2, particles().getHit(), position);
}

void EffectPatternEnemyHit::animate(std::shared_ptr<obj::GOEffect> effect) {
    shrinkAndSpin(*effect, 2, 255);
}

}  // namespace act
