/*
 * Speed buff with an aura. On a player it sets a speed factor from the level at the first update
 * and restores 1 on expiry. On an enemy it ends on its first update. Each reset binds the aura to
 * boss motion table 0, motion 0, and every player update steps it. In 3D mode, drawOnOwner
 * billboards the aura's current cell on a path around the player's draw position.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAShizukuSpeed.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCAShizukuSpeed::GOCAShizukuSpeed(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList), aura_(std::make_shared<GameObjectMotion>()) {
    setKind(false);
    iconIndex_ = 0;
}

void GOCAShizukuSpeed::reset() {
    speedFactor_ = 1.0f;
    GOCAbnormalState::reset();
    // The aura is Shizuku's own standby motion.
    if (getHandler() && getHandler()->getResourceLoader()) {
        aura_->setMotionTable(&getResourceList()->at<res::EnemyImage>(res::SLOT_ENEMY_IMAGE)->getBoss(0));
        aura_->setMotion(0);
    }
}

void GOCAShizukuSpeed::updateOnEnemy() { setActive(false); }

void GOCAShizukuSpeed::updateOnPlayer() {
    aura_->update();
    // Level 2 gives 2 * 0.25 + 1 = 1.5.
    if (getCount() == 0) speedFactor_ = static_cast<float>(getLevel() * 0.25 + 1.0);
    if (isExpired()) {
        speedFactor_ = 1.0f;
        setActive(false);
    }
}

void GOCAShizukuSpeed::drawOnOwner() {
    if (!isActive() || getHandler()->is2DMode() || !getPlayerOwner()) return;
    const auto& cells = aura_->getCurrentRecord().frames.at(0);
    const int frame = aura_->getFrame();
    // Only the record's first direction is read, and a frame outside its cells falls back to image
    // 0.
    const int image = frame >= 0 && frame < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(frame)] : 0;
    const Vec3& d = getPlayerOwner()->getDrawPosition();
    const double count = getCount();
    // x swings by 40 and z by 50 at different rates, around offsets of 20 and 60, so the path is
    // not a plain circle.
    const Vec3 p(static_cast<float>(d.x + 20.0 + 40.0 * std::cos(count * 0.03490658503988667)), d.y + 60.0f,
                 static_cast<float>(d.z + 60.0 + 50.0 * std::sin(count * 0.026179938779915)));
    LibHelper::setDrawBlendMode(1, 100);
    LibHelper::drawBillboard(p, 0.5f, 0.5f, 200.0f, 0.0f, image);
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace obj
