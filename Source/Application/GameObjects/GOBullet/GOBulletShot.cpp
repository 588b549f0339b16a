/*
 * Moves a round enemy shot along its angle. In 2D it moves in x and y; in 3D the second component
 * is split between y and z by the camera tilt, after a one-time camera offset on frame 0. Each
 * update saves the previous position so the screen heading can be measured, then reflects,
 * advances the shake, counts the frame and steps the spawn tween. For the first five frames the
 * shot is drawn as an effect sprite. vanish returns the shot's pool index to the caller's free
 * list.
 */
#include "Application/GameObjects/GOBullet/GOBulletShot.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Resource/Images/BulletImage.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

namespace {
constexpr int kSpawnFrames = 5;
constexpr int kEffectRow = 30;
constexpr int kRotaFrames = 120;
}  // namespace

GOBulletShot::GOBulletShot(GameMasterHandler* handler)
    : GOBullet(handler), collider_(std::make_shared<GameObjectCircleCollider>(this)) {
    collider_->setFlat(true);
}

void GOBulletShot::activate() {
    rota_ = shine_ = hide_ = false;
    clear();
    previousPosition_ = Vec3{};
    spawnTween_.reset();
    spawnTween_.start(kSpawnFrames, 1.0f);
}

void GOBulletShot::update() {
    if (!isActive()) return;
    previousPosition_ = getPosition();
    Vec3& p = getPosition();
    const double speed = getSpeed(), angle = getAngle();
    if (getHandler()->is2DMode()) {
        p.x = static_cast<float>(p.x + speed * std::cos(angle));
        p.y = static_cast<float>(p.y + speed * std::sin(angle));
    } else {
        // This runs only on frame 0, before the first move, because countFrame later in update
        // advances the count.
        if (getFrameCount() == 0) applySpawnOffset3D();
        p.x = static_cast<float>(p.x + speed * std::cos(angle));
        const double v = static_cast<float>(speed * std::sin(angle));
        const double t = getTiltAngle();
        // For tilt t = 0 the whole vertical step goes into z; as t grows, more of it goes into
        // decreasing y.
        p.y = static_cast<float>(p.y - v * std::sin(t));
        p.z = static_cast<float>(p.z + v * std::cos(t));
    }
    updateScreenAngle();
    if (isBound()) reflect();
    getShake().update();
    countFrame();
    spawnTween_.update();
}

void GOBulletShot::applySpawnOffset3D() {
    Vec3& p = getPosition();
    const double cameraAngle = getCameraAngle(), distance = getCameraDistance();
    const float weight = getCameraAngleWeight();
    // Each axis gets the camera direction times the distance, plus 250, scaled by the camera angle
    // weight.
    p.y += static_cast<float>(std::sin(cameraAngle) * distance + 250.0) * weight;
    p.z += static_cast<float>(std::cos(cameraAngle) * distance + 250.0) * weight;
}

void GOBulletShot::updateScreenAngle() {
    if (getSpeed() <= 0.0f) return;
    const Vec3 a = LibHelper::worldToScreen(previousPosition_);
    const Vec3 b = LibHelper::worldToScreen(getPosition());
    screenAngle_ = static_cast<float>(std::atan2(static_cast<double>(b.y) - a.y, static_cast<double>(b.x) - a.x));
}

float GOBulletShot::getDrawRotation() const {
    double a = getHandler()->is2DMode() ? getAngle() : screenAngle_;
    // A spinning shot adds one full turn every 120 frames, so frame 30 adds a quarter turn.
    if (rota_) a += (getFrameCount() % kRotaFrames) * kBulletTwoPi / kRotaFrames;
    return static_cast<float>(a + kBulletHalfPi);
}

void GOBulletShot::draw() {
    if (!isActive() || images() == nullptr) return;
    app::Shake& shake = getShake();
    const Vec3 p = screenPosition(getPosition());
    const float x = shake.getX() + p.x, y = shake.getY() + p.y;
    // While shaking, the shot is offset by the shake and drawn reddish; brightness is reset
    // afterwards either way.
    if (shake.isActive()) LibHelper::setDrawBright(255, 155, 155);
    const int image =
        spawnTween_.isRunning() ? images()->getShot(kEffectRow, 0) : images()->getShot(getIndex(), getColor());
    LibHelper::drawRotaGraph(x, y, getSize(), getDrawRotation(), image, 1);
    LibHelper::setDrawBright(255, 255, 255);
}

bool GOBulletShot::isOutOfField() {
    if (inThrowField()) return false;
    // A shot is out only when it is off the screen field with its margin and also 1920 or more
    // from the camera target.
    if (insideFieldMargin(screenPosition(getPosition()))) return false;
    return getDistanceToCameraTarget() >= 1920.0f;
}

void GOBulletShot::vanish(std::vector<int>& freeList, bool withEffect) {
    if (!isActive()) return;
    if (withEffect) spawnBulletClear(screenPosition(getPosition()), getColor());
    rota_ = shine_ = hide_ = false;
    clear();
    // Pushing the index makes the slot reusable by the pool.
    freeList.push_back(getPoolIndex());
    // A guard: the pool never has more shots than this.
    if (freeList.size() > kMaxFreeEntries) freeList.resize(kMaxFreeEntries);
}

}  // namespace obj
