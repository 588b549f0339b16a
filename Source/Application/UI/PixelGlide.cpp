/*
 * Moves an owner object in a straight line by a whole-pixel distance. A GameObjectMover2D makes
 * the in-between steps, and the owner is set exactly on the rounded target when the mover stops.
 */
#include "Application/UI/PixelGlide.h"

#include <cmath>

#include "Application/GameObjects/GameObject/GameObject.h"

namespace ui {

PixelGlide::PixelGlide(obj::GameObject* owner)
    : owner_(owner), mover_(std::make_shared<obj::GameObjectMover2D>(owner)) {}

void PixelGlide::start(int distance, float angle, int frames) {
    const double a = static_cast<double>(angle);
    // Example: distance 10 at angle 0.3 rounds 9.55 to 10 and 2.96 to 3, so the target is (x+10,
    // y+3).
    targetX_ = owner_->getX() + static_cast<float>(std::lround(std::cos(a) * distance));
    targetY_ = owner_->getY() + static_cast<float>(std::lround(std::sin(a) * distance));
    if (frames <= 0) {
        owner_->setX(targetX_);
        owner_->setY(targetY_);
        return;
    }
    mover_->set(static_cast<float>(distance), angle, frames);
    mover_->start();
    gliding_ = true;
}

void PixelGlide::update() {
    mover_->update();
    // gliding_ makes the snap happen once, on the first update after the mover stops.
    if (gliding_ && !mover_->isMoving()) {
        owner_->setX(targetX_);
        owner_->setY(targetY_);
        gliding_ = false;
    }
}

}  // namespace ui
