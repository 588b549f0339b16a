#include "Application/GameObjects/GOCAbnormalState/GOCAIce.h"

#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"

namespace obj {

GOCAIce::GOCAIce(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(false);
    iconIndex_ = 0;
    if (auto* bullets = findAction<act::BulletAction>()) shots_ = bullets->getShotAction().get();
}

// Every live shot of the pool, whoever fired it.
void GOCAIce::setShotSpeed(float speed, bool recolour) {
    if (!shots_) return;
    for (const auto& shot : shots_->getShots()) {
        if (!shot->isActive()) continue;
        shot->setSpeed(speed);
        if (recolour) shot->setColor(8);
    }
}

// Resetting a running ice (a minion dying under it) thaws the shots as expiry does.
void GOCAIce::reset() {
    if (isActive() && getEnemyOwner()) setShotSpeed(4.0f, false);
    GOCAbnormalState::reset();
}

void GOCAIce::updateOnEnemy() {
    if (getCount() % 60 == 0) setShotSpeed(0.0f, true);
    if (getCount() % 60 == 30) setShotSpeed(3.0f, false);
    if (isExpired()) {
        setShotSpeed(4.0f, false);
        setActive(false);
    }
}

}  // namespace obj
