/*
 * Each update moves the offsets of a running shake or hop until the count passes the duration, so
 * a motion of duration d runs d + 1 updates. start is refused until then.
 */
#include "Application/GameObjects/GONovel/NovelModelMotionAnimation.h"

namespace obj {

void NovelModelMotionAnimation::start(int type, int duration) {
    if (isRunning()) return;
    started_ = true;
    duration_ = duration;
    type_ = type;
    count_ = 0;
    offsetX_ = 0.0f;
    offsetY_ = 0.0f;
    shake_ = app::Shake();
}

void NovelModelMotionAnimation::update() {
    if (count_ > duration_) {
        // A shake settles back; a hop leaves the character where it landed.
        if (type_ == SHAKE) offsetX_ = offsetY_ = 0.0f;
        return;
    }
    if (type_ == SHAKE) {
        if (!shake_.isActive()) {
            // The first shake update only starts the shake, so the offsets stay 0 on that frame.
            shake_.start(15, duration_);
        } else {
            shake_.update();
            offsetX_ = shake_.getX();
            offsetY_ = shake_.getY();
        }
    } else if (type_ == HOP) {
        const int n = count_;
        // A hop rises 2 per update for counts 0 to 9, reaching -20. It then falls by (count - 10)
        // × 9.8 each update: 0, 9.8, 19.6 and so on.
        if (n < 10) offsetY_ -= 2.0f;
        else offsetY_ += static_cast<float>(n - 10) * 9.8f;
    }
    ++count_;
}

}  // namespace obj
