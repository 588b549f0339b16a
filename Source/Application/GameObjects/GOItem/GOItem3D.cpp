/*
 * Moves a 3D item across the floor plane (x and z) along its angle, bobs its drawn position from
 * the frame count, and resets it once its life runs out. Each update refreshes the cached image
 * size and draw position. Draw therefore uses the values from the last update, and the billboard
 * stays put while the item is inactive.
 */
#include "Application/GameObjects/GOItem/GOItem3D.h"

#include <cmath>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

namespace {
// Thirty seconds on the floor.
constexpr int kLifeFrames = 1800;
}  // namespace

GOItem3D::GOItem3D(GameMasterHandler* handler)
    : GOItem(handler), collider_(std::make_shared<GameObjectCircleCollider>(this)) {}

void GOItem3D::activate() {
    GOItem::activate();
    speed_ = 0.0f;
}

void GOItem3D::refreshImageSize() {
    int w = 0, h = 0;
    LibHelper::getImageSize(getImage(), &w, &h);
    // Depth is 0 because only the flat picture is measured.
    imageSize_ = Vec3(static_cast<float>(w), static_cast<float>(h), 0.0f);
}

void GOItem3D::refreshDrawPosition() {
    const float a = static_cast<float>(getFrameCount()) * 0.045f;
    // The drawn y swings 50 above and below the stored y, with a period of about 140 frames
    // (2π/0.045).
    drawPosition_ = Vec3(getX(), getY() + std::cos(a) * 50.0f, getZ());
}

void GOItem3D::update() {
    if (!isActive()) return;
    const double angle = getAngle();
    setX(static_cast<float>(getX() + std::cos(angle) * speed_));
    setZ(static_cast<float>(getZ() + std::sin(angle) * speed_));
    refreshImageSize();
    refreshDrawPosition();
    countFrame();
    // The check follows the frame count, so the item resets on the update where the count first
    // passes 1800.
    if (getFrameCount() > kLifeFrames) reset();
}

void GOItem3D::draw() {
    if (!isActive()) return;
    // The billboard scale is the item size times 100.
    LibHelper::drawBillboard(drawPosition_, 0.5f, 0.0f, getSize() * 100.0f, 0.0f, getImage());
}

}  // namespace obj
