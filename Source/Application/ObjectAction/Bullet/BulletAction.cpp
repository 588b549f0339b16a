/*
 * Holds the four bullet pools of the game scene: shots, straight lasers, bend lasers and player
 * shots. Each is created once in the constructor and reached through BulletAction, which passes
 * its component to them at start so they can find sibling actions. Update and draw call the four
 * in a fixed order each frame. clearBullets and eraseShotsInside act on the shot and laser pools
 * from outside.
 */
#include "Application/ObjectAction/Bullet/BulletAction.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/BendLaserAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "library/LibHelper/LibHelper3D.h"

namespace act {

BulletAction::BulletAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      shotAction_(std::make_shared<ShotAction>(handler)),
      laserAction_(std::make_shared<LaserAction>(handler)),
      bendLaserAction_(std::make_shared<BendLaserAction>(handler)),
      playerShootAction_(std::make_shared<PlayerShootAction>(handler)) {}

BulletAction::~BulletAction() = default;

void BulletAction::start() {
    // The holders are not in the list; they find their siblings through this action's.
    ObjectAction* holders[] = {shotAction_.get(), laserAction_.get(), bendLaserAction_.get(),
                               playerShootAction_.get()};
    for (ObjectAction* holder : holders) {
        // Must come before start, since each holder looks up siblings there.
        holder->setComponent(getComponent());
        holder->start();
    }
}

void BulletAction::update() {
    bendLaserAction_->update();
    laserAction_->update();
    shotAction_->update();
    playerShootAction_->update();
}

void BulletAction::draw() {
    // Drawn first, the bend lasers end up under the other bullets.
    bendLaserAction_->draw();
    laserAction_->draw();
    shotAction_->draw();
    playerShootAction_->draw();
}

void BulletAction::clearBullets(bool withEffect) {
    shotAction_->clear(withEffect);
    laserAction_->clear();
}

// Walks every shot slot, live or not, since the skip below decides.
void BulletAction::eraseShotsInside(const Vec3& centre, float radius, bool withEffect, bool onlyErasable) {
    const bool mode2D = getHandler()->is2DMode();
    const auto& shots = shotAction_->getShots();
    for (int i = 0; i < ShotAction::kShots; ++i) {
        const obj::GOBulletShot& shot = *shots[static_cast<std::size_t>(i)];
        if (!shot.isActive() || (onlyErasable && !shot.isExtinction())) continue;
        Vec3 p = shot.getPosition();
        // Projects the shot to the screen so it meets a screen-space centre in 3D mode.
        if (!mode2D) p = LibHelper::worldToScreen(p);
        // A shot's collider is flat: x and y only.
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        // Strict: with centre (100,100), a shot at (103,104) lies 5 away and is erased for radius
        // 6 but not for radius 5.
        if (std::sqrt(dx * dx + dy * dy) < radius) shotAction_->erase(i, withEffect);
    }
}

}  // namespace act
