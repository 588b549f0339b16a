/*
 * Burning debuff for an enemy. Every 20 frames it spawns a fire effect at a random offset around
 * the owner and deals damage scaled by the story number and the level. It ends when the duration
 * runs out.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAFrame.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/ObjectAction/Effect/EffectPatternFire.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

namespace {
// -100 to 100 from a fresh draw of 0..10000.
float spread() { return static_cast<float>(LibHelper::randomFresh(10000) * 200 / 10000 - 100); }
}  // namespace

GOCAFrame::GOCAFrame(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(false);
    iconIndex_ = 0;
}

void GOCAFrame::updateOnEnemy() {
    // This fires at counts 0, 20, 40 and so on, so the first hit lands on the first update.
    if (getCount() % 20 == 0) {
        const Vec3& o = getEnemyOwner()->getPosition();
        // World coordinates in both modes.
        const float x = o.x + spread();
        const float y = o.y + 100.0f + spread();
        const float z = o.z + spread();
        if (auto* fire = effectPattern<act::EffectPatternFire>()) fire->spawn(Vec3(x, y, z));
        // At story 2 and level 3 the damage is (2 + 3) * 25 = 125.
        getEnemyOwner()->getHealthPoint()->damage((getHandler()->getStoryNumber() + getLevel()) * 25);
    }
    if (isExpired()) setActive(false);
}

}  // namespace obj
