/*
 * Shared bullet behaviour: resetting a pooled bullet for reuse, turning its angle at the screen
 * edges, the out-of-field test, the 2D or 3D screen position, and spawning clear and hit effects
 * through the effect action's patterns.
 */
#include "Application/GameObjects/GOBullet/GOBullet.h"

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternBulletClear.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyHit.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper3D.h"

namespace obj {

GOBullet::GOBullet(GameMasterHandler* handler) : GameObject(handler), shake_(std::make_shared<app::Shake>()) {
    // The sheet is looked up once: 8000 shots draw every frame.
    if (handler != nullptr && handler->getResourceLoader() != nullptr)
        images_ = handler->getResourceLoader()->getResourceList()->at<res::BulletImage>(res::SLOT_BULLET_IMAGE);
}

void GOBullet::clear() {
    // The base reset runs first. The shake is then overwritten in place rather than replaced, so
    // references taken from getShake stay valid.
    reset();
    *shake_ = app::Shake{};
    color_ = 0;
    grazeState_ = 0;
    boundCount_ = 0;
    boundAreaType_ = 0;
    throwFieldCount_ = 0;
    speed_ = 0.0f;
    reserveAngle_ = 0.0f;
    distanceToCameraTarget_ = 0.0f;
    cameraAngleWeight_ = 0.0f;
    cameraDistance_ = 0.0f;
    bound_ = false;
    extinction_ = false;
    meleeProtect_ = false;
}

void GOBullet::reflect() {
    const Vec3& p = getPosition();
    const double a = getAngle();
    int edge = -1;
    double turned = a;
    // Left and right mirror the angle about the vertical as pi - a: a bullet at x = -5 heading at
    // 0.2 rad turns to about 2.94 rad. Top and bottom use 2pi - a, which mirrors it about the
    // horizontal.
    if (p.x < 0.0f) {
        turned = kBulletPi - a;
        edge = BOUND_AREA_LEFT;
    } else if (p.x > 1920.0f) {
        turned = kBulletPi - a;
        edge = BOUND_AREA_RIGHT;
    } else if (p.y < 0.0f) {
        turned = kBulletTwoPi - a;
        edge = BOUND_AREA_TOP;
    } else if (p.y > 1080.0f) {
        turned = kBulletTwoPi - a;
        edge = BOUND_AREA_BOTTOM;
    }
    // Inside the 1920x1080 screen nothing changes, and the bound count grows only on a real turn.
    if (edge < 0) return;
    setAngle(static_cast<float>(turned));
    boundAreaType_ = edge;
    ++boundCount_;
}

bool GOBullet::isOutOfField() {
    // During the grace period a bullet never counts as out, however far it has flown.
    if (inThrowField()) return false;
    return !insideFieldMargin(getPosition());
}

Vec3 GOBullet::screenPosition(const Vec3& p) const {
    return getHandler()->is2DMode() ? p : LibHelper::worldToScreen(p);
}

void GOBullet::spawnBulletClear(const Vec3& position, int color) const {
    if (auto* pattern = act::findEffectPattern<act::EffectPatternBulletClear>(effectAction_))
        pattern->spawn(position, color);
}

void GOBullet::spawnEnemyHit(const Vec3& position) const {
    if (auto* pattern = act::findEffectPattern<act::EffectPatternEnemyHit>(effectAction_)) pattern->spawn(position);
}

}  // namespace obj
