/*
 * Moves a straight laser's head like a shot and keeps a rectangular body anchored at it. The four
 * body corners sit in a vector the square collider holds by pointer, so updating them in place
 * moves the hit area. update rebuilds the corners before moving the head, so the body trails the
 * head by one frame. draw puts the head sprite at the position and the body quad over the corners.
 */
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Resource/Images/BulletImage.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

GOBulletLaser::GOBulletLaser(GameMasterHandler* handler) : GOBullet(handler), corners_(4) {
    // The collider keeps a pointer to corners_, so the vector must keep its four elements and
    // never reallocate.
    collider_ = std::make_shared<GameObjectSquareCollider>(&corners_);
}

void GOBulletLaser::clearBody() {
    bodyType_ = bodyColor_ = 0;
    bodyAngle_ = bodyThickness_ = bodyLength_ = 0.0f;
}

void GOBulletLaser::activate() {
    for (Vec3& c : corners_) c = Vec3{};
    clearBody();
    clear();
}

void GOBulletLaser::updateBody() {
    const Vec3& p = getPosition();
    // For head (0,0), angle 0, body angle 0, thickness 5 and length 100, the corners come out
    // (0,5), (0,-5), (100,-5), (100,5); the thickness is a half-width.
    const double b = static_cast<double>(getAngle()) + bodyAngle_;
    const double t = bodyThickness_, l = bodyLength_;
    const double x = p.x, y = p.y;
    corners_[0].x = static_cast<float>(x + std::cos(b + kBulletHalfPi) * t);
    corners_[0].y = static_cast<float>(y + std::sin(b + kBulletHalfPi) * t);
    corners_[1].x = static_cast<float>(x + std::cos(b - kBulletHalfPi) * t);
    corners_[1].y = static_cast<float>(y + std::sin(b - kBulletHalfPi) * t);
    const double dx = std::cos(b) * l, dy = std::sin(b) * l;
    corners_[2].x = static_cast<float>(corners_[1].x + dx);
    corners_[2].y = static_cast<float>(corners_[1].y + dy);
    corners_[3].x = static_cast<float>(corners_[0].x + dx);
    corners_[3].y = static_cast<float>(corners_[0].y + dy);
}

void GOBulletLaser::update() {
    if (!isActive()) return;
    updateBody();
    Vec3& p = getPosition();
    const double speed = getSpeed(), angle = getAngle();
    p.x = static_cast<float>(p.x + speed * std::cos(angle));
    p.y = static_cast<float>(p.y + speed * std::sin(angle));
    if (isBound()) reflect();
    countFrame();
}

void GOBulletLaser::draw() {
    if (!isActive() || images() == nullptr) return;
    const Vec3 p = screenPosition(getPosition());
    Vec3 c[4];
    for (int i = 0; i < 4; ++i) c[i] = screenPosition(corners_[static_cast<std::size_t>(i)]);
    // The head sprite is turned by the same angle plus a quarter turn.
    const double rotation = static_cast<double>(getAngle()) + bodyAngle_ + kBulletHalfPi;
    LibHelper::drawRotaGraph(p.x, p.y, 1.0, rotation, images()->getShot(getIndex(), getColor()), 1);
    LibHelper::drawQuad(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y,
                        images()->getShot(bodyType_, bodyColor_), 1);
}

void GOBulletLaser::release(std::vector<int>& freeList) {
    if (!isActive()) return;
    // Unlike activate, release also clears the collision flag.
    collision_ = false;
    clearBody();
    clear();
    freeList.push_back(getPoolIndex());
}

}  // namespace obj
