/*
 * Moves the player's shot along its angle on the x and vertical axes. It keeps the position from
 * before the move so the on-screen heading can be taken from the projected motion. For the first
 * three frames a spawn tween runs, and the shot is drawn as a half-size effect sprite. In 3D the
 * draw tints the brightness from tint_ and restores full brightness after.
 */
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Resource/Images/BulletImage.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

namespace {
constexpr int kSpawnFrames = 3;
constexpr int kEffectRow = 30;
}  // namespace

GOBulletPlayerShoot::GOBulletPlayerShoot(GameMasterHandler* handler)
    : GOBullet(handler), collider_(std::make_shared<GameObjectCircleCollider>(this)) {}

void GOBulletPlayerShoot::activate() {
    power_ = moveType_ = 0;
    tint_ = 1.0f;
    clear();
    spawnTween_.reset();
    // Runs for kSpawnFrames frames; draw checks isRunning to pick the effect sprite.
    spawnTween_.start(kSpawnFrames, 1.0f);
}

void GOBulletPlayerShoot::update() {
    if (!isActive()) return;
    // Saved before the move, because updateScreenAngle compares it with the new position.
    previousPosition_ = getPosition();
    const double speed = getSpeed(), angle = getAngle();
    setX(static_cast<float>(getX() + speed * std::cos(angle)));
    setVertical(static_cast<float>(getVertical() + speed * std::sin(angle)));
    updateScreenAngle();
    if (isOutOfField()) {
        tint_ = 1.0f;
        clear();
    }
    spawnTween_.update();
    countFrame();
}

void GOBulletPlayerShoot::updateScreenAngle() {
    // A zero speed leaves the previous angle, since there is no motion to measure.
    if (getSpeed() <= 0.0f) return;
    const Vec3 a = LibHelper::worldToScreen(previousPosition_);
    const Vec3 b = LibHelper::worldToScreen(getPosition());
    screenAngle_ = static_cast<float>(std::atan2(static_cast<double>(b.y) - a.y, static_cast<double>(b.x) - a.x));
}

bool GOBulletPlayerShoot::isOutOfField() {
    if (inThrowField() || !getHandler()->is2DMode()) return false;
    return !insideFieldMargin(getPosition());
}

void GOBulletPlayerShoot::draw() {
    if (!isActive() || images() == nullptr) return;
    const bool mode3D = !getHandler()->is2DMode();
    Vec3 p = getPosition();
    double a = getAngle();
    if (mode3D) {
        p = LibHelper::worldToScreen(p);
        a = screenAngle_;
        // With tint 0, t = 0.25, which gives red 138 and green and blue 180.
        const double t = static_cast<double>(tint_) + 0.25;
        LibHelper::setDrawBright(static_cast<int>(t * 155.0 + 100.0), static_cast<int>(t * 100.0 + 155.0),
                                 static_cast<int>(t * 100.0 + 155.0));
    }
    const double rotation = a + kBulletHalfPi;
    if (spawnTween_.isRunning())
        LibHelper::drawRotaGraph(p.x, p.y, getSize() * 0.5, rotation, images()->getShot(kEffectRow, 0), 1);
    else
        LibHelper::drawRotaGraph(p.x, p.y, getSize(), rotation, images()->getPlayerShot(getIndex()), 1);
    if (mode3D) LibHelper::setDrawBright(255, 255, 255);
}

void GOBulletPlayerShoot::vanish(bool withEffect) {
    if (!isActive()) return;
    // The effect is placed at the shot's screen position.
    if (withEffect) spawnEnemyHit(screenPosition(getPosition()));
    tint_ = 1.0f;
    clear();
}

}  // namespace obj
