/*
 * Ramps a value linearly over a fixed count of frames, advanced one step per update call, with a
 * finished flag that stays up until takeFinished, reset or a new start clears it.
 */
#include "Common/Tween.h"

namespace app {

void Tween::start(int frames, float target) {
    if (running_) return;
    running_ = true;
    finished_ = false;
    count_ = 0;
    frames_ = frames;
    if (target > 0.0f) {
        up_ = true;
        target_ = target;
    } else if (target < 0.0f) {
        up_ = false;
        target_ = -target;
        value_ = target_;
    } else {
        target_ = 0.0f;
    }
    if (frames_ <= 0) {
        value_ = up_ ? target_ : 0.0f;
        end();
    }
}

void Tween::update() {
    if (!running_) return;
    ++count_;
    // The value is computed from the count, not added to, so rounding does not build up: target 10
    // over 4 frames gives 2.5, 5, 7.5, 10.
    const float step = target_ / static_cast<float>(frames_);
    value_ = up_ ? step * static_cast<float>(count_) : target_ - step * static_cast<float>(count_);
    if (count_ >= frames_) end();
}

float Tween::getValue() const {
    if (running_) return value_;
    return up_ ? target_ : 0.0f;
}

bool Tween::takeFinished() {
    const bool was = finished_;
    finished_ = false;
    return was;
}

void Tween::reset() {
    running_ = false;
    finished_ = false;
    value_ = 0.0f;
    target_ = 0.0f;
    count_ = 0;
    frames_ = 0;
}

void Tween::finish() { end(); }

// finish() lands here too; getValue then reports the end value.
void Tween::end() {
    running_ = false;
    finished_ = true;
    count_ = 0;
    frames_ = 0;
}

}  // namespace app
