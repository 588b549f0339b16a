/*
 * Moves its owner in a straight line on x and y over a set number of updates. A set, setTarget or
 * setRandomTarget call fixes distance, angle and frame count, and start begins the move. Each
 * update then adds distance / frames along the angle until frames steps have run, when everything
 * resets. set, setTarget, setRandomTarget and start are ignored while busy() holds.
 */
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"

#include <cmath>
#include <numbers>

#include "Application/GameObjects/GameObject/GameObject.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

void GameObjectMover2D::set(float distance, float angle, int frames) {
    if (busy()) return;
    distance_ = distance;
    angle_ = angle;
    frames_ = frames;
}

void GameObjectMover2D::setTarget(float x, float y, int frames) {
    if (busy()) return;
    const double dx = static_cast<double>(x) - owner_->getX();
    const double dy = static_cast<double>(y) - owner_->getY();
    // The path is measured from where the owner stands now: a target 30 units away over 10 frames
    // moves 3 units per update.
    distance_ = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    angle_ = static_cast<float>(std::atan2(dy, dx));
    frames_ = frames;
}

void GameObjectMover2D::setRandomTarget(float minX, float minY, float maxX, float maxY, float distance, int frames) {
    if (busy()) return;
    const double offset = LibHelper::random(1) == 1 ? std::numbers::pi : 0.0;
    const double angle = LibHelper::random(10000) * 2.0 * std::numbers::pi / 10000.0 - std::numbers::pi + offset;
    const double x = owner_->getX() + std::cos(angle) * distance;
    const double y = owner_->getY() + std::sin(angle) * distance;
    // A point that is not strictly inside the box clears the move, so update sees zero frames and
    // does nothing.
    if (minX < x && x < maxX && minY < y && y < maxY) {
        frames_ = frames;
        distance_ = distance;
        angle_ = static_cast<float>(angle);
    } else {
        frames_ = 0;
        distance_ = 0.0f;
        angle_ = 0.0f;
    }
}

void GameObjectMover2D::setBox(bool clamp, float minX, float minY, float maxX, float maxY) {
    clamp_ = clamp;
    minX_ = minX;
    minY_ = minY;
    maxX_ = maxX;
    maxY_ = maxY;
}

void GameObjectMover2D::start() {
    if (busy()) return;
    moving_ = true;
    count_ = 0;
}

void GameObjectMover2D::update() {
    // With frames_ at 0 update does nothing, which also avoids dividing by zero below.
    if (!moving_ || frames_ == 0) return;
    const float x = owner_->getX();
    const float y = owner_->getY();
    const double step = static_cast<double>(distance_) / frames_;
    float nx = static_cast<float>(x + std::cos(static_cast<double>(angle_)) * step);
    float ny = static_cast<float>(y + std::sin(static_cast<double>(angle_)) * step);
    // Clamping holds an owner inside the box; one already outside moves freely.
    const bool inside = minX_ < x && x < maxX_ && minY_ < y && y < maxY_;
    if (clamp_ && inside) {
        // Each axis is held separately, so a step that would cross only the x bound still moves
        // along y.
        if (!(minX_ < nx && nx < maxX_)) nx = x;
        if (!(minY_ < ny && ny < maxY_)) ny = y;
    }
    owner_->setX(nx);
    owner_->setY(ny);
    if (++count_ >= frames_) reset();
}

void GameObjectMover2D::reset() {
    moving_ = false;
    lock_ = false;
    distance_ = 0.0f;
    angle_ = 0.0f;
    frames_ = 0;
    count_ = 0;
}

}  // namespace obj
