/*
 * Moves a 2D item each update along its angle, at its normal speed or at its attracted speed, and
 * resets it once it leaves the field. The sprite turns with the frame count when spin is on. The
 * circle collider is made flat at construction and keeps a pointer back to this item.
 */
#include "Application/GameObjects/GOItem/GOItem2D.h"

#include <cmath>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOItem2D::GOItem2D(GameMasterHandler* handler)
    : GOItem(handler), collider_(std::make_shared<GameObjectCircleCollider>(this)) {
    collider_->setFlat(true);
}

void GOItem2D::activate() {
    GOItem::activate();
    attracted_ = false;
    speed_ = 0.0f;
    attractedSpeed_ = 0.0f;
}

bool GOItem2D::isOutOfField() const {
    const float x = getX();
    const float y = getY();
    return !(-100.0f < x && x < 2020.0f && -100.0f < y && y < 1180.0f);
}

// The constant is pi/180, so frame 90 gives a quarter turn of about 1.5708 radians.
double GOItem2D::getRotation() const { return spin_ ? getFrameCount() * 0.017453292519943334 : 0.0; }

void GOItem2D::update() {
    if (!isActive()) return;
    // Attraction swaps the speed rather than adding to it: with speed 3 and attracted speed 8, an
    // attracted item moves 8 units a frame.
    const double v = attracted_ ? attractedSpeed_ : speed_;
    const double angle = getAngle();
    setX(static_cast<float>(getX() + std::cos(angle) * v));
    setY(static_cast<float>(getY() + std::sin(angle) * v));
    countFrame();
    // The field test runs after the move, so an item that crosses the edge is reset in the same
    // update that carried it out.
    if (isOutOfField()) reset();
}

void GOItem2D::draw() {
    if (!isActive()) return;
    LibHelper::drawRotaGraph(getX(), getY(), getSize(), getRotation(), itemImage(), 1);
}

}  // namespace obj
