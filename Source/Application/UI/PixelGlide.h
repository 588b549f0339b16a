#pragma once
// A straight glide of its owner by a whole number of pixels over a number of
// frames. The mover's float steps drift, so the owner is put exactly on the
// target when the glide ends; lists laid out by the owner's position then stay
// on their pixel rows after any number of glides.
#include <memory>

#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"

namespace obj {
class GameObject;
}

namespace ui {

class PixelGlide {
public:
    explicit PixelGlide(obj::GameObject* owner);

    // Glides distance pixels at the angle; with frames <= 0 the owner jumps at once.
    void start(int distance, float angle, int frames);
    // One mover step; the last one lands on the target.
    void update();
    bool isMoving() const { return mover_->isMoving(); }
    const std::shared_ptr<obj::GameObjectMover2D>& getMover() const { return mover_; }

private:
    obj::GameObject* owner_;
    std::shared_ptr<obj::GameObjectMover2D> mover_;
    float targetX_ = 0.0f;
    float targetY_ = 0.0f;
    bool gliding_ = false;
};

}  // namespace ui
