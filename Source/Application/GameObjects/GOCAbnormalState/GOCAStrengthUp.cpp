/*
 * Player buff that adds a share of the shot and melee powers as strength bonuses. The share is
 * fixed at the first update, and both bonuses are cleared on expiry or when a running state is
 * reset. Every fifth frame it advances an aura frame, which drawOnOwner uses to pick a status-up
 * particle image over the owner.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAStrengthUp.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCAStrengthUp::GOCAStrengthUp(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(true);
    iconIndex_ = 4;
}

// Both bonuses go back to 0: bonuses recomputed from the powers at the end
// would go negative after a level-up during the buff.
void GOCAStrengthUp::removeBonus() {
    if (GOCPlayerStatus* status = playerStatus()) {
        status->setShotStrengthUp(0);
        status->setMeleeStrengthUp(0);
    }
}

void GOCAStrengthUp::reset() {
    if (isActive()) removeBonus();
    GOCAbnormalState::reset();
    auraFrame_ = 0;
}

void GOCAStrengthUp::updateOnPlayer() {
    GOCPlayerStatus* status = playerStatus();
    const double f = getLevel() * 0.5;
    if (getCount() == 0) {
        // At level 1 with shot power 30, the bonus is int(30 * 0.5) = 15. At level 2 the bonus
        // equals the full power.
        status->setShotStrengthUp(static_cast<int>(status->getShotPower() * f));
        status->setMeleeStrengthUp(static_cast<int>(status->getMeleePower() * f));
    }
    if (getCount() % 5 == 0) ++auraFrame_;
    if (isExpired()) {
        removeBonus();
        setActive(false);
    }
}

void GOCAStrengthUp::drawOnOwner() {
    if (!isActive() || !getOwnerPosition()) return;
    Vec3 p = screenPoint();
    // In 3D the converted screen point is lifted by 250 so the aura sits above the owner.
    if (!getHandler()->is2DMode()) p.y -= 250.0f;
    const auto& frames = getResourceList()->at<res::ParticleImage>(res::SLOT_PARTICLE_IMAGE)->getStatusUp();
    if (frames.empty()) return;
    // This cycles through the first five images, wrapping again by the list size when the list
    // holds fewer than five.
    const int handle = frames[static_cast<std::size_t>(auraFrame_ % 5) % frames.size()];
    LibHelper::drawRotaGraph(p.x, p.y, 1.0, 0.0, handle, 1);
}

}  // namespace obj
