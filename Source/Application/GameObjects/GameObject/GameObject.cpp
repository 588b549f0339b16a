/*
 * Defines GameObject's reset, and the accessors that clamp values or depend on the current mode.
 */
#include "Application/GameObjects/GameObject/GameObject.h"

#include "Application/GameMasterHandler.h"

namespace obj {

void GameObject::reset() {
    active_ = false;
    position_ = Vec3{};
    angle_ = 0.0f;
    size_ = 1.0f;
    index_ = 0;
    frameCount_ = 0;
    state_ = 0;
    state2_ = 0;
    state3_ = 0;
}

float GameObject::getVertical() const { return getHandler()->is2DMode() ? position_.y : position_.z; }

void GameObject::setVertical(float value) {
    if (getHandler()->is2DMode())
        position_.y = value;
    else
        position_.z = value;
}

// The clamp is written back, so after setSize(-2) every later read sees 0; getIndex works the same
// way.
float GameObject::getSize() {
    if (size_ < 0.0f) size_ = 0.0f;
    return size_;
}

int GameObject::getIndex() {
    if (index_ < 0) index_ = 0;
    return index_;
}

}  // namespace obj
